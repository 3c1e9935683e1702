#include "app/Poswiadczenia.h"

#include "app/PlikIni.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

QString DomyslnyPlikPoswiadczen(const QProcessEnvironment& env)
{
    QString baza = env.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (baza.isEmpty())
        baza = env.value(QStringLiteral("HOME"), QDir::homePath()) + QStringLiteral("/.config");
    return baza + QStringLiteral("/Merivan/Kalvet.conf");
}

bool PlikPrywatny(const QString& plik)
{
    const QFileInfo info(plik);
    if (!info.isFile() || info.ownerId() != ::getuid())
        return false;
    const auto obce = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                      QFileDevice::WriteOther;
    return (info.permissions() & obce) == 0;
}

Poswiadczenia WczytajPoswiadczenia(const QString& plikPrywatny, const QProcessEnvironment& env)
{
    Poswiadczenia p;
    if (PlikPrywatny(plikPrywatny)) {
        try {
            const PlikIni ini = PlikIni::wczytaj(plikPrywatny);
            p.uzytkownik = ini.wartosc(QStringLiteral("Baza"), QStringLiteral("Uzytkownik"), p.uzytkownik);
            p.haslo = ini.wartosc(QStringLiteral("Baza"), QStringLiteral("Haslo"), p.haslo);
        } catch (const std::exception&) {
            // An unreadable private file leaves the defaults.
        }
    }
    if (env.contains(QStringLiteral("ISC_USER")))
        p.uzytkownik = env.value(QStringLiteral("ISC_USER"));
    if (env.contains(QStringLiteral("ISC_PASSWORD")))
        p.haslo = env.value(QStringLiteral("ISC_PASSWORD"));
    return p;
}
