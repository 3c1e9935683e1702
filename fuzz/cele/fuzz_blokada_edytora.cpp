// LibreOffice's lock file beside a printout (".~lock.nota.rtf#"), as any
// version of it, or another program, left it: its fields, which read the
// same when written again with their escapes.

#include "Fuzz.h"

#include "printing/BlokadaEdytora.h"

namespace {

QString zEscape(const QString& pole)
{
    QString t;
    for (QChar c : pole) {
        if (c == u'\\' || c == u',' || c == u';')
            t += u'\\';
        t += c;
    }
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CichyQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n)
{
    const QString linia = QString::fromUtf8(BajtyWejscia(d, n));
    const QStringList pola = BlokadaEdytora::PolaBlokady(linia);
    if (pola.isEmpty())
        return 0;
    QStringList zapisane;
    for (const QString& p : pola)
        zapisane << zEscape(p);
    SPRAWDZ(BlokadaEdytora::PolaBlokady(zapisane.join(u',') + u';') == pola);
    return 0;
}
