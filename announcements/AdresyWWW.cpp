#include "announcements/AdresyWWW.h"

#include "app/PlikIni.h"
#include "app/Srodowisko.h"

#include <QRegularExpression>

bool PoprawnyHost(const QString& host)
{
    // Letters, digits, dots and hyphens, and a port: nothing that could
    // add a path, a user or another scheme to the addresses built on it.
    static const QRegularExpression wzor(
        QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9.-]{0,251}[A-Za-z0-9])?(?::[0-9]{1,5})?$"));
    return wzor.match(host).hasMatch();
}

QString HostWWW()
{
    try {
        const PlikIni ini = PlikIni::wczytaj(srodowisko().plikKonfiguracji());
        const QString host = ini.wartosc(QStringLiteral("Ustawienia"), QStringLiteral("HostWWW")).trimmed();
        if (PoprawnyHost(host))
            return host;
    } catch (const std::exception&) {
    }
    return kDomyslnyHostWWW;
}

QString AdresWWW(const QString& sciezka)
{
    return QStringLiteral("https://") + HostWWW() + sciezka;
}
