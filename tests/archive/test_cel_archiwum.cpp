/*
 * Checks that archiving refuses a target that is, or leads to, a Firebird database, and that an
 * ordinary file is still overwritten. The single test runs once for each Trasa value. It notes the
 * state of the live database and of a second one, offers six targets through the scripted file
 * dialog, then compares both databases with what was noted. The closing part reuses the same
 * fixture, so it also shows that the refusals leave archiving in working order.
 */
#include "ArchiwumTestowe.h"

#include "archive/OstatnieArchiwum.h"

#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kOdmowa = QStringLiteral("Archiwum nie może zastąpić pliku bazy danych.");

// stat follows symbolic links, so a link gives the inode of the file it leads to; 0 stands for a
// failed lookup.
ino_t inode(const QString& plik)
{
    struct stat st {};
    return ::stat(QFile::encodeName(plik).constData(), &st) == 0 ? st.st_ino : 0;
}

class CelArchiwum : public Archiwum, public ::testing::WithParamInterface<Trasa> {};

}  // namespace

// An archive written over the live database, its temporary restore file or
// any other Firebird database would destroy it: refused before the service
// runs, whichever way the name reaches the file.
TEST_P(CelArchiwum, PlikBazyDanychNieJestCelemArchiwum)
{
    if (GetParam() == Trasa::Serwer && !BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    otworzDm(GetParam());
    wypelnij(QStringLiteral("zostaje w bazie"));
    // A file renamed over the database would keep its name but bring another inode, which
    // comparing paths could not show.
    const ino_t bazaPrzed = inode(baza.plik());

    // Another database of Firebird, and names that lead to the live one.
    const QString inna = roboczy.path() + "/inna.fdb";
    ASSERT_TRUE(QFile::copy(BazaTestowa::szablon(), inna));
    const QByteArray innaPrzed = zawartosc(inna);
    const QString dowiazanie = roboczy.path() + "/dowiazanie.gbk_kv";
    ASSERT_TRUE(QFile::link(baza.plik(), dowiazanie));
    const QString twarde = roboczy.path() + "/twarde.gbk_kv";
    // A hard link has no target to resolve: only the inode tells that it is the live file. Both
    // folders must lie on one file system, or link fails here.
    ASSERT_EQ(::link(QFile::encodeName(baza.plik()).constData(), QFile::encodeName(twarde).constData()), 0);
    // For a working folder /tmp/abc this gives /tmp/abc/../abc/dowiazanie.gbk_kv.
    const QString okrezna = roboczy.path() + "/../" + QFileInfo(roboczy.path()).fileName() + "/dowiazanie.gbk_kv";

    const struct {
        const char* nazwa;
        QString plik;
    } przypadki[] = {
        {"the database itself", baza.plik()},
        {"a link to the database", dowiazanie},
        {"a roundabout path to that link", okrezna},
        {"a hard link to the database", twarde},
        {"the temporary restore file, not there yet", tymczasowa()},
        {"another Firebird database", inna},
    };
    for (const auto& p : przypadki) {
        ui.komunikaty.clear();
        ui.plikiDialogow << p.plik;
        Bezpiecznie([&] { archiwum().Archiwizuj(QDate(2026, 3, 5)); });
        ASSERT_EQ(ui.komunikaty.size(), 1) << p.nazwa << ": " << ui.teksty().join('\n').toStdString();
        EXPECT_EQ(ui.komunikaty[0].flagi, kFlagiBlad) << p.nazwa;
        EXPECT_TRUE(ui.teksty()[0].startsWith(kOdmowa + "\r\n")) << p.nazwa << ": " << ui.teksty()[0].toStdString();
        EXPECT_TRUE(dziennik.zdarzenia.isEmpty()) << p.nazwa << ": the service never ran";
        EXPECT_TRUE(zdarzenia.isEmpty()) << p.nazwa << ": the connection stayed open";
        EXPECT_FALSE(QFileInfo::exists(tymczasowa())) << p.nazwa;
    }
    EXPECT_EQ(tresciNot(), QStringList({"zostaje w bazie"}));
    EXPECT_EQ(inode(baza.plik()), bazaPrzed) << "the database file was never replaced";
    EXPECT_EQ(zawartosc(inna), innaPrzed);
    EXPECT_TRUE(QFileInfo(dowiazanie).isSymLink());
    EXPECT_FALSE(OstatnieArchiwum().isValid());

    // An earlier archive, or any other file, is still replaced as asked.
    const QString stare = roboczy.path() + "/stare.gbk_kv";
    // The old content is 14 bytes, so a size above 1000 below can only come from the new archive.
    ASSERT_TRUE(zapisz(stare, "stare archiwum"));
    ui.komunikaty.clear();
    ui.plikiDialogow << stare;
    archiwum().Archiwizuj(QDate(2026, 3, 5));
    EXPECT_EQ(ui.teksty(), QStringList({"Archiwizacja zakończona !"}));
    EXPECT_GT(QFileInfo(stare).size(), 1000);
    EXPECT_EQ(OstatnieArchiwum(), QDate(2026, 3, 5));
}

INSTANTIATE_TEST_SUITE_P(Trasy, CelArchiwum, ::testing::Values(Trasa::Wbudowana, Trasa::Serwer),
                         [](const auto& info) { return info.param == Trasa::Serwer ? "Serwer" : "Wbudowana"; });
