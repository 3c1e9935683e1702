/*
 * Sorts pairs of names by Polish collation in memory and removes the collation PL_PL from a
 * database that still has it.
 */
#include "data/KolejnoscNazw.h"

#include "data/FbBlad.h"
#include "data/FbPolaczenie.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "data/TabelaPlatnosci.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>

std::vector<int> PolskaKolejnosc(const std::vector<std::pair<QString, QString>>& nazwy)
{
    QCollator kolator(QLocale(QLocale::Polish, QLocale::Poland));
    kolator.setCaseSensitivity(Qt::CaseSensitive);
    // Keys once a name: a comparison of two keys is a comparison of bytes.
    std::vector<std::pair<QCollatorSortKey, QCollatorSortKey>> klucze;
    klucze.reserve(nazwy.size());
    // Trimmed so that blanks around a stored name do not affect its place.
    for (const auto& [pierwsza, druga] : nazwy)
        klucze.emplace_back(kolator.sortKey(pierwsza.trimmed()), kolator.sortKey(druga.trimmed()));
    std::vector<int> kolejnosc(nazwy.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    // Sorts positions, not names: a result of 2, 0, 1 puts the third row first. The stable sort
    // keeps equal names in order.
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](int a, int b) {
        const auto& ka = klucze[static_cast<size_t>(a)];
        const auto& kb = klucze[static_cast<size_t>(b)];
        const int p = ka.first.compare(kb.first);
        // The second name decides only when the first ones are equal.
        return p != 0 ? p < 0 : ka.second.compare(kb.second) < 0;
    });
    return kolejnosc;
}

QString SortowanieNazw()
{
    return QStringLiteral("nazwa1,nazwa2");
}

void UsunDawnaKolejnoscNazw(FbPolaczenie& polaczenie)
{
    try {
        bool jest = false;
        {
            // The block ends the query, then its transaction, before the DROP runs in another one.
            FbTransakcja t(polaczenie);
            FbZapytanie q(t,
                QStringLiteral("select count(*) from RDB$COLLATIONS where "
                               "RDB$COLLATION_NAME='PL_PL'"));
            q.otworz();
            jest = q.nastepny() && q.calkowita(0) > 0;
            q.zamknij();
            t.zatwierdz();
        }
        // Dropping a collation that does not exist would be an error.
        if (jest)
            WykonajWJednejTransakcji(polaczenie, {QStringLiteral("DROP COLLATION PL_PL")});
    } catch (const BladBazy&) {
        // Left in place it does no harm: nothing names it.
    }
}
