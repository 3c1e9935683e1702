/*
 * Puts an optional check, a parameterised statement and an optional follow-up into one
 * transaction, so they share its fate; an empty callback is skipped, since calling it would throw.
 */
#include "parties/AdresWBazie.h"

#include "data/FbTransakcja.h"

void WykonajZapis(FbPolaczenie& polaczenie, const QString& sql, const std::function<void(FbZapytanie&)>& wiaz,
                  const std::function<void(FbZapytanie&, FbTransakcja&)>& dalej,
                  const std::function<void(FbTransakcja&)>& najpierw)
{
    FbTransakcja::Zapis(polaczenie, [&](FbTransakcja& t) {
        if (najpierw)
            najpierw(t);
        FbZapytanie q(t, sql);
        wiaz(q);
        q.wykonaj();
        if (dalej)
            dalej(q, t);
    });
}
