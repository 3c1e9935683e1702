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

    static SumyListy policz(const ListaNot& lista);
    Saldo saldo() const;
    QString tekst() const;
};
