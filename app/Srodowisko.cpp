#include "app/Srodowisko.h"

#include "data/Tekst.h"

#include <QDir>
#include <QFileInfo>

namespace {
Srodowisko gSrodowisko;
}

const Srodowisko& srodowisko()
{
    return gSrodowisko;
}

void UstawSrodowisko(const Srodowisko& s)
{
    gSrodowisko = s;
}

bool JestPusty(const QString& linia)
{
    return przytnij(linia).isEmpty();
}

bool Srodowisko::stanowiskoSieciowe() const
{
    return !JestPusty(liniaSieciowa);
}

QString NazwaBazy(const QString& lokalizacja, bool sieciowa)
{
    // Only a folder as a server sees it may be a Windows one; a local
    // folder on this system is a plain path, backslashes and all.
    const QChar separator = sieciowa && lokalizacja.contains(u'\\') ? u'\\' : u'/';
    return lokalizacja + separator + QStringLiteral("kv.fdb");
}

QString Srodowisko::nazwaBazy() const
{
    return NazwaBazy(lokalizacjaBazy, stanowiskoSieciowe());
}

QString Srodowisko::plikKonfiguracji() const
{
    const QString wlasciwy = folderRoboczy + QStringLiteral("/Config.ini");
    if (QFileInfo::exists(wlasciwy))
        return wlasciwy;
    // A file brought from another system may be named CONFIG.INI or
    // config.ini: it is the same file.
    const QStringList inne = QDir(folderRoboczy).entryList(QDir::Files | QDir::Hidden);
    for (const QString& nazwa : inne) {
        if (nazwa.compare(QStringLiteral("Config.ini"), Qt::CaseInsensitive) == 0)
            return folderRoboczy + u'/' + nazwa;
    }
    return wlasciwy;
}
