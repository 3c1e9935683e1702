// Exports one company's list of 100,000 positions to a spreadsheet file
// (the list already loaded, as when the user picks the menu item) and sets
// that time beside a bare fetch of the same rows through the Firebird API.
// Prints the ratio of the best runs; above 1.5 the program ends with 1.
// The number of positions: KALVET_BENCH_POZYCJI (default 100000).

#include "app/Formaty.h"
#include "app/Ustawienia.h"
#include "app/Uzytkownik.h"
#include "bench/DaneBench.h"
#include "data/DM.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "notes/ModelOknaGlownego.h"
#include "printing/EksportCsv.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>

namespace {

// The highest allowed ratio of the best export to the best bare fetch; exactly 1.5 still passes.
constexpr double kLimit = 1.5;

// What the benchmark functions share with main. The model works on dm and is declared after it, so
// it is also destroyed first.
struct Stan {
    std::unique_ptr<TDataModule1> dm;
    std::unique_ptr<ModelOknaGlownego> model;
    int firma = 0;
    QString plikCsv;
    // The minima start at the largest double, so the first measured run always replaces them.
    double goleMin = std::numeric_limits<double>::max();
    double eksportMin = std::numeric_limits<double>::max();
    double wczytanieIEksportMin = std::numeric_limits<double>::max();
};
// Benchmark functions receive only their State, so the rest reaches them through this pointer.
// main sets it before the benchmarks run.
Stan* gStan = nullptr;

double ms(const QElapsedTimer& t)
{
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

void GoleCzytanie(benchmark::State& state)
{
    for (auto _ : state) {
        int wierszy = 0;
        // goleCzytanie measures itself, leaving the translation of the statement out of the time.
        const double czas = goleCzytanie(*gStan->dm, gStan->firma, wierszy);
        gStan->goleMin = std::min(gStan->goleMin, czas);
        // The library takes manual times in seconds: 250 ms is passed as 0.25.
        state.SetIterationTime(czas / 1000);
        state.counters["wierszy"] = wierszy;
    }
}

void EksportDoArkusza(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // Building the exporter is timed along with the writing. Each pass uses the same path.
        EksportCsv(*gStan->model).Zapisz(gStan->plikCsv);
        const double czas = ms(t);
        gStan->eksportMin = std::min(gStan->eksportMin, czas);
        state.SetIterationTime(czas / 1000);
    }
    // Set after the loop, so reading the counts and the file's size stays out of the measured
    // time.
    state.counters["wierszy"] = gStan->model->lista().liczba();
    state.counters["bajtow"] = static_cast<double>(QFileInfo(gStan->plikCsv).size());
}

// For comparison: the list read again first, as after a change.
void WczytanieIEksport(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // The reload is inside the timed part, unlike in EksportDoArkusza, which works from the
        // list already in memory.
        gStan->model->WczytajListeNot();
        EksportCsv(*gStan->model).Zapisz(gStan->plikCsv);
        const double czas = ms(t);
        gStan->wczytanieIEksportMin = std::min(gStan->wczytanieIEksportMin, czas);
        state.SetIterationTime(czas / 1000);
    }
}

}  // namespace

// Manual time makes the library report what the functions pass to SetIterationTime. The fixed
// count of five keeps the "najlepsze z 5" printed by main true.
BENCHMARK(GoleCzytanie)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(EksportDoArkusza)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(WczytanieIEksport)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Takes the library's own options out of argv before Qt sees the arguments.
    benchmark::Initialize(&argc, argv);
    QCoreApplication aplikacja(argc, argv);
    const int ile = qEnvironmentVariableIsSet("KALVET_BENCH_POZYCJI") ? qEnvironmentVariableIntValue("KALVET_BENCH_POZYCJI")
                                                                       : 100000;
    CichyUzytkownik ui;
    // Set before the data module and the model exist, so questions put through this seam get fixed
    // answers and the run does not wait for a person.
    UstawUzytkownika(&ui);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormaty();
    // The folder and all in it are deleted when main returns, so each run starts from a fresh copy
    // of the template.
    QTemporaryDir katalog;
    const QString plik = katalog.path() + "/kv.fdb";
    QFile::copy(QStringLiteral(KALVET_SZABLON), plik);

    Stan stan;
    gStan = &stan;
    stan.dm = std::make_unique<TDataModule1>(plik, "SYSDBA", "");
    QElapsedTimer t;
    t.start();
    stan.firma = wypelnij(*stan.dm, ile);
    {
        // wypelnij leaves the recipients' NIP empty; here all 50 get the same one, so the exported
        // rows have a value there.
        FbZapytanie nip(stan.dm->IBTransaction1, "update KONTRAHENT set NIP='526-025-02-74' where IDFIRMA=:f");
        nip.ustaw("f", FbWartosc::calkowita(stan.firma));
        nip.wykonaj();
        stan.dm->IBTransaction1.zatwierdz();
    }
    std::printf("wypelnienie bazy %d pozycji: %.0f ms\n", ile, ms(t));
    // The company has to be set before WybierzFirmeNaStarcie and the loading of the list that
    // follows.
    ustawienia().IDFirma = stan.firma;
    stan.model = std::make_unique<ModelOknaGlownego>(*stan.dm);
    stan.model->WybierzFirmeNaStarcie();
    stan.model->WczytajListeNot();
    stan.plikCsv = katalog.path() + "/ZestawienieNot.csv";
    // Warm-up: the pages in the cache for both.
    int wierszy = 0;
    goleCzytanie(*stan.dm, stan.firma, wierszy);
    EksportCsv(*stan.model).Zapisz(stan.plikCsv);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Best against best dampens chance delays: 300 ms over 240 ms gives 1.25 and exit code 0, 400
    // ms over 240 ms gives 1.67 and exit code 1.
    const double stosunek = stan.eksportMin / stan.goleMin;
    std::printf("gole czytanie %.1f ms, eksport CSV %.1f ms (najlepsze z 5), wczytanie listy i eksport %.1f ms\n",
                stan.goleMin, stan.eksportMin, stan.wczytanieIEksportMin);
    std::printf("eksport ratio %.3f (limit %.1f)\n", stosunek, kLimit);
    std::printf("wczytanie i eksport ratio %.3f\n", stan.wczytanieIEksportMin / stan.goleMin);
    // The model goes before the data module it was built on, and both before the folder holding
    // the database file.
    stan.model.reset();
    stan.dm.reset();
    return stosunek <= kLimit ? 0 : 1;
}
