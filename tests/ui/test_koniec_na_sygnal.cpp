#include "BazaTestowa.h"
#include "Czekaj.h"
#include "FalszywyUzytkownik.h"

#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "program/Main.h"
#include "notes/SqlListyNot.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// The real program in a program folder of its own, on a display of the
// test's own (Xvfb).
class ProgramNaEkranie : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "Xvfb and xdotool are needed (the test command installs them)";
        ASSERT_TRUE(uruchomXvfb()) << bledyXvfb();

        program = folder.path() + QStringLiteral("/bin/Kalvet");
        ASSERT_TRUE(QDir().mkpath(folder.path() + QStringLiteral("/bin")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KALVET_PROGRAM), program));
        ASSERT_TRUE(QFile::copy(BazaTestowa::szablon(), folder.path() + QStringLiteral("/bin/kv")));
        roboczy = folder.path() + QStringLiteral("/praca");
    }
    // A display number of the test's own, far from the usual ones. Xvfb with
    // a given number takes its lock file and ends when the number is taken;
    // the probing of -displayfd takes no lock and deletes the socket files
    // of other servers on its way. Without -noreset the server resets each
    // time its last client leaves, and the program connecting while a probe
    // of the test leaves is turned away.
    bool uruchomXvfb()
    {
        const int poczatek = 300 + static_cast<int>(QCoreApplication::applicationPid() % 400);
        for (int numer = poczatek; numer < poczatek + 40; ++numer) {
            const QString blokada = QStringLiteral("/tmp/.X%1-lock").arg(numer);
            if (QFileInfo::exists(blokada) || QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(numer)))
                continue;
            ekran = QStringLiteral(":%1").arg(numer);
            xvfb.start(QStringLiteral("Xvfb"), {ekran, QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                                QStringLiteral("tcp"), QStringLiteral("-noreset")});
            if (!xvfb.waitForStarted(10000))
                return false;
            // Ours once the lock names our server and the display answers.
            pidXvfb = QByteArray::number(xvfb.processId());
            const bool gotowy = czekaj([&] {
                if (xvfb.state() == QProcess::NotRunning)
                    return true;
                QFile f(blokada);
                return f.open(QIODevice::ReadOnly) && f.readAll().trimmed() == pidXvfb &&
                       xdotool({QStringLiteral("getdisplaygeometry")});
            }, 15000);
            if (gotowy && xvfb.state() == QProcess::Running)
                return true;
            xvfb.kill();
            xvfb.waitForFinished(5000);
        }
        return false;
    }
    std::string bledyXvfb()
    {
        return "display " + ekran.toStdString() + (xvfb.state() == QProcess::Running ? ", running" : ", ended") +
               ": " + xvfb.readAllStandardError().toStdString();
    }
    // Starts the program and closes its About window with Enter; then the
    // window of this title shows.
    void uruchom(const QString& oknoPoOProgramie)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("DISPLAY"), ekran);
        // Its embedded engine, ended by a signal, keeps its lock files to
        // itself, as the killed children of the fault tests do: the
        // machine's server shares /tmp/firebird.
        const QString blokady = folder.path() + QStringLiteral("/blokady");
        QDir().mkpath(blokady);
        env.insert(QStringLiteral("FIREBIRD_LOCK"), blokady);
        // Under AddressSanitizer: libxkbcommon-x11 hands strndup a buffer
        // without a terminating zero, which the strict string check reports.
        if (env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":strict_string_checks=0"));
        kalvet.setProcessEnvironment(env);
        kalvet.setProcessChannelMode(QProcess::ForwardedChannels);
        kalvet.start(program, {roboczy});
        ASSERT_TRUE(kalvet.waitForStarted(10000));
        ASSERT_TRUE(czekaj([&] { return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--name"), QStringLiteral("O programie")}); }, 20000))
            << bledyXvfb();
        // A key sent before the window has the keyboard is lost: Enter again
        // while the About window is still there.
        ASSERT_TRUE(czekaj([&] {
            if (xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                         QStringLiteral("O programie")})) {
                xdotool({QStringLiteral("key"), QStringLiteral("Return")});
                QTest::qWait(300);
            }
            return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                            oknoPoOProgramie});
        }, 20000));
        QTest::qWait(500);
    }
    void TearDown() override
    {
        if (kalvet.state() != QProcess::NotRunning) {
            kalvet.kill();
            kalvet.waitForFinished(5000);
        }
        if (xvfb.state() != QProcess::NotRunning) {
            xvfb.terminate();
            xvfb.waitForFinished(5000);
        }
        // A killed server leaves its lock and socket behind.
        QFile blokada(QStringLiteral("/tmp/.X%1-lock").arg(ekran.mid(1)));
        if (!pidXvfb.isEmpty() && blokada.open(QIODevice::ReadOnly) && blokada.readAll().trimmed() == pidXvfb) {
            blokada.remove();
            QFile::remove(QStringLiteral("/tmp/.X11-unix/X%1").arg(ekran.mid(1)));
        }
    }
    bool xdotool(const QStringList& argumenty)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), ekran);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("xdotool"), argumenty);
        return p.waitForFinished(5000) && p.exitCode() == 0;
    }

    QTemporaryDir folder;
    QString program;
    QProcess xvfb;
    QProcess kalvet;
    QString ekran;
    QByteArray pidXvfb;
    QString roboczy;
};

