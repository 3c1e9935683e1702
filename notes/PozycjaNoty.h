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

    bool operator==(const PozycjaNoty&) const = default;
};
