#include "BazaTestowa.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// The helper run with the folder bound read-only over itself, in a mount
// namespace of its own (gone with the process); its output.
QString uruchomTylkoOdczyt(const QString& folder, const QString& baza, const QString& polecenie, bool* udane)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("unshare", {"-m", "--propagation", "private", "sh", "-ec",
                        "mount --bind \"$1\" \"$1\"\nmount -o remount,bind,ro \"$1\"\n"
                        "touch \"$1/proba\" 2>/dev/null && exit 3\nexec \"$2\" \"$1\" \"$3\" \"$4\"",
                        "sh", folder, KALVET_TYLKO_ODCZYT, baza, polecenie});
    *udane = p.waitForStarted(10000) && p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit &&
             p.exitCode() == 0;
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(5000);
    }
    return QString::fromUtf8(p.readAll());
}

QString linia(const QString& wyjscie, const QString& poczatek)
{
    for (const QString& l : wyjscie.split(u'\n'))
        if (l.startsWith(poczatek))
            return l.mid(poczatek.size()).trimmed();
    return "(none) " + wyjscie;
}

struct Polecenie {
    const char* nazwa;
    // What the user is told: nothing, or a message beginning so.
    const char* komunikat;
};

class TylkoOdczyt : public ::testing::TestWithParam<Polecenie> {};

}  // namespace

// The work and program folder read-only: each command that writes there
// tells the user in Polish or stays silent, and the program goes on.
TEST_P(TylkoOdczyt, KomunikatPoPolskuAlboCiszaNigdyAwaria)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a read-only bind mount needs root";
    QTemporaryDir folder;
    BazaTestowa baza;
    QDir(folder.path()).mkpath("Wydruki");
    for (const char* szablon : {"szablonnota.rtf", "szablonrejestr.rtf"})
        QFile::copy(QStringLiteral(KALVET_SZABLONY_WYDRUKOW "/") + szablon, folder.path() + "/" + szablon);
    {
        QFile konf(folder.path() + "/Config.ini");
        ASSERT_TRUE(konf.open(QIODevice::WriteOnly));
        konf.write("[Kalvet]\r\nIDFirma=1\r\n");
    }
    bool udane = false;
    const QString w = uruchomTylkoOdczyt(folder.path(), baza.plik(), GetParam().nazwa, &udane);
    if (!udane && w.contains("unshare: "))
        GTEST_SKIP() << "no private mount namespace here: " << w.toStdString();
    ASSERT_TRUE(udane) << w.toStdString();
    const QString komunikaty = linia(w, "komunikaty:");
    if (QString(GetParam().komunikat).isEmpty())
        EXPECT_EQ(komunikaty, "") << w.toStdString();
    else
        EXPECT_TRUE(komunikaty.startsWith(GetParam().komunikat)) << w.toStdString();
    EXPECT_EQ(linia(w, "otwarte:"), "") << w.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Polecenia, TylkoOdczyt,
                         ::testing::Values(Polecenie{"ustawienia", ""}, Polecenie{"lista", "Nie można zapisać pliku"},
                                           Polecenie{"komunikaty", ""}, Polecenie{"wydruk", "Nie można zapisać wydruku: w folderze "}),
                         [](const auto& info) { return std::string(info.param.nazwa); });
