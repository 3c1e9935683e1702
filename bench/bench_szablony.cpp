// The report engine on large templates: 1 MB and 50 MB of "[" and 50 MB of
// row sections one after another, each beside a plain template of the same
// size (text lines, no markers). The engine reads, fills and writes each
// one; a template of sections should cost at most a few times the plain one.
//
//   bench_szablony [--benchmark_filter=...]

#include "app/Formaty.h"
#include "printing/SilnikRtf.h"
#include "printing/ZbiorDanych.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

constexpr qsizetype kMB = 1 << 20;

// One row of a text field A.
class JedenWiersz : public ZbiorDanych {
public:
    QString nazwa() const override { return QStringLiteral("Z"); }
    QStringList pola() const override { return {QStringLiteral("A")}; }
    int liczbaWierszy() const override { return 1; }
    QString wartosc(int, int) const override { return tekst_; }
    bool jestKwota(int) const override { return false; }
    int64_t kwota(int, int) const override { return 0; }

private:
    QString tekst_ = QStringLiteral("Obciążenie za opóźnienie w płatności");
};

QTemporaryDir& folder()
{
    static QTemporaryDir f;
    return f;
}

// "{\rtf1 " + the piece repeated to rozmiar bytes + "}", written once.
QString szablon(const char* nazwa, const QByteArray& kawalek, qsizetype rozmiar)
{
    const QString plik = folder().path() + u'/' + QLatin1String(nazwa) + QStringLiteral(".rtf");
    if (QFileInfo::exists(plik))
        return plik;
    QByteArray t("{\\rtf1 ");
    t.reserve(rozmiar + kawalek.size() + 8);
    while (t.size() + kawalek.size() + 1 <= rozmiar)
        t += kawalek;
    t += QByteArray(rozmiar - 1 - t.size(), ' ');
    t += '}';
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly) || f.write(t) != t.size())
        qFatal("cannot write %s", qPrintable(plik));
    return plik;
}

const QByteArray kNawiasy(4096, '[');
const QByteArray kZwykly("Tekst zwykłego szablonu bez znaczników, linia jak w dokumencie RTF\\par\r\n");
const QByteArray kSekcja("[WIERSZE Z]\\trowd\\cellx700\\cellx5000 [=Z.#]\\cell [=Z.A]\\cell\\row\r\n[/WIERSZE]\r\n");

long szczytPamieciMB()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss / 1024;
}

void wypelnij(benchmark::State& stan, const char* nazwa, const QByteArray& kawalek, qsizetype rozmiar)
{
    const QString plik = szablon(nazwa, kawalek, rozmiar);
    const JedenWiersz zbior;
    SilnikRtf silnik;
    silnik.ustawZnaki(238, 1045);
    silnik.ustawSzablon(plik);
    silnik.ustawWyjscie(folder().path() + QStringLiteral("/wynik.rtf"));
    int postepy = 0;
    silnik.ustawPostep([&postepy] {
        ++postepy;
        return true;
    });
    for (auto _ : stan)
        silnik.wykonaj({&zbior});
    stan.SetBytesProcessed(stan.iterations() * rozmiar);
    stan.counters["wyjscie_MB"] = static_cast<double>(QFileInfo(silnik.plikWyjsciowy()).size()) / kMB;
    stan.counters["postepy"] = static_cast<double>(postepy) / static_cast<double>(stan.iterations());
    stan.counters["szczyt_MB"] = static_cast<double>(szczytPamieciMB());
}

}  // namespace

BENCHMARK_CAPTURE(wypelnij, nawiasy_1MB, "nawiasy_1MB", kNawiasy, kMB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wypelnij, zwykly_1MB, "zwykly_1MB", kZwykly, kMB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wypelnij, nawiasy_50MB, "nawiasy_50MB", kNawiasy, 50 * kMB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wypelnij, zwykly_50MB, "zwykly_50MB", kZwykly, 50 * kMB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wypelnij, sekcje_wierszy_50MB, "sekcje_50MB", kSekcja, 50 * kMB)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    UstawFormaty();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
