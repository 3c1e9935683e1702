#include "parties/AdresWBazie.h"

#include "data/FbTransakcja.h"

void WykonajZapis(FbPolaczenie& polaczenie, const QString& sql, const std::function<void(FbZapytanie&)>& wiaz)
{
    FbTransakcja::Zapis(polaczenie, [&](FbTransakcja& t) {
        FbZapytanie q(t, sql);
        wiaz(q);
        q.wykonaj();
    });
}
