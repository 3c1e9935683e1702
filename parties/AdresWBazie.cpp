#include "parties/AdresWBazie.h"

#include "app/Komunikaty.h"
#include "data/FbTransakcja.h"

void WykonajZapis(FbZapytanie& q, FbTransakcja& t, const std::function<void()>& czytajListe)
{
    try {
        q.wykonaj();
        t.zatwierdz();
    } catch (...) {
        if (t.aktywna())
            t.wycofaj();
        Bezpiecznie(czytajListe);
        throw;
    }
}
