/*
 * Builds one target per action and hands it to OtworzNaPulpicie; the web targets all pass through
 * AdresWWW and so follow the configured host.
 */
#include "announcements/PomocProgramu.h"

#include "announcements/AdresyWWW.h"
#include "app/Srodowisko.h"
#include "app/OtwarciePulpitu.h"

namespace PomocProgramu {

QString AdresStronyProgramu()
{
    return AdresWWW(QStringLiteral("/standard/shop/17---Kalvet.html"));
}

QString AdresKontaktu()
{
    return AdresWWW(QStringLiteral("/kontakt.htm"));
}

void Podrecznik()
{
    // Joined without a separator, so folderProgramu has to end with one.
    OtworzNaPulpicie(srodowisko().folderProgramu + QStringLiteral("podrecznik.pdf"));
}

void StronaInternetowa()
{
    OtworzNaPulpicie(AdresWWW());
}

void FolderWydrukow()
{
    OtworzNaPulpicie(srodowisko().folderWydrukow);
}

void StronaProgramu()
{
    OtworzNaPulpicie(AdresStronyProgramu());
}

void Kontakt()
{
    OtworzNaPulpicie(AdresKontaktu());
}

}  // namespace PomocProgramu
