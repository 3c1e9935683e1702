#include "notes/SumyListy.h"

#include "app/Formaty.h"
#include "notes/ListaNot.h"

SumyListy SumyListy::policz(const ListaNot& lista)
{
    SumyListy s;
    s.liczba = lista.liczba();
    for (int i = 0; i < s.liczba; ++i) {
        const ListaNot::Wiersz& w = lista.wiersz(i);
        if (__builtin_add_overflow(s.obciazylismy, w.OBCIAZYLISMY, &s.obciazylismy)
            || __builtin_add_overflow(s.uznalismy, w.UZNALISMY, &s.uznalismy))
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