TEST_F(ProgramNaEkranie, SigtermKonczyProgramJakZwykleIZapisujeUstawienia)
{
    ASSERT_NO_FATAL_FAILURE(uruchom(QStringLiteral("Kalvet ver")));
    ::kill(static_cast<pid_t>(kalvet.processId()), SIGTERM);
    ASSERT_TRUE(kalvet.waitForFinished(15000)) << "SIGTERM did not end the program";
    EXPECT_EQ(kalvet.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kalvet.exitCode(), 0);
    QFile ustawienia(roboczy + QStringLiteral("/Config.ini"));
    ASSERT_TRUE(ustawienia.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ustawienia.readAll().contains("WierszPodwojny=1"));
}

TEST_F(ProgramNaEkranie, SigtermZamykaTakzeKomunikatONieudanymStarcie)
{
    // A file that is no database: the start ends in its error message.
    ASSERT_TRUE(QDir().mkpath(folder.path() + QStringLiteral("/bin/dane")));
    QFile zly(folder.path() + QStringLiteral("/bin/dane/kv.fdb"));
    ASSERT_TRUE(zly.open(QIODevice::WriteOnly));
    zly.write(QByteArray(4096, 'x'));
    zly.close();
    ASSERT_NO_FATAL_FAILURE(uruchom(QStringLiteral("BŁĄD")));
    ::kill(static_cast<pid_t>(kalvet.processId()), SIGTERM);
    ASSERT_TRUE(kalvet.waitForFinished(15000)) << "SIGTERM left the program waiting on its message";
    EXPECT_EQ(kalvet.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kalvet.exitCode(), 0);
}

TEST_F(ProgramNaEkranie, ZnikniecieEkranuKonczyProgram)
{
    ASSERT_NO_FATAL_FAILURE(uruchom(QStringLiteral("Kalvet ver")));
    xvfb.kill();
    ASSERT_TRUE(kalvet.waitForFinished(15000)) << "the program outlived its display";
    EXPECT_EQ(kalvet.exitStatus(), QProcess::NormalExit);
}

TEST(KoniecNaSygnal, OknoGlowneZamykaSieBezPytania)
{
    QTemporaryDir roboczy;
    Srodowisko s;
    s.folderRoboczy = roboczy.path();
    UstawSrodowisko(s);
    UstawUstawienia(Ustawienia{});
    SqlListyNot() = BazowySqlListyNot();
    BazaTestowa baza;
    TDataModule1 dm(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    FalszywyUzytkownik ui;
    TfrmMain okno(dm);
    okno.show();
    QSignalSpy zamkniete(&okno, &TfrmMain::zamkniete);
    okno.zamknijBezPytania();
    EXPECT_EQ(zamkniete.count(), 1);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_TRUE(ui.komunikaty.isEmpty()) << "no exit question";
}

}  // namespace
