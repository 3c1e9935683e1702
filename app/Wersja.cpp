/*
 * Turns the version numbers fixed at build time into text, with minor and release padded to two
 * digits.
 */
#include "app/Wersja.h"

#include "WersjaBudowy.h"

namespace {
QString dwieCyfry(uint16_t v)
{
    // Two is a minimum width: 1 gives 01, while 123 stays 123.
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}
}  // namespace

Wersja Wersja::programu()
{
    return {KALVET_WERSJA_MAJOR, KALVET_WERSJA_MINOR, KALVET_WERSJA_RELEASE, KALVET_WERSJA_BUILD};
}

QString Wersja::WersjaSkrot() const
{
    return QStringLiteral("ver.") + QString::number(major) + u'.' + dwieCyfry(minor);
}

QString Wersja::WersjaPelna() const
{
    return QString::number(major) + u'.' + dwieCyfry(minor) + u'.' + dwieCyfry(release);
}

QString Wersja::Rewizja() const
{
    return dwieCyfry(release);
}
