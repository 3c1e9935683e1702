// Fields cut off a separated text (the choice dialog's answers), the
// answers themselves, and the one-letter flags read from the database.
//
// Input: the separator (1 byte), then the text.

#include "Fuzz.h"

#include "data/Konwersje.h"
#include "dialogs/OdpowiedziWyboru.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CichyQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n)
{
    const uint8_t b = Liczba<uint8_t>(d, n);
    const QChar separator = b < 128 ? QChar(b == 0 ? u'#' : char16_t(b)) : QChar(char16_t(0x100 + b));
    const QString tekst = QString::fromUtf8(BajtyWejscia(d, n));

    // Every call takes something off, until nothing is left; the fields and
    // separators make up the text but for the blanks cut at the left.
    QString reszta = tekst;
    qsizetype wywolan = 0;
    while (!reszta.isEmpty()) {
        const QString przed = reszta;
        const QString pole = PobierzPole(reszta, separator);
        SPRAWDZ(reszta.size() < przed.size());
        SPRAWDZ(!pole.contains(separator));
        SPRAWDZ(przed.endsWith(pole + separator + reszta) || (reszta.isEmpty() && przed.endsWith(pole)));
        SPRAWDZ(++wywolan <= tekst.size());
    }

    const QStringList odpowiedzi = OdpowiedziWyboru(tekst);
    SPRAWDZ(odpowiedzi.size() == qMin<qsizetype>(tekst.count(u'#') + 1, kPrzyciskowWyboru));

    const QString duze = tekst.toUpper();
    SPRAWDZ(FlagaZTekstu(tekst) == (duze == QStringLiteral("Y") || duze == QStringLiteral("T")));
    SPRAWDZ(FlagaZTekstu(FlagaNaTekst(FlagaZTekstu(tekst))) == FlagaZTekstu(tekst));
    for (QChar c : tekst)
        SPRAWDZ(ZnakSzukania(c) == (c.unicode() < 128 && c.isLetterOrNumber()));
    return 0;
}
