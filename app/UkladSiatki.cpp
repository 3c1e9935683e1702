#include "app/UkladSiatki.h"

#include "app/PlikIni.h"
#include "app/Srodowisko.h"

namespace {
// The key of the checked text form. An older key "Uklad" held Qt's binary
// header state; it is never read again (Qt does not check that state).
const QString kKlucz = QStringLiteral("Kolumny");
}

QString WczytajUkladSiatki(const QString& sekcja)
{
    try {
        const PlikIni ini = PlikIni::wczytaj(srodowisko().plikKonfiguracji());
        return ini.wartosc(sekcja, kKlucz);
    } catch (const std::exception&) {
        return {};
    }
}

bool ZapiszUkladSiatki(const QString& sekcja, const QString& uklad)
{
    const QString plik = srodowisko().plikKonfiguracji();
    try {
        PlikIni ini = PlikIni::wczytaj(plik);
        ini.ustaw(sekcja, kKlucz, uklad);
        return ini.zapisz(plik);
    } catch (const std::exception&) {
        return false;
    }
}
