// A company's numbering template as typed in the company dialog (or left
// by another program in the database), with any note number and any
// stored day: the displayed number, the zero fill and the bounds of the
// month and the year that the next number is looked for in.
//
// Input: the number (4 bytes), the day number (4 bytes), then the template.

#include "Fuzz.h"

#include "data/DataDnia.h"
#include "data/FormatNumeru.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CichyQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n)
{
    const int numer = Liczba<int32_t>(d, n);
    const int dzien = Liczba<int32_t>(d, n);
    const QString szablon = QString::fromUtf8(BajtyWejscia(d, n));
    const QDate data = DataZDniaBazy(dzien);
    SPRAWDZ(data.isValid());
    SPRAWDZ(DzienBazy(data) == dzien);

    const QString wynik = FormatujNumer(szablon, numer, data);
    // Tokens become digits (and a sign): no letter is made, and a template
    // without tokens stays as it is.
    SPRAWDZ(wynik.count(u'N') <= szablon.count(u'N'));
    SPRAWDZ(wynik.count(u'R') <= szablon.count(u'R'));
    SPRAWDZ(wynik.count(u'M') <= szablon.count(u'M'));
    if (!szablon.contains(QStringLiteral("RR")) && !szablon.contains(QStringLiteral("MM")) &&
        !szablon.contains(QStringLiteral("NN")))
        SPRAWDZ(wynik == szablon);

    for (int szerokosc : {1, 2, 3, 4, 30, 255}) {
        const QString z = UzupelnijZerami(numer, szerokosc);
        SPRAWDZ(z.size() >= szerokosc);
        SPRAWDZ(z.endsWith(QString::number(numer).remove(u'-')));
    }

    // The month and the year of the date, as the next number is looked for.
    const QDate pm = PierwszyDzienMiesiaca(data), om = OstatniDzienMiesiaca(data);
    const QDate pr = PierwszyDzienRoku(data), orr = OstatniDzienRoku(data);
    SPRAWDZ(pm.isValid() && om.isValid() && pr.isValid() && orr.isValid());
    SPRAWDZ(pr <= pm && pm <= data && data <= om && om <= orr);
    SPRAWDZ(pm.day() == 1 && om.addDays(1).day() == 1 && pm.month() == om.month());
    SPRAWDZ(pr.dayOfYear() == 1 && orr.addDays(1).dayOfYear() == 1 && pr.year() == orr.year());
    return 0;
}
