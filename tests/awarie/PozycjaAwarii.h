#pragma once

#include <QString>

#include <cstdint>

// The positions the killed workstation writes: each one's amount and text
// follow from its number, so a row written only in part shows.
constexpr int kNajwiecejPozycjiAwarii = 3000;

inline int64_t KwotaPozycjiAwarii(int numer)
{
    return int64_t(numer) * 10000 + 4321;  // numer,4321 zł
}

inline QString TrescPozycjiAwarii(int numer)
{
    return QStringLiteral("Pozycja nr %1 – zażółć gęślą jaźń").arg(numer);
}

// As isql-fb shows it: NUMER|OBCIAZYLISMY|TRESC.
inline QString WierszPozycjiAwarii(int numer)
{
    return QStringLiteral("%1|%2.4321|%3").arg(numer).arg(numer).arg(TrescPozycjiAwarii(numer));
}
