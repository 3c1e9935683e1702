// The VAT register's answer with many accounts: the size cap of the answer
// leaves room for over 33,000. Reading it should grow with the accounts,
// not with their square.
//
//   bench_wykaz_vat [--benchmark_filter=...]

#include "parties/WykazPodatnikowVat.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kNip = QStringLiteral("5260001246");

QByteArray odpowiedz(int rachunkow)
{
    QJsonArray rachunki;
    // The index is zero-padded to 26 digits, so 12 becomes 24 zeros followed by 12; the accounts
    // are all distinct and equally long.
    for (int i = 0; i < rachunkow; ++i)
        rachunki.append(QStringLiteral("%1").arg(i, 26, 10, QLatin1Char('0')));
    QJsonObject podmiot{{"name", "ACME"},
                        {"nip", kNip},
                        {"statusVat", "Czynny"},
                        {"residenceAddress", "UL. DŁUGA 5, 80-001 GDAŃSK"},
                        {"accountNumbers", rachunki}};
    return QJsonDocument(QJsonObject{{"result", QJsonObject{{"subject", podmiot}}}}).toJson(QJsonDocument::Compact);
}

void BM_OdpowiedzWykazu(benchmark::State& stan)
{
    // Built once before the loop, so the timing covers reading the answer and not making it.
    const QByteArray tresc = odpowiedz(static_cast<int>(stan.range(0)));
    for (auto _ : stan) {
        const WynikWykazu w = WykazPodatnikowVat::Przetworz(200, tresc, kNip);
        // A reading that dropped accounts would look faster than it is, so the count must match
        // the argument.
        if (w.podmiot.rachunki.size() != stan.range(0))
            stan.SkipWithError("accounts lost");
    }
    // N is the number of accounts, which the linear fit requested below needs; growth faster than
    // linear shows there as a larger RMS error.
    stan.SetComplexityN(stan.range(0));
}
BENCHMARK(BM_OdpowiedzWykazu)->Arg(100)->Arg(1000)->Arg(10000)->Arg(33000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
