// Config.ini as a user, another program or another system may have left
// it: read byte for byte, the settings and the other keys the program
// reads taken from it, the settings written back through the work folder
// as at the end of a run, and every line the program does not own kept.

#include "Fuzz.h"
#include "FolderTymczasowy.h"
#include "UzytkownikFuzz.h"

#include "app/PlikIni.h"
#include "app/PolecenieDruku.h"
#include "app/Srodowisko.h"
#include "app/UkladKolumn.h"
#include "app/Ustawienia.h"

#include <QFile>
#include <QList>

namespace {

// The lines of a text, each without its line ending (CR LF, LF or CR).
QList<QByteArray> linie(const QByteArray& t)
{
    QList<QByteArray> wynik;
    qsizetype poczatek = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' || t[i] == '\n') {
            wynik << t.mid(poczatek, i - poczatek);
            if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n')
                ++i;
            poczatek = i + 1;
        }
    }
    if (poczatek < t.size())
        wynik << t.mid(poczatek);
    return wynik;
}

// The lines of stary that are missing from nowy, kept in order (the
// longest common subsequence of the two): a rewrite may change only the
// lines of the keys it sets.
int utraconeLinie(const QByteArray& stary, const QByteArray& nowy)
{
    const QList<QByteArray> a = linie(stary), b = linie(nowy);
    QList<int> poprzedni(b.size() + 1, 0), biezacy(b.size() + 1, 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        for (qsizetype j = 1; j <= b.size(); ++j)
            biezacy[j] = a[i - 1] == b[j - 1] ? poprzedni[j - 1] + 1 : qMax(poprzedni[j], biezacy[j - 1]);
        std::swap(poprzedni, biezacy);
    }
    return static_cast<int>(a.size()) - poprzedni[b.size()];
}

QByteArray czytaj(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void zapisz(const QString& plik, const QByteArray& dane)
{
    QFile f(plik);
    SPRAWDZ(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    SPRAWDZ(f.write(dane) == dane.size());
}

const QString kSekcje[] = {QStringLiteral("SiatkaNot"), QStringLiteral("SiatkaFirm"),
                           QStringLiteral("SiatkaOdbiorcow")};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CichyQt();
    Srodowisko s;
    s.folderRoboczy = FolderTymczasowy();
    UstawSrodowisko(s);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n)
{
    const QByteArray dane = BajtyWejscia(d, n);

    // In memory: every byte kept, and what the readers take from it.
    PlikIni ini = PlikIni::zBajtow(dane);
    SPRAWDZ(ini.bajty() == dane);
    const QString sekcja = QStringLiteral("Ustawienia");
    const int id = CalkowitaZTekstu(ini.wartosc(sekcja, QStringLiteral("IDFirma")), 1);
    const bool podwojny = LogicznaZTekstu(ini.wartosc(sekcja, QStringLiteral("WierszPodwojny")), true);
    for (const QString& s : kSekcje) {
        for (int kolumn = 1; kolumn <= 12; ++kolumn) {
            const auto u = UkladKolumn::zTekstu(ini.wartosc(s, QStringLiteral("Kolumny")), kolumn);
            SPRAWDZ(!u || u->kolumny.size() == kolumn);
        }
        (void)ini.klucze(s);
    }
    // The print command: the document is always one whole argument.
    const QString dokument = QStringLiteral("/tmp/Folder roboczy/Wydruki/nota \"1\".rtf");
    const QString polecenie = ini.wartosc(QStringLiteral("Drukowanie"), QStringLiteral("PolecenieDruku")).trimmed();
    const QStringList argumenty = PolecenieDlaPliku(polecenie, dokument);
    SPRAWDZ(argumenty.contains(dokument));

    // Through the work folder, as a run starts and ends.
    const QString plik = FolderTymczasowy() + QStringLiteral("/Config.ini");
    zapisz(plik, dane);
    UzytkownikFuzz ui;
    WczytajUstawienia();
    SPRAWDZ(ui.komunikaty == 0);
    SPRAWDZ(ustawienia().IDFirma == id);
    SPRAWDZ(ustawienia().WierszPodwojny == podwojny);

    // New values written: they read back, and no other line is lost.
    Ustawienia nowe;
    nowe.IDFirma = id == 1 ? 1234567 : 1;
    nowe.WierszPodwojny = !podwojny;
    ustawienia() = nowe;
    SPRAWDZ(ZapiszUstawienia());
    const QByteArray zapisane = czytaj(plik);
    SPRAWDZ(utraconeLinie(dane, zapisane) <= 2);
    WczytajUstawienia();
    SPRAWDZ(ustawienia().IDFirma == nowe.IDFirma);
    SPRAWDZ(ustawienia().WierszPodwojny == nowe.WierszPodwojny);

    // A grid layout written into its own section reads back as written.
    PlikIni zUkladem = PlikIni::zBajtow(zapisane);
    const QString uklad = QStringLiteral("0:90,2:220,1:110:u");
    zUkladem.ustaw(kSekcje[0], QStringLiteral("Kolumny"), uklad);
    const PlikIni poUkladzie = PlikIni::zBajtow(zUkladem.bajty());
    SPRAWDZ(poUkladzie.wartosc(kSekcje[0], QStringLiteral("Kolumny")) == uklad);
    SPRAWDZ(CalkowitaZTekstu(poUkladzie.wartosc(sekcja, QStringLiteral("IDFirma")), 1) == nowe.IDFirma);
    SPRAWDZ(utraconeLinie(zapisane, zUkladem.bajty()) <= 1);
    return 0;
}
