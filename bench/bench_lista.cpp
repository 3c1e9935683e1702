// Loads one company's list of 100,000 positions from a real database and
// sets the time of WczytajListeNot beside a bare fetch of the same statement
// through the Firebird API, and the list's memory beside its rows' bytes.

#include "app/Formaty.h"
#include "app/Ustawienia.h"
#include "app/Uzytkownik.h"
#include "bench/DaneBench.h"
#include "data/DM.h"
#include "data/FbKlient.h"
#include "data/FbParametry.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "notes/FiltrNot.h"
#include "notes/FiltrowanieNot.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/SumyListy.h"
#include "notes/SqlListyNot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

using namespace Firebird;

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    const int ile = argc > 1 ? std::atoi(argv[1]) : 100000;
    CichyUzytkownik ui;
    UstawUzytkownika(&ui);
    UstawFormaty();
    QTemporaryDir katalog;
    const QString plik = katalog.path() + "/kv.fdb";
    QFile::copy(QStringLiteral(KALVET_SZABLON), plik);
    TDataModule1 dm(plik, "SYSDBA", "");

    QElapsedTimer t;
    t.start();
    const int f = wypelnij(dm, ile);
    std::printf("wypelnienie %d pozycji: %.0f ms\n", ile, static_cast<double>(t.elapsed()));

    ustawienia().IDFirma = f;
    ModelOknaGlownego model(dm);
    model.WybierzFirmeNaStarcie();
    // One warm-up of each, then the best of five runs alternating.
    int wierszy = 0;
    goleCzytanie(dm, f, wierszy);
    model.WczytajListeNot();
    const long pamiecPrzed = szczytPamieciKb();
    std::vector<double> gole, listy;
    for (int i = 0; i < 5; ++i) {
        gole.push_back(goleCzytanie(dm, f, wierszy));
        t.restart();
        model.WczytajListeNot();
        listy.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    const double gola = *std::min_element(gole.begin(), gole.end());
    const double lista = *std::min_element(listy.begin(), listy.end());

    const ListaNot& l = model.lista();
    size_t bajty = 0;
    for (int i = 0; i < l.liczba(); ++i) {
        const ListaNot::Wiersz& w = l.wiersz(i);
        // Nine integers, two amounts, the texts as UTF-8, the one-letter flag.
        bajty += 9 * sizeof(int32_t) + 2 * sizeof(int64_t) + w.dlTresc + w.dlNazwa1 + 1;
    }
    std::printf("wierszy: gole czytanie %d, lista %d\n", wierszy, l.liczba());
    std::printf("gole czytanie: %.1f ms (najlepsze z 5)\n", gola);
    std::printf("WczytajListeNot: %.1f ms (najlepsze z 5)\n", lista);
    std::printf("pamiec listy: %zu B, bajty wierszy: %zu B, stosunek %.2f\n", l.pamiec(), bajty,
                static_cast<double>(l.pamiec()) / static_cast<double>(bajty));
    std::printf("szczyt pamieci procesu: %ld kB (przed pomiarami %ld kB)\n", szczytPamieciKb(), pamiecPrzed);
    std::printf("lista ratio %.3f\n", lista / gola);

    // The status bar's sums, once per read, and a read through the filter
    // with its text condition.
    t.restart();
    const SumyListy sumy = SumyListy::policz(l);
    std::printf("SumyListy: %.2f ms dla %d wierszy\n", static_cast<double>(t.nsecsElapsed()) / 1e6, sumy.liczba);
    FiltrNot filtr = FiltrNot::domyslny(QDate(2000, 1, 1));
    filtr.DataOd = QDate(1899, 12, 30);
    filtr.DataDo = QDate(9999, 12, 31);
    filtr.Tresc = QStringLiteral("A");
    filtrNot() = filtr;
    SqlListyNot() = FiltrowanieNot::SqlFiltrowany(filtr);
    t.restart();
    model.WczytajListeNot();
    std::printf("WczytajListeNot z filtrem treści: %.1f ms, wierszy %d\n", static_cast<double>(t.nsecsElapsed()) / 1e6,
                model.lista().liczba());
    return 0;
}
