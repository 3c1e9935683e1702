/*
 * Builds the short notes on field lengths and joins those that are not empty with spaces.
 */
#include "app/Uwagi.h"

#include <QStringList>

QString UwagaLimitu(const QString& pole, qsizetype dlugosc, qsizetype limit)
{
    // The note appears on reaching the limit: 50 of 50 gives it, 49 does not.
    if (limit <= 0 || dlugosc < limit)
        return {};
    return QStringLiteral("%1: osiągnięto limit %2 znaków.").arg(pole).arg(limit);
}

QString UwagaZaKrotkiego(const QString& pole, int minimum)
{
    return QStringLiteral("%1: co najmniej %2 znaki, dopiero wtedy OK.")
        .arg(pole)
        .arg(minimum);
}

QString PolaczUwagi(const QStringList& uwagi)
{
    QStringList niepuste;
    for (const QString& u : uwagi)
        if (!u.isEmpty())
            niepuste << u;
    return niepuste.join(u' ');
}
