#pragma once

#include "notes/Saldo.h"

#include <QString>

#include <cstdint>

class ListaNot;

// The count of the listed positions, the sums of both amount columns and
// their balance, for the status bar; accountants check a register against
// them.
struct SumyListy {
    int liczba = 0;
    int64_t obciazylismy = 0;
    int64_t uznalismy = 0;
    bool przekroczone = false;  // a sum left the 64-bit range
    // The smallest and largest amount of each column (0 taken in): their
    // texts are the widest the column shows.
    int64_t obciazylismyOd = 0, obciazylismyDo = 0;
    int64_t uznalismyOd = 0, uznalismyDo = 0;

    static SumyListy policz(const ListaNot& lista);
    Saldo saldo() const;
    QString tekst() const;
};
