#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "app/Komunikaty.h"
#include "app/OtwarcieBazy.h"
#include "data/DM.h"
#include "data/FbSerwis.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>
#include <memory>

namespace {

struct Miejsce {
    const char* nazwa;
    bool przezSerwer;
};

class OdtworzeniePrzerwane : public ::testing::TestWithParam<Miejsce> {};

// The companies of the database, in order of their identifiers.
QStringList firmy(TDataModule1& dm)
{
    FbZapytanie q(dm.IBTransaction1, "select trim(NAZWA1) from FIRMA order by IDFIRMA");
    q.otworz();
    QStringList w;
    while (q.nastepny())
        w << q.tekstPrzyciety(0);
    q.zamknij();
    dm.IBTransaction1.zatwierdz();
    return w;
}

}  // namespace

// A restore killed (SIGKILL) at a random moment: during the service's work,
// between the shutdown and the swap, or after it. At the next start the
// database opens (brought online if it was left shut down) and holds either
// the data from before or the archive's, whole.
TEST_P(OdtworzeniePrzerwane, BazaOtwieraSieCalaPrzyNastepnymStarcie)
{
    if (GetParam().przezSerwer && !BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server on 127.0.0.1 in this run";
    BazaTestowa baza;
    const QString nazwa = GetParam().przezSerwer ? baza.przezSerwer() : baza.plik();
    const QString archiwum = baza.folder() + "/kopia.fbk";
    {
        TDataModule1 dm(nazwa, BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        DodajFirme(dm, "Z archiwum");
    }
    {
        FbSerwis serwis;
        serwis.polacz(GetParam().przezSerwer ? QStringLiteral("127.0.0.1:service_mgr") : QStringLiteral("service_mgr"),
                      BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        serwis.archiwizuj(baza.plik(), archiwum, {});
        serwis.rozlacz();
    }
    const QStringList sprzed{"Z archiwum", "Po archiwum"};
    const QStringList zArchiwum{"Z archiwum"};

    for (int proba = 0; proba < 4; ++proba) {
        SCOPED_TRACE(proba);
        {
            TDataModule1 dm(nazwa, BazaTestowa::uzytkownik(), BazaTestowa::haslo());
            if (firmy(dm) == zArchiwum)
                DodajFirme(dm, "Po archiwum");
            ASSERT_EQ(firmy(dm), sprzed);
        }
        QProcess dziecko;
        dziecko.start(QStringLiteral(KALVET_ODTWARZANIE_ARCHIWUM), {nazwa, baza.folder(), archiwum});
        ASSERT_TRUE(dziecko.waitForStarted(10000));
        QByteArray wyjscie;
        QElapsedTimer czas;
        czas.start();
        while (!wyjscie.contains("start\n") && czas.elapsed() < 60000 && dziecko.state() == QProcess::Running) {
            dziecko.waitForReadyRead(100);
            wyjscie += dziecko.readAllStandardOutput();
        }
        ASSERT_TRUE(wyjscie.contains("start\n")) << dziecko.readAllStandardError().toStdString();
        QThread::msleep(QRandomGenerator::global()->bounded(0, 900));
        ::kill(static_cast<pid_t>(dziecko.processId()), SIGKILL);
        ASSERT_TRUE(dziecko.waitForFinished(10000));

        // The next start, Yes to bringing the database online.
        FalszywyUzytkownik ui;
        ui.odpowiedzi << kIdTak;
        std::unique_ptr<TDataModule1> dm;
        Bezpiecznie([&] { dm = OtworzBazeProgramu(nazwa, BazaTestowa::uzytkownik(), BazaTestowa::haslo()); });
        ASSERT_TRUE(dm) << ui.teksty().join(" | ").toStdString();
        const QStringList sa = firmy(*dm);
        EXPECT_TRUE(sa == sprzed || sa == zArchiwum) << sa.join(" | ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Bazy, OdtworzeniePrzerwane,
                         // Through the server only: a process of the embedded
                         // engine killed would leave the machine's shared lock
                         // table to this test process.
                         ::testing::Values(Miejsce{"Serwer", true}),
                         [](const auto& info) { return std::string(info.param.nazwa); });
