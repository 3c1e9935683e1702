/*
 * Builds https addresses on a configurable host. A configuration read that throws and a value that
 * fails PoprawnyHost both end in the default, so callers get a host either way.
 */
#include "announcements/AdresyWWW.h"

#include "app/PlikIni.h"
#include "app/Srodowisko.h"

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
