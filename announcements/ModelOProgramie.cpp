/*
 * Supplies the version and host texts of the About window and carries out its two double-click
 * actions. The class holds no state: each call asks srodowisko() or HostWWW() again.
 */
#include "announcements/ModelOProgramie.h"

#include "announcements/AdresyWWW.h"
#include "app/Komunikaty.h"
#include "app/Srodowisko.h"

#include <QSaveFile>

#include <stdexcept>

QString ModelOProgramie::wersja() const
{
    const Wersja& w = srodowisko().wersja;
    return w.WersjaSkrot() + QStringLiteral(" rev.") + w.Rewizja();
}

QString ModelOProgramie::host() const
{
    return HostWWW();
}

QString ModelOProgramie::email()
{
    return QStringLiteral("kontakt@merivan.pl");
}

void ModelOProgramie::PokazWersje()
{
    PokazInformacje(QStringLiteral("Wersja: ") + srodowisko().wersja.WersjaPelna());
}

void ModelOProgramie::WlaczTrybSerwisowy()
{
    if (ZapytajNie(QStringLiteral("Czy właczyć tryb serwisowy ? (uwaga - tylko po konsultacji z serwisem firmy "
                                  "MERIVAN)")) != kIdTak)
        return;
    // The path is joined without a separator, so folderProgramu has to end with one.
    const QString plik = srodowisko().folderProgramu + QStringLiteral("Serwis.txt");
    QSaveFile f(plik);
    // QSaveFile puts the file in place only at commit(), so a failed open or write leaves no
    // partial Serwis.txt behind.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text) || f.write("Plik serwisowy\n") < 0 || !f.commit())
        throw std::runtime_error(
            QStringLiteral("Nie można zapisać pliku %1: %2").arg(plik, f.errorString()).toStdString());
    PokazInformacje(QStringLiteral("Włączono tryb serwisowy. Aby go WYŁĄCZYĆ proszę usunąć plik SERWIS.TXT z "
                                   "katalogu programu"));
}
