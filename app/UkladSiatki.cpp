#include "app/UkladSiatki.h"

#include "app/PlikIni.h"
#include "app/Srodowisko.h"

namespace {
const QString kKlucz = QStringLiteral("Uklad");
}

QByteArray WczytajUkladSiatki(const QString& sekcja)
{
    try {
        const PlikIni ini = PlikIni::wczytaj(srodowisko().plikKonfiguracji());
        return QByteArray::fromBase64(ini.wartosc(sekcja, kKlucz).toLatin1());
    } catch (const std::exception&) {
        return {};
    }
}

bool ZapiszUkladSiatki(const QString& sekcja, const QByteArray& uklad)
{
    const QString plik = srodowisko().plikKonfiguracji();
    try {
        PlikIni ini = PlikIni::wczytaj(plik);
        ini.ustaw(sekcja, kKlucz, QString::fromLatin1(uklad.toBase64()));
        return ini.zapisz(plik);
    } catch (const std::exception&) {
        return false;
    }
}
