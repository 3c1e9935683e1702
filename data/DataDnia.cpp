/*
 * Converts dates through Julian day numbers, so 1 January 1900 is day 2.
 */
#include "data/DataDnia.h"

namespace {
const qint64 kDzienZero = QDate(1899, 12, 30).toJulianDay();
}

int DzienBazy(const QDate& data)
{
    return static_cast<int>(data.toJulianDay() - kDzienZero);
}

QDate DataZDniaBazy(int dzien)
{
    return QDate::fromJulianDay(kDzienZero + dzien);
}
