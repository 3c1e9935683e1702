// fnet.cfg as Wexon, another program or a person wrote it: Kalvet's and
// Wexon's reading of its first line, the network line, the database name
// built on it; and a line Wexon writes reads back in Kalvet unchanged.

#include "FolderTymczasowy.h"
#include "Fuzz.h"

#include "KonfiguracjaStanowiska.h"
#include "app/PlikiStartowe.h"
#include "app/Srodowisko.h"

#include <QFile>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CichyQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n)
{
    const QByteArray dane = BajtyWejscia(d, n);

    // Both programs take the same first line.
    const QString linia = PierwszaLiniaDanych(dane);
    SPRAWDZ(linia == KonfiguracjaStanowiska::pierwszaLinia(dane));
    SPRAWDZ(!linia.contains(u'\n') && !linia.contains(u'\r'));

    const bool sieciowa = !JestPusty(linia);
    const QString nazwa = NazwaBazy(sieciowa ? linia : QStringLiteral("/opt/kalvet/dane"), sieciowa);
    SPRAWDZ(nazwa.endsWith(QStringLiteral("kv.fdb")));
    if (sieciowa)
        SPRAWDZ(nazwa.startsWith(linia));

    // Wexon's window shows the line split at its first colon; saved again
    // unchanged it is the same line, unless the path ends in a backslash
    // (one is dropped by design).
    const KonfiguracjaStanowiska::Wpis wpis = KonfiguracjaStanowiska::rozbierz(linia);
    if (linia.contains(u':') && !wpis.sciezka.endsWith(u'\\'))
        SPRAWDZ(KonfiguracjaStanowiska::zloz(wpis.serwer, wpis.sciezka) == linia);

    // What Wexon accepts and writes, Kalvet reads back as it was typed and
    // takes for a network workstation; the text before "|" is the server,
    // the rest the path.
    const QString tekst = QString::fromUtf8(dane);
    const qsizetype podzial = tekst.indexOf(u'|');
    if (podzial >= 0) {
        const QString serwer = tekst.left(podzial), sciezka = tekst.mid(podzial + 1);
        const QString plik = FolderTymczasowy() + QStringLiteral("/fnet.cfg");
        QFile::remove(plik);
        const KonfiguracjaStanowiska konfiguracja(FolderTymczasowy(), [](const QString&, const QString&, int flagi) {
            return (flagi & Komunikat::MaskaPrzyciskow) == Komunikat::YesNo ? Komunikat::IdYes : Komunikat::IdOk;
        });
        konfiguracja.zapisz(serwer, sciezka);
        QFile f(plik);
        if (f.open(QIODevice::ReadOnly)) {
            const QString odczytana = PierwszaLiniaDanych(f.readAll());
            SPRAWDZ(!JestPusty(odczytana));
            SPRAWDZ(odczytana == KonfiguracjaStanowiska::zloz(serwer, sciezka));
            if (!serwer.contains(u':'))
                SPRAWDZ(konfiguracja.wczytaj().serwer == serwer);
        }
    }
    return 0;
}
