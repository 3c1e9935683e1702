#pragma once

#include <QString>

// One recipient as its dialog edits it: the nine texts and the active
// flag. A new recipient has every text empty but the country, and is active.
struct RekordOdbiorcy {
    QString NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP;
    QString KRAJ = QStringLiteral("Polska");
    QString TELEFON;
    bool Aktywny = true;

    bool operator==(const RekordOdbiorcy&) const = default;
};
