#include "notes/SumyListy.h"

#include "app/Formaty.h"
#include "notes/ListaNot.h"

SumyListy SumyListy::policz(const ListaNot& lista)
{
    SumyListy s;
    s.liczba = lista.liczba();
    // Each row as the list shows it, in grosze: the sums are what the
    // shown rows add up to, also for amounts stored with more decimals.
    for (int i = 0; i < s.liczba; ++i) {
        const ListaNot::Wiersz& w = lista.wiersz(i);
        s.obciazylismyOd = qMin(s.obciazylismyOd, w.OBCIAZYLISMY);
        s.obciazylismyDo = qMax(s.obciazylismyDo, w.OBCIAZYLISMY);
        s.uznalismyOd = qMin(s.uznalismyOd, w.UZNALISMY);
        s.uznalismyDo = qMax(s.uznalismyDo, w.UZNALISMY);
        if (__builtin_add_overflow(s.obciazylismy, ZaokraglijDoGroszy(w.OBCIAZYLISMY), &s.obciazylismy)
            || __builtin_add_overflow(s.uznalismy, ZaokraglijDoGroszy(w.UZNALISMY), &s.uznalismy))
            s.przekroczone = true;
    }
    return s;
}

Saldo SumyListy::saldo() const
{
    return przekroczone ? Saldo::pozaZakresem() : Saldo::policz(obciazylismy, uznalismy);
}

QString SumyListy::tekst() const
{
    const QString poza = QStringLiteral("poza zakresem");
    return QStringLiteral(" Pozycji: %1   Obciążyliśmy: %2   Uznaliśmy: %3   %4 ")
        .arg(liczba)
        .arg(przekroczone ? poza : KwotaNaTekst(obciazylismy))
        .arg(przekroczone ? poza : KwotaNaTekst(uznalismy))
        .arg(saldo().tekst());
}
