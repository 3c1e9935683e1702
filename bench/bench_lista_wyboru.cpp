// Opening and closing the text picklist over files of a few shapes: an
// ordinary list, one line of 10 MB, and 10 MB in 200,000 short lines. The
// window is shown and painted before opening counts as done; closing is a
// click on "Zamknij". Offscreen unless QT_QPA_PLATFORM says otherwise.
//
//   bench_lista_wyboru [--benchmark_filter=...]

#include "dialogs/ListaWyboru_Vok.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

QTemporaryDir* gKatalog = nullptr;

// The file of one shape, made once: 0 = 100 lines of 60 characters,
// 1 = one line of 10 MB, 2 = 200,000 lines of 50 characters.
QString plik(int ksztalt)
{
    const QString sciezka = gKatalog->path() + QStringLiteral("/Opisy%1.txt").arg(ksztalt);
    if (QFile::exists(sciezka))
        return sciezka;
    QByteArray bajty;
    switch (ksztalt) {
    case 0:
        for (int i = 0; i < 100; ++i)
            bajty += "Refaktura kosztów transportu za miesiąc, pozycja " + QByteArray::number(i) + "\r\n";
        break;
    case 1:
        bajty = QByteArray(10 * 1024 * 1024, 'a') + "\r\n";
        break;
    default:
        for (int i = 0; i < 200000; ++i)
            bajty += QByteArray(40, 'b') + QByteArray::number(1000000 + i) + "\r\n";
        break;
    }
    QFile f(sciezka);
    f.open(QIODevice::WriteOnly);
    f.write(bajty);
    return sciezka;
}

std::unique_ptr<TfrmListaWyboru> otworz(const QString& sciezka)
{
    auto okno = std::make_unique<TfrmListaWyboru>(QStringLiteral("Opisy"), sciezka, 600, 400);
    okno->show();
    QApplication::processEvents();
    return okno;
}

void Otwarcie(benchmark::State& stan)
{
    const QString sciezka = plik(static_cast<int>(stan.range(0)));
    for (auto _ : stan) {
        auto okno = otworz(sciezka);
        stan.PauseTiming();
        okno.reset();
        QApplication::processEvents();
        stan.ResumeTiming();
    }
}

void Zamkniecie(benchmark::State& stan)
{
    const QString sciezka = plik(static_cast<int>(stan.range(0)));
    for (auto _ : stan) {
        stan.PauseTiming();
        auto okno = otworz(sciezka);
        stan.ResumeTiming();
        // As a click on "Zamknij": the button takes the focus first, so the
        // list is drawn once more without it.
        auto* zamknij = okno->findChild<QPushButton*>(QStringLiteral("bbtnZamknij"));
        zamknij->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        zamknij->click();
        okno.reset();
        QApplication::processEvents();
    }
}

}  // namespace

BENCHMARK(Otwarcie)->ArgName("ksztalt")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Zamkniecie)->ArgName("ksztalt")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    QTemporaryDir katalog;
    gKatalog = &katalog;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
