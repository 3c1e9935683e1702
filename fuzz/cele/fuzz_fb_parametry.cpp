// The translation of named parameters (":name") into the client's "?":
// one "?" for each name, none inside quotes or comments, and nothing left
// to translate in what comes out.

#include "Fuzz.h"

#include "data/FbParametry.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CichyQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n)
{
    const QString sql = QString::fromUtf8(BajtyWejscia(d, n));
    const FbParametry p = FbParametry::przetlumacz(sql);
    SPRAWDZ(p.sql.count(u'?') == sql.count(u'?') + p.nazwy.size());
    SPRAWDZ(p.sql.size() <= sql.size());
    for (const QString& nazwa : p.nazwy) {
        SPRAWDZ(!nazwa.isEmpty() && nazwa == nazwa.toUpper());
        SPRAWDZ(!(nazwa[0] >= u'0' && nazwa[0] <= u'9') && nazwa[0] != u'$');
    }
    // Translated again, the text stays as it is.
    const FbParametry znowu = FbParametry::przetlumacz(p.sql);
    SPRAWDZ(znowu.nazwy.isEmpty());
    SPRAWDZ(znowu.sql == p.sql);
    return 0;
}
