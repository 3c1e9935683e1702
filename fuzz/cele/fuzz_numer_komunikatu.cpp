// The announcement number list (NrKomunikatu.txt) as the maker's server, a
// proxy or an error page sent it, in any encoding: the number found is one
// of its lines, in force today, and safe as a file name and in a URL.

#include "Fuzz.h"

#include "announcements/NumerKomunikatu.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CichyQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n)
{
    const QDate dzis(2026, 3, 15);
    const QString numer = NumerKomunikatuZListy(BajtyWejscia(d, n), dzis);
    if (numer.isEmpty())
        return 0;
    SPRAWDZ(PoprawnyNumerKomunikatu(numer));
    SPRAWDZ(numer.size() >= 16);
    for (QChar c : numer)
        SPRAWDZ(c.unicode() < 0x80 && c != u'/' && c != u'\\' && c != u'.' && c != u'%' && c != u'?');
    const QDate ostatni = QDate::fromString(numer.left(8), QStringLiteral("yyyyMMdd"));
    const QDate pierwszy = QDate::fromString(numer.mid(8, 8), QStringLiteral("yyyyMMdd"));
    SPRAWDZ(ostatni.isValid() && pierwszy.isValid());
    SPRAWDZ(pierwszy <= dzis && dzis <= ostatni);
    return 0;
}
