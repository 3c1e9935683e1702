#pragma once

#include <QString>

#include <cstdint>

// The balance of a note or a list from its two column totals: what the
// recipient is to pay when the charges exceed the credits, what is to be
// returned to him the other way round.
struct Saldo {
    enum Rodzaj { Zerowe, DoZaplaty, DoZwrotu, PozaZakresem };

    Rodzaj rodzaj = Zerowe;
    int64_t kwota = 0;  // 1/10000, never below zero

    // Zero is decided on the amount as shown, rounded to grosze. A
    // difference past the column's range is PozaZakresem.
    static Saldo policz(int64_t obciazylismy, int64_t uznalismy);
    // For totals that could not be summed.
    static Saldo pozaZakresem() { return {PozaZakresem, 0}; }

    // "Do zapłaty: 1 234,56 zł", "Do zwrotu: …", "Saldo zerowe",
    // "Saldo: poza zakresem".
    QString tekst() const;
};
