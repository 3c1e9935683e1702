/*
 * Checks the moment when the restored file takes the place of the live database: others are kept
 * out, a failed swap leaves the old database in use, and a database behind a link stays behind it.
 * Every test starts from an archive of one note and a database of two, so the notes found
 * afterwards tell which file is in use. The tests step into the swap through ui.przyZajetosci,
 * called with true as the program becomes busy and with false as it stops. They let go of dm
 * before checking access from outside or reading the file directly.
 */
#include "ArchiwumTestowe.h"

#include "data/FbBlad.h"

#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder in which nothing can be renamed, for as long as it lives:
// immutable for root (who passes every permission check), read-only for
// anyone else.
class ZablokowanyFolder {
public:
    explicit ZablokowanyFolder(const QString& folder) : folder_(folder) { ustaw(true); }
    ~ZablokowanyFolder() { zwolnij(); }
    // May be called more than once: the flag makes the later calls, the destructor's among them,
    // do nothing.
    void zwolnij()
    {
        if (zablokowany_)
            ustaw(false);
    }

private:
    void ustaw(bool tak)
    {
        // Mode 0555 still lets files in the folder be opened, but no entry can be added, renamed
        // or removed. Unlocking gives 0777, whatever the mode was before.
        if (::geteuid() == 0)
            QProcess::execute(QStringLiteral("chattr"), {tak ? "+i" : "-i", folder_});
        else
            ::chmod(QFile::encodeName(folder_).constData(), tak ? 0555 : 0777);
        zablokowany_ = tak;
    }
    QString folder_;
    bool zablokowany_ = false;
};

class ZamianaBazy : public Archiwum, public ::testing::WithParamInterface<Trasa> {
protected:
    // A skip in SetUp keeps the test body from running, so the tests need no check of their own.
    void SetUp() override
    {
        Archiwum::SetUp();
        if (GetParam() == Trasa::Serwer && !BazaTestowa::jestSerwer())
            GTEST_SKIP() << "no Firebird server in this run";
    }
    // An archive of one note, then a second note the restore takes away.
    QString przygotuj()
    {
        otworzDm(GetParam());
        wypelnij(QStringLiteral("przed archiwum"));
        const QString plik = roboczy.path() + "/archiwum.gbk_kv";
        ui.plikiDialogow << plik;
        archiwum().Archiwizuj();
        dodajNote(QStringLiteral("po archiwum"));
        // The messages and events of the preparation are dropped, so the tests can compare whole
        // lists from the restore alone.
        ui.komunikaty.clear();
        zdarzenia.clear();
        return plik;
    }
    void dearchiwizuj(const QString& plik)
    {
        ui.odpowiedzi << kIdTak;
        ui.plikiDialogow << plik;
        Bezpiecznie([&] { archiwum().Dearchiwizuj(); });
    }
    // Another workstation comes in through the server; this process's own
    // engine is tried as well.
    QStringList sprobujWejsc() const
    {
        QStringList nazwy{baza.plik()};
        if (BazaTestowa::jestSerwer())
            nazwy << baza.przezSerwer();
        // One line for each name tried: the name with ": polaczone", or the name with the error
        // text, in which the tests look for "shutdown".
        QStringList wyniki;
        for (const QString& nazwa : nazwy) {
            FbPolaczenie drugie;
            try {
                drugie.otworz(nazwa, BazaTestowa::uzytkownik(), BazaTestowa::haslo());
                wyniki << nazwa + ": polaczone";
            } catch (const BladBazy& b) {
                wyniki << nazwa + ": " + b.tekst();
            }
        }
        return wyniki;
    }
};

}  // namespace

TEST_P(ZamianaBazy, NiktNieWchodziDoBazyWTrakcieZamiany)
{
    const QString plik = przygotuj();
    QStringList proby;
    ui.przyZajetosci = [&](bool tak) {
        if (tak)
            proby << sprobujWejsc();
    };
    dearchiwizuj(plik);
    // The hook refers to locals of this test, while ui belongs to the fixture and outlives them.
    ui.przyZajetosci = nullptr;
    EXPECT_EQ(ui.teksty(), QStringList({kPytanie, "Dearchiwizacja zakończona !"}));
    ASSERT_FALSE(proby.isEmpty()) << "the swap ran";
    for (const QString& p : proby)
        EXPECT_TRUE(p.contains("shutdown")) << p.toStdString();
    EXPECT_EQ(tresciNot(), QStringList({"przed archiwum"}));
    // Open to everyone again once this program lets go of it.
    dm.reset();
    for (const QString& p : sprobujWejsc())
        EXPECT_TRUE(p.endsWith(": polaczone")) << p.toStdString();
}

