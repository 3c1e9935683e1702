#include "BazaTestowa.h"
#include "Czekaj.h"
#include "FalszywyUzytkownik.h"

#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "notes/Main.h"
#include "notes/SqlListyNot.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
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
        xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                            QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                            QStringLiteral("tcp")});
        ASSERT_TRUE(xvfb.waitForStarted(10000));
        // The whole number, then a display that answers.
        ASSERT_TRUE(czekaj([&] { return xvfb.canReadLine() || (xvfb.waitForReadyRead(50) && xvfb.canReadLine()); },
                           15000));
        ekran = QStringLiteral(":") + QString::fromLatin1(xvfb.readLine()).trimmed();
        ASSERT_TRUE(czekaj([&] { return xdotool({QStringLiteral("getdisplaygeometry")}); }, 15000))
            << ekran.toStdString();

        program = folder.path() + QStringLiteral("/bin/Kalvet");
        ASSERT_TRUE(QDir().mkpath(folder.path() + QStringLiteral("/bin")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KALVET_PROGRAM), program));
        ASSERT_TRUE(QFile::copy(BazaTestowa::szablon(), folder.path() + QStringLiteral("/bin/kv")));
        roboczy = folder.path() + QStringLiteral("/praca");
    }
    // Starts the program and closes its About window with Enter; then the
    // window of this title shows.
    void uruchom(const QString& oknoPoOProgramie)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("DISPLAY"), ekran);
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
                                                 QStringLiteral("--name"), QStringLiteral("O programie")}); }, 20000));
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
