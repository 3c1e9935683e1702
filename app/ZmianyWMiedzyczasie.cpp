#include "app/ZmianyWMiedzyczasie.h"

#include <QStringList>

namespace {

QString wartosc(const QString& t)
{
    return t.isEmpty() ? QStringLiteral("(puste)") : t;
}

}  // namespace

void PorownajPole(QList<ZmianaPola>& zmiany, const QString& etykieta, const QString& bylo, const QString& jest)
{
    if (bylo != jest)
        zmiany << ZmianaPola{etykieta, bylo, jest};
}

QString OdmowaZmienionych(const QString& naglowek, const QList<ZmianaPola>& zmiany)
{
    QStringList linie{naglowek};
    for (const ZmianaPola& z : zmiany)
        linie << QStringLiteral("  ") + z.etykieta + QStringLiteral(": ") + wartosc(z.jest) + QStringLiteral(" (było ")
                     + wartosc(z.bylo) + u')';
    // The dialog keeps what was typed; the next OK compares with what is
    // stored now, so it overwrites these changes knowingly.
    linie << QStringLiteral("Zmian nie zapisano. Proszę sprawdzić wpisane wartości: ponowne OK zapisze je "
                            "w miejsce tamtych zmian.");
    return linie.join(QStringLiteral("\r\n"));
}
