#include "BazaTestowa.h"

#include "data/DM.h"
#include "data/FbSerwis.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// Runs the script in a mount namespace of its own (the tmpfs it mounts is
// gone with it, whatever happens); its output, or why it could not run.
QString wPrzestrzeniMontowania(const QString& skrypt, const QStringList& argumenty, bool* udane)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("unshare"), QStringList{"-m", "--propagation", "private", "sh", "-ec", skrypt, "sh"}
                                           + argumenty);
    *udane = p.waitForStarted(10000) && p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit &&
             p.exitCode() == 0;
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(5000);
    }
    return QString::fromUtf8(p.readAll());
}

QString niedostepne()
{
    if (::geteuid() != 0)
        return QStringLiteral("mounting a tmpfs needs root");
    bool udane = false;
    const QString w = wPrzestrzeniMontowania("mount -t tmpfs -o size=64k tmpfs \"$1\"", {"/mnt"}, &udane);
    return udane ? QString() : QStringLiteral("no private mount namespace here: ") + w;
}

class PelnyDysk : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString brak = niedostepne();
        if (!brak.isEmpty())
            GTEST_SKIP() << brak.toStdString();
        TDataModule1 dm(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        DodajFirme(dm, "Dane bieżące");
    }
    QString linia(const QString& wyjscie, const QString& poczatek)
    {
        for (const QString& l : wyjscie.split(u'\n'))
            if (l.startsWith(poczatek))
                return l.mid(poczatek.size()).trimmed();
        return "(none) " + wyjscie;
    }
    BazaTestowa baza;
    QTemporaryDir punkt;
};

}  // namespace

// The archive's disk fills: the failure is the last word the user sees
// (after the information every archive run ends with), no file lies under
// the archive's name, and the database in use opens as it was.
TEST_F(PelnyDysk, ArchiwizacjaNaPelnyDysk)
{
    bool udane = false;
    const QString w = wPrzestrzeniMontowania("mount -t tmpfs -o size=8k tmpfs \"$1\"\n"
                                             "exec \"$2\" archiwizacja \"$3\" \"$1/kopia.fbk\"",
                                             {punkt.path(), KALVET_PELNY_DYSK, baza.folder()}, &udane);
    ASSERT_TRUE(udane) << w.toStdString();
    const QString ostatni = linia(w, "ostatni:");
    EXPECT_FALSE(ostatni.isEmpty() || ostatni.contains("zakończona !")) << w.toStdString();
    EXPECT_EQ(linia(w, "archiwum:"), "brak") << w.toStdString();
    EXPECT_EQ(linia(w, "firmy:"), "Dane bieżące") << w.toStdString();
}

// The data folder fills during a restore: the restored file never takes
// the database's place, the user is told, and the database opens as it
// was at the next start.
TEST_F(PelnyDysk, DearchiwizacjaNaPelnyDysk)
{
    const QString archiwum = baza.folder() + "/kopia.fbk";
    {
        FbSerwis serwis;
        serwis.polacz("service_mgr", BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        serwis.archiwizuj(baza.plik(), archiwum, {});
        serwis.rozlacz();
    }
    {
        TDataModule1 dm(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        DodajFirme(dm, "Po archiwum");
    }
    const qint64 rozmiar = QFileInfo(baza.plik()).size();
    bool udane = false;
    // Room for the database and a little more, not for a second copy.
    const QString w = wPrzestrzeniMontowania(
        "mount -t tmpfs -o size=" + QString::number(rozmiar / 1024 + 256) + "k tmpfs \"$1\"\n"
        "cp \"$3/kv.fdb\" \"$1/kv.fdb\"\n"
        "exec \"$2\" dearchiwizacja \"$1\" \"$4\"",
        {punkt.path(), KALVET_PELNY_DYSK, baza.folder(), archiwum}, &udane);
    ASSERT_TRUE(udane) << w.toStdString();
    const QString komunikaty = linia(w, "komunikaty:");
    EXPECT_FALSE(komunikaty.contains("Dearchiwizacja zakończona !")) << komunikaty.toStdString();
    EXPECT_TRUE(komunikaty.contains("Dearchiwizacja zakończona niepowodzeniem!")) << komunikaty.toStdString();
    EXPECT_EQ(linia(w, "firmy:"), "Dane bieżące|Po archiwum") << w.toStdString();
}
