#pragma once

#include <QString>

// One company as its dialog edits it: the ten texts and the monthly-series
// flag. A new company has every text empty, the template "NN" and the
// yearly series.
struct RekordFirmy {
    QString NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, KRAJ, TELEFON;
    QString SYSTEMNUMERACJI = QStringLiteral("NN");
    bool NrMiesieczna = false;

    bool operator==(const RekordFirmy&) const = default;
};
