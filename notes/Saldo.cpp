/*
 * Turns two totals in 1/10000 into a kind and a non-negative amount, and that pair into display
 * text.
 */
#include "notes/Saldo.h"

#include "app/Formaty.h"

#include <limits>

Saldo Saldo::policz(int64_t obciazylismy, int64_t uznalismy)
{
    int64_t roznica = 0;
    // The smallest int64 has no positive counterpart the column could hold.
    if (__builtin_sub_overflow(obciazylismy, uznalismy, &roznica) || roznica == std::numeric_limits<int64_t>::min())
        return pozaZakresem();
    const int64_t kwota = roznica < 0 ? -roznica : roznica;
    // A difference of 49 is 0,0049 and shows as 0,00, while 50 rounds to 0,01: totals of 10050 and
    // 10000 give DoZaplaty with 50, kept unrounded.
    if (kwota < 50)  // 0,00 when shown
        return {Zerowe, 0};
    return {roznica > 0 ? DoZaplaty : DoZwrotu, kwota};
}

QString Saldo::tekst() const
{
    switch (rodzaj) {
    case DoZaplaty: return QStringLiteral("Do zapłaty: ") + KwotaNaTekst(kwota) + QStringLiteral(" zł");
    case DoZwrotu: return QStringLiteral("Do zwrotu: ") + KwotaNaTekst(kwota) + QStringLiteral(" zł");
    case PozaZakresem: return QStringLiteral("Saldo: poza zakresem");
    case Zerowe: break;
    }
    return QStringLiteral("Saldo zerowe");
}