TEST_P(ZamianaBazy, NieudanaZamianaMowiOTymIZostawiaBaze)
{
    const QString plik = przygotuj();
    std::unique_ptr<ZablokowanyFolder> blokada;
    // The folder is locked only while the program is busy, so the archive is restored normally and
    // just the swap fails. Unlocking at the end lets files there be removed again.
    ui.przyZajetosci = [&](bool tak) {
        if (tak)
            blokada = std::make_unique<ZablokowanyFolder>(baza.folder());
        else if (blokada)
            blokada->zwolnij();
    };
    dearchiwizuj(plik);
    ui.przyZajetosci = nullptr;
    // Unlocks the folder even if the busy state never ended; a folder still locked could not be
    // cleaned up.
    blokada.reset();
    ASSERT_EQ(ui.teksty().size(), 2) << ui.teksty().join('\n').toStdString();
    const QStringList linie = ui.teksty()[1].split("\r\n");
    EXPECT_EQ(linie[0], kNiepowodzenie);
    ASSERT_EQ(linie.size(), 2) << "the reason on a line of its own";
    EXPECT_FALSE(linie[1].isEmpty());
    EXPECT_TRUE(dm->IBDatabase1.otwarte());
    EXPECT_EQ(tresciNot(), QStringList({"przed archiwum", "po archiwum"})) << "the old database stays in use";
    EXPECT_FALSE(QFileInfo::exists(tymczasowa()));
    dm.reset();
    for (const QString& p : sprobujWejsc())
        EXPECT_TRUE(p.endsWith(": polaczone")) << p.toStdString() << ": back online";
}

TEST_P(ZamianaBazy, BazaZaDowiazaniemZostajeZaDowiazaniem)
{
    // QTemporaryDir creates a folder for its owner alone; it is opened to all so that a server
    // running as another user can reach the database.
    QTemporaryDir inny;
    ::chmod(QFile::encodeName(inny.path()).constData(), 0777);
    const QString prawdziwa = inny.path() + "/prawdziwa.fdb";
    // The file is moved before przygotuj opens the first connection, so the program knows the
    // database only by the link's name.
    ASSERT_TRUE(QFile::rename(baza.plik(), prawdziwa));
    ASSERT_TRUE(QFile::link(prawdziwa, baza.plik()));
    const QString plik = przygotuj();

    dearchiwizuj(plik);
    EXPECT_EQ(ui.teksty(), QStringList({kPytanie, "Dearchiwizacja zakończona !"}));
    EXPECT_EQ(tresciNot(), QStringList({"przed archiwum"}));
    const QFileInfo dowiazanie(baza.plik());
    EXPECT_TRUE(dowiazanie.isSymLink());
    // Renaming the restored file onto the link's own name would replace the link and leave the old
    // data in the real file.
    EXPECT_EQ(dowiazanie.symLinkTarget(), prawdziwa);
    // No temporary or old copy may remain beside the real file.
    EXPECT_EQ(QDir(inny.path()).entryList(QDir::Files), QStringList({"prawdziwa.fdb"}));
    EXPECT_FALSE(QFileInfo::exists(tymczasowa()));
    dm.reset();
    // Read by its real name, past the link, to show that the restored data arrived there.
    const QString wynik = notyWBazie(prawdziwa);
    // The word boundary keeps a count such as 10 or 12 from passing as 1.
    EXPECT_TRUE(wynik.contains(QRegularExpression("ILE\\s+1\\b")) && wynik.contains("przed archiwum"))
        << wynik.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Trasy, ZamianaBazy, ::testing::Values(Trasa::Wbudowana, Trasa::Serwer),
                         [](const auto& info) { return info.param == Trasa::Serwer ? "Serwer" : "Wbudowana"; });
