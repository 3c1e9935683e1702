/*
 * Checks which of three candidate lock folders FolderBlokad picks and when KorzenSilnika offers an
 * engine root beside the program. Each test builds its own tree under a temporary root and passes
 * the candidates in the order group folder, Firebird's folder, own folder. An empty result means
 * that no path is imposed and the engine keeps its own lock folder. The tests look at the disk as
 * well as at the result, because choosing the own folder also creates it.
 */
#include "app/FolderBlokad.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

class FolderBlokadTest : public ::testing::Test {
protected:
    QString sciezka(const QString& nazwa) const { return korzen.path() + u'/' + nazwa; }
    QTemporaryDir korzen;
};

}  // namespace

TEST_F(FolderBlokadTest, FolderGrupyMaPierwszenstwo)
{
    ASSERT_TRUE(QDir().mkpath(sciezka("run/kalvet")));
    ASSERT_TRUE(QDir().mkpath(sciezka("tmp/firebird")));
    EXPECT_EQ(FolderBlokad(sciezka("run/kalvet"), sciezka("tmp/firebird"), sciezka("dom/firebird")),
              sciezka("run/kalvet"));
    EXPECT_FALSE(QFileInfo::exists(sciezka("dom/firebird")));
}

TEST_F(FolderBlokadTest, AdministratorNieBierzeFolderuGrupy)
{
    ASSERT_TRUE(QDir().mkpath(sciezka("run/kalvet")));
    ASSERT_TRUE(QDir().mkpath(sciezka("tmp/firebird")));
    // The last argument, true, marks the administrator: an existing group folder then leads to the
    // own folder, which has to be created while the group's stays empty.
    EXPECT_EQ(FolderBlokad(sciezka("run/kalvet"), sciezka("tmp/firebird"), sciezka("root/firebird"), true),
              sciezka("root/firebird"));
    EXPECT_TRUE(QFileInfo(sciezka("root/firebird")).isDir());
    EXPECT_TRUE(QDir(sciezka("run/kalvet")).isEmpty()) << "nothing of root's in the group's folder";
    // Without the installation's folder nothing changes for root.
    EXPECT_EQ(FolderBlokad(sciezka("brak"), sciezka("tmp/firebird"), sciezka("root2/firebird"), true), QString());
    EXPECT_FALSE(QFileInfo::exists(sciezka("root2/firebird")));
}

TEST_F(FolderBlokadTest, BezFolderuGrupyFolderFirebirdaGdyWolnoPisac)
{
    ASSERT_TRUE(QDir().mkpath(sciezka("tmp/firebird")));
    EXPECT_EQ(FolderBlokad(sciezka("run/kalvet"), sciezka("tmp/firebird"), sciezka("dom/firebird")), QString());
    // No such folder yet: the engine makes its own.
    EXPECT_EQ(FolderBlokad(QString(), sciezka("brak"), sciezka("dom/firebird")), QString());
    // A file in the group folder's place is no folder.
    QFile plik(sciezka("plik"));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.close();
    EXPECT_EQ(FolderBlokad(sciezka("plik"), sciezka("tmp/firebird"), sciezka("dom/firebird")), QString());
}

TEST_F(FolderBlokadTest, CudzeFolderyDajaFolderWlasny)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into every folder";
    ASSERT_TRUE(QDir().mkpath(sciezka("run/kalvet")));
    ASSERT_TRUE(QDir().mkpath(sciezka("tmp/firebird")));
    // Without the write bit both folders exist but cannot be used, so existence alone must not win
    // and the choice falls through to the third candidate. Root ignores these bits, hence the skip
    // above.
    const auto tylkoOdczyt = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(sciezka("run/kalvet"), tylkoOdczyt));
    ASSERT_TRUE(QFile::setPermissions(sciezka("tmp/firebird"), tylkoOdczyt));
    EXPECT_EQ(FolderBlokad(sciezka("run/kalvet"), sciezka("tmp/firebird"), sciezka("dom/firebird")),
              sciezka("dom/firebird"));
    EXPECT_TRUE(QFileInfo(sciezka("dom/firebird")).isDir());
}

// The program folder's engine root serves only the group's lock folder.
TEST_F(FolderBlokadTest, KorzenSilnikaTylkoZFolderemGrupy)
{
    const QString program = sciezka("usr/lib/kalvet");
    ASSERT_TRUE(QDir().mkpath(program + "/firebird"));
    const QString grupowy = sciezka("run/kalvet");
    // The same call is made before and after firebird.conf appears, so the file alone turns the
    // answer from empty into the folder. The later calls keep the file and vary the lock folder or
    // the program path.
    EXPECT_EQ(KorzenSilnika(program, grupowy, grupowy), QString()) << "no firebird.conf: a folder of something else";
    QFile conf(program + "/firebird/firebird.conf");
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.close();
    EXPECT_EQ(KorzenSilnika(program, grupowy, grupowy), program + "/firebird");
    EXPECT_EQ(KorzenSilnika(program, sciezka("root/firebird"), grupowy), QString()) << "root's own lock folder";
    EXPECT_EQ(KorzenSilnika(program, QString(), grupowy), QString()) << "Firebird's own lock folder";
    EXPECT_EQ(KorzenSilnika(sciezka("build/bin"), grupowy, grupowy), QString()) << "a build has none";
}
