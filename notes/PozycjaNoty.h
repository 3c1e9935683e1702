#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

// One note position as the note dialog takes and gives it. Amounts are
// scaled by 10000, like the database's NUMERIC(18,4).
struct PozycjaNoty {
    int Numer = 0;
    QDate Data;
    int IDKontrahent = 0;  // 0: none chosen
    int64_t Obciazylismy = 0;
    int64_t Uznalismy = 0;
    QString Tresc;
    // The number is the one proposed for a new note, not typed: the save
    // takes the period's next free number afresh (another workstation may
    // have used this one while the dialog stood open).
    bool NumerProponowany = false;

    // The values of the position; how its number came about is no part of them.
    bool operator==(const PozycjaNoty& p) const
    {
        return Numer == p.Numer && Data == p.Data && IDKontrahent == p.IDKontrahent && Obciazylismy == p.Obciazylismy
               && Uznalismy == p.Uznalismy && Tresc == p.Tresc;
    }
};
