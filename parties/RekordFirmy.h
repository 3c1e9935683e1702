#pragma once

#include "data/DanePlatnosci.h"

#include <QString>

#include <optional>

// One company as its dialog edits it: the ten texts and the monthly-series
// flag. A new company has every text empty, the template "NN" and the
// yearly series.
struct RekordFirmy {
    QString NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, KRAJ, TELEFON;
    QString SYSTEMNUMERACJI = QStringLiteral("NN");
    bool NrMiesieczna = false;
    // The payment details, when the database has them; none otherwise, and
    // the dialog shows them switched off.
    std::optional<DanePlatnosci> platnosci;

    bool operator==(const RekordFirmy&) const = default;
};
