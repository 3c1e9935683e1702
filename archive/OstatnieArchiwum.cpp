#include "archive/OstatnieArchiwum.h"

#include "app/PlikIni.h"
#include "app/Srodowisko.h"
#include "data/DM.h"

namespace {
const QString kSekcja = QStringLiteral("Ustawienia");
const QString kKlucz = QStringLiteral("OstatnieArchiwum");
constexpr int kDniBezArchiwum = 30;
}  // namespace

QDate OstatnieArchiwum()
{
    try {
        const PlikIni ini = PlikIni::wczytaj(srodowisko().plikKonfiguracji());
        // A hand-edited value that is no date counts as no archive.
        return QDate::fromString(ini.wartosc(kSekcja, kKlucz).trimmed(), Qt::ISODate);
    } catch (const std::exception&) {
        return {};
    }
}

bool ZapiszOstatnieArchiwum(const QDate& data)
{
    const QString plik = srodowisko().plikKonfiguracji();
    try {
        PlikIni ini = PlikIni::wczytaj(plik);
        ini.ustaw(kSekcja, kKlucz, data.toString(Qt::ISODate));
        return ini.zapisz(plik);
    } catch (const std::exception&) {
        return false;
    }
}

QString PanelOstatniegoArchiwum(TDataModule1& dm, const QDate& dzis)
{
    if (srodowisko().stanowiskoSieciowe())
        return {};
    const QDate ostatnie = OstatnieArchiwum();
    if (ostatnie.isValid() && ostatnie.daysTo(dzis) < kDniBezArchiwum)
        return {};
    FbZapytanie q(dm.IBTransaction1, QStringLiteral("select first 1 1 from NOTA"));
    q.otworz();
    const bool saNoty = q.nastepny();
    q.zamknij();
    dm.IBTransaction1.zatwierdz();
    if (!saNoty)
        return {};
    return QStringLiteral("Ostatnie archiwum: ") +
           (ostatnie.isValid() ? ostatnie.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("brak"));
}
