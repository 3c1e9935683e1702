#pragma once

#include <QString>

#include <cstdint>

// The program's four-part version major.minor.release.build; the build
// number is shown nowhere.
struct Wersja {
    uint16_t major = 0, minor = 0, release = 0, build = 0;

    static Wersja programu();  // the version this executable was built as

    QString WersjaSkrot() const;  // ver.2022.01
    QString WersjaPelna() const;  // 2022.01.01
    QString Rewizja() const;      // 01
};
