#include "parties/AdresWBazie.h"

#include "app/Komunikaty.h"
#include "data/FbTransakcja.h"

void WykonajZapis(FbZapytanie& q, FbTransakcja& t, const std::function<void()>& czytajListe,
                  const std::function<void()>& dalej)
{
    try {
        q.wykonaj();
        if (dalej)
            dalej();
        t.zatwierdz();
    } catch (...) {
        if (t.aktywna())
            t.wycofaj();
        Bezpiecznie(czytajListe);
        throw;
    }
}
