#pragma once

#include <QString>

// The About window's rules: its texts, the version message and the hidden
// switch that turns service mode on at the next start.
class ModelOProgramie {
public:
    QString wersja() const;  // WersjaSkrot + " rev." + Rewizja
    QString host() const;    // the web-site label
    static QString email();

    // Double-click on the product, the version or the maker's name.
    void PokazWersje();
    // Double-click on the bottom line: asks, writes "Serwis.txt", says so.
    // A file that cannot be written throws; no confirmation follows.
    void WlaczTrybSerwisowy();
};
