#include "announcements/PomocProgramu.h"

#include "announcements/AdresyWWW.h"
#include "app/Srodowisko.h"
#include "app/Uzytkownik.h"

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
    uzytkownik().OtworzDokument(srodowisko().folderProgramu + QStringLiteral("podrecznik.pdf"));
}

void StronaInternetowa()
{
    uzytkownik().OtworzDokument(AdresWWW());
}

void FolderWydrukow()
{
    uzytkownik().OtworzDokument(srodowisko().folderWydrukow);
}

void StronaProgramu()
{
    uzytkownik().OtworzDokument(AdresStronyProgramu());
}

void Kontakt()
{
    uzytkownik().OtworzDokument(AdresKontaktu());
}

}  // namespace PomocProgramu
