#pragma once

#include <QString>

#include <vector>

// The first row whose NAZWA1 as stored starts with poczatek; -1 for none.
// Serves the incremental search and the return to a row after a change in
// both list windows.
template <typename Wiersz>
int PierwszyZaczynajacySie(const std::vector<Wiersz>& wiersze, const QString& poczatek, Qt::CaseSensitivity wielkosc)
{
    for (size_t i = 0; i < wiersze.size(); ++i) {
        if (wiersze[i].nazwa1Zapisana.startsWith(poczatek, wielkosc))
            return static_cast<int>(i);
    }
    return -1;
}
