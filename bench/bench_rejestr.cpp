// Fills the register of 100,000 positions from the loaded note list with
// the program's template and writes it, and sets that time beside a bare
// fetch of the same rows through the Firebird API.

#include "app/Formaty.h"
#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "app/Uzytkownik.h"
#include "bench/DaneBench.h"
#include "data/DM.h"
#include "data/FbKlient.h"
#include "data/FbParametry.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/SqlListyNot.h"
#include "printing/SilnikRtf.h"
#include "printing/Wydruki.h"
#include "printing/ZbiorListyNot.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <vector>

#include <sys/resource.h>

using namespace Firebird;

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    const int ile = argc > 1 ? std::atoi(argv[1]) : 100000;
    CichyUzytkownik ui;
    UstawUzytkownika(&ui);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormaty();
    QTemporaryDir katalog;
    const QString plik = katalog.path() + "/kv.fdb";
    QFile::copy(QStringLiteral(KALVET_SZABLON), plik);
    Srodowisko s;
    s.folderProgramu = QStringLiteral(KALVET_SZABLONY_WYDRUKOW) + u'/';
    s.folderRoboczy = katalog.path();
    s.folderWydrukow = katalog.path() + "/Wydruki";
    QDir().mkpath(s.folderWydrukow);
    UstawSrodowisko(s);
    TDataModule1 dm(plik, "SYSDBA", "");

    QElapsedTimer t;
    t.start();
    const int f = wypelnij(dm, ile);
    std::printf("wypelnienie bazy %d pozycji: %.0f ms\n", ile, static_cast<double>(t.elapsed()));

    ustawienia().IDFirma = f;
    ModelOknaGlownego model(dm);
    model.WybierzFirmeNaStarcie();
    model.WczytajListeNot();
    int wierszy = 0;
    goleCzytanie(dm, f, wierszy);  // warm-up: the pages in the cache for both
    const long pamiecPrzed = szczytPamieciKb();

    const double gole = goleCzytanie(dm, f, wierszy);

    // What DrukujWydruk("R") does between reading the list and handing the
    // document on: the variables, the engine over the list, the file.
    t.restart();
    SilnikRtf silnik;
    silnik.ustawZnaki(238, 1045);
    silnik.ustawSzablon(Wydruki::PlikSzablonu("R"));
    silnik.ustawWyjscie(Wydruki::PlikWyjsciowy("R"));
    silnik.wyczyscZmienne();
    silnik.utworzZmienna("WYSTAWIAJACY", model.AktualnaFirma.NAZWA1);
    silnik.utworzZmienna("BIEZDATA", DataNaTekst(QDate::currentDate()));
    silnik.utworzZmienna("MIEJSCE", model.AktualnaFirma.MIEJSCOWOSC);
    silnik.utworzZmienna("ODBIORCA", QString());
    silnik.utworzZmienna("NUMER", model.sNumer(model.biezacy()));
    silnik.utworzZmienna("DATADOKUM", DataNaTekst(model.lista().sData(model.biezacy())));
    silnik.utworzZmienna("FILTR", QString());
    const ZbiorListyNot zbior(model.lista(), model.AktualnaFirma.SYSTEMNUMERACJI);
    silnik.wykonaj({&zbior});
    const double rejestr = static_cast<double>(t.nsecsElapsed()) / 1e6;
    const long pamiecPo = szczytPamieciKb();

    // The whole print run for comparison: the list re-read at its end.
    t.restart();
    Wydruki(dm, model).DrukujWydruk("R");
    const double calyWydruk = static_cast<double>(t.nsecsElapsed()) / 1e6;

    std::printf("wierszy: gole czytanie %d, rejestr %d\n", wierszy, zbior.liczbaWierszy());
    std::printf("gole czytanie: %.1f ms\n", gole);
    std::printf("wypelnienie i zapis rejestru: %.1f ms, plik %lld B\n", rejestr,
                static_cast<long long>(QFileInfo(Wydruki::PlikWyjsciowy("R")).size()));
    std::printf("DrukujWydruk(\"R\") z ponownym wczytaniem listy: %.1f ms\n", calyWydruk);
    std::printf("szczyt pamieci procesu: %ld kB (przed rejestrem %ld kB, po rejestrze %ld kB)\n", szczytPamieciKb(),
                pamiecPrzed, pamiecPo);
    std::printf("rejestr ratio %.3f\n", rejestr / gole);
    return 0;
}
