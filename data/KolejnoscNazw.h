#pragma once

#include <QString>

#include <utility>
#include <vector>

class FbPolaczenie;

// Names are listed in Polish order (Ą after A, Ł after L, Ź then Ż after Z,
// small before capital among equal letters) by the program, not by the
// database. An ICU collation in the database brought the Firebird 3 server
// down now and then (a fault inside ICU's collator cache, the server's own
// process) and ties the database to the server's ICU version, so a copy or
// an archive would not open on a machine with another one. The database
// sorts by the stored bytes; the lists are put in order after reading.

// Positions 0..n-1 in Polish order of (first line, second line); equal
// names keep their order.
std::vector<int> PolskaKolejnosc(const std::vector<std::pair<QString, QString>>& nazwy);

// Puts the rows in Polish order of the names that nazwy(row) gives.
template <typename Wiersz, typename Nazwy>
void UporzadkujPoPolsku(std::vector<Wiersz>& wiersze, Nazwy nazwy)
{
    std::vector<std::pair<QString, QString>> n;
    n.reserve(wiersze.size());
    for (const Wiersz& w : wiersze)
        n.push_back(nazwy(w));
    std::vector<Wiersz> uporzadkowane;
    uporzadkowane.reserve(wiersze.size());
    for (int i : PolskaKolejnosc(n))
        uporzadkowane.push_back(std::move(wiersze[static_cast<size_t>(i)]));
    wiersze = std::move(uporzadkowane);
}

// What follows "order by" in a list of companies or recipients: a fixed
// order for the program to start from.
QString SortowanieNazw();

// A database given the earlier collation loses it, so that nothing
// loads it any more; it is used by no column. Never throws: a login that
// may not drop it leaves it, unused.
void UsunDawnaKolejnoscNazw(FbPolaczenie& polaczenie);
