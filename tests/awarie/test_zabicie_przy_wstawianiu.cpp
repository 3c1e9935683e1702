#include "BazaTestowa.h"
#include "Isql.h"
#include "PozycjaAwarii.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>

#include <csignal>

namespace {

struct Miejsce {
    const char* nazwa;
    bool przezSerwer;
};

class ZabiciePrzyWstawianiu : public ::testing::TestWithParam<Miejsce> {};

}  // namespace

// A workstation killed (SIGKILL) in the middle of a burst of new notes:
// every position it saw committed is in the database with its values, and
// any further row is whole, never half-written. Several kills at random
// moments on the same database.
TEST_P(ZabiciePrzyWstawianiu, ZatwierdzonePozycjeSaCale)
{
    if (GetParam().przezSerwer && !BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server on 127.0.0.1 in this run";
    BazaTestowa baza;
    const QString nazwa = GetParam().przezSerwer ? baza.przezSerwer() : baza.plik();
    // An embedded engine killed in the middle holds the shared lock table:
    // the killed child and isql-fb share a lock folder of their own, away
    // from every other process on the machine.
    const QString blokady = GetParam().przezSerwer ? QString() : baza.folder() + "/blokady";
    QDir().mkpath(baza.folder() + "/blokady");

    for (int proba = 0; proba < 3; ++proba) {
        SCOPED_TRACE(proba);
        {
            // A fresh company each time: the child numbers its notes from 1.
            const QStringList czysto = zapytanieIsql(nazwa, "delete from NOTA; delete from KONTRAHENT; "
                                                            "delete from FIRMA; commit;",
                                                   blokady);
            ASSERT_TRUE(czysto.isEmpty()) << czysto.join('\n').toStdString();
        }
        QProcess dziecko;
        dziecko.setProcessChannelMode(QProcess::SeparateChannels);
        if (!blokady.isEmpty()) {
            QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
            srodowisko.insert("FIREBIRD_LOCK", blokady);
            dziecko.setProcessEnvironment(srodowisko);
        }
        dziecko.start(QStringLiteral(KALVET_WSTAWIANIE_NOT), {nazwa});
        ASSERT_TRUE(dziecko.waitForStarted(10000));
        QByteArray wyjscie;
        QElapsedTimer czas;
        czas.start();
        while (!wyjscie.contains("gotowe\n") && czas.elapsed() < 60000 && dziecko.state() == QProcess::Running) {
            dziecko.waitForReadyRead(200);
            wyjscie += dziecko.readAllStandardOutput();
        }
        ASSERT_TRUE(wyjscie.contains("gotowe\n")) << dziecko.readAllStandardError().toStdString();
        // Somewhere in the burst: in the first position or after some dozens.
        const int zwloka = QRandomGenerator::global()->bounded(50, 2500);
        QElapsedTimer doZabicia;
        doZabicia.start();
        while (doZabicia.elapsed() < zwloka && dziecko.state() == QProcess::Running) {
            dziecko.waitForReadyRead(20);
            wyjscie += dziecko.readAllStandardOutput();
        }
        ASSERT_EQ(dziecko.state(), QProcess::Running) << dziecko.readAllStandardError().toStdString();
        ::kill(static_cast<pid_t>(dziecko.processId()), SIGKILL);
        ASSERT_TRUE(dziecko.waitForFinished(10000));
        wyjscie += dziecko.readAllStandardOutput();

        // Whole lines only: the kill may cut the last one.
        QStringList zgloszone = QString::fromUtf8(wyjscie).split(u'\n');
        zgloszone.removeLast();
        zgloszone.removeFirst();  // "gotowe"

        const QStringList wBazie =
            zapytanieIsql(nazwa, "select NUMER || '|' || OBCIAZYLISMY || '|' || trim(TRESC) from NOTA order by NUMER;",
                          blokady);
        const QSet<QString> jest(wBazie.begin(), wBazie.end());
        for (const QString& z : zgloszone)
            EXPECT_TRUE(jest.contains(z)) << "committed, then lost: " << z.toStdString();
        // The rows in the database are positions 1..n, each whole; n is at
        // most one past what the child reported (committed, killed before
        // it could say so).
        for (int i = 0; i < wBazie.size(); ++i)
            EXPECT_EQ(wBazie[i], WierszPozycjiAwarii(i + 1)) << "row " << i;
        EXPECT_LE(wBazie.size(), zgloszone.size() + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Bazy, ZabiciePrzyWstawianiu,
                         ::testing::Values(Miejsce{"Serwer", true}, Miejsce{"Wbudowany", false}),
                         [](const auto& info) { return std::string(info.param.nazwa); });
