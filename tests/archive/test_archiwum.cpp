/*
 * Archives and restores a real Firebird database from end to end, through the embedded engine and,
 * where one is running, through the server. Each fixture test opens dm, queues the dialog answers,
 * runs the operation and checks messages, log, callbacks and files. Results are often confirmed
 * from outside with isql or gbak, after dm has been released where the file is opened directly.
 * The failure cases check that the earlier data, archive and recorded date survive, and that no
 * temporary file is left.
 */
#include "ArchiwumTestowe.h"

#include "archive/OstatnieArchiwum.h"
#include "data/TrasaUslug.h"
#include "data/FbBlad.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

TEST(TrasaUslug, TaSamaDrogaCoPolaczenie)
{
    struct Przypadek {
        QString baza, protokol, menedzer, sciezka;
        bool serwer;
    };
    // An empty protocol means the local service manager. A TCP protocol puts a host before it: the
    // one named in the database path, or localhost when the path names none. The host is then cut
    // from the path. In the last case the colon follows a drive letter, so the path stays whole.
    const Przypadek przypadki[] = {
        {"/dane/kv.fdb", "", "service_mgr", "/dane/kv.fdb", false},
        {"/dane/kv.fdb", "TCPv4", "localhost:service_mgr", "/dane/kv.fdb", true},
        {"127.0.0.1:/srv/dane/kv.fdb", "TCPv4", "127.0.0.1:service_mgr", "/srv/dane/kv.fdb", true},
        {"C:\\Dane\\kv.fdb", "", "service_mgr", "C:\\Dane\\kv.fdb", false},
    };
    for (const auto& p : przypadki) {
        const TrasaUslug t = TrasaDlaBazy(p.baza, p.protokol);
        EXPECT_EQ(t.menedzer, p.menedzer) << p.baza.toStdString();
        EXPECT_EQ(t.baza, p.sciezka) << p.baza.toStdString();
        EXPECT_EQ(t.przezSerwer, p.serwer) << p.baza.toStdString();
    }
}

TEST_F(Archiwum, ArchiwumIDearchiwizacjaPrzezSilnikWbudowany)
{
    otworzDm(baza.plik());
    EXPECT_EQ(TrasaPolaczenia(dm->IBDatabase1).menedzer, "service_mgr");
    wypelnij(QStringLiteral("Treść ąę archiwalna"));
    const QString plik = baza.folder() + "/ArchiwumKalvet_05_03_2026.gbk_kv";

    ui.plikiDialogow << plik;
    // The date is passed in, so the proposed name and the recorded date do not depend on the day
    // of the run: 5 March 2026 gives 05_03_2026.
    archiwum().Archiwizuj(QDate(2026, 3, 5));
    ASSERT_EQ(ui.dialogiPlikow.size(), 1);
    EXPECT_EQ(ui.dialogiPlikow[0], QStringList({"zapis", " Zapisz plik - archiwum danych", "Plik archiwum|*.gbk_kv",
                                                "gbk_kv", "ArchiwumKalvet_05_03_2026"}));
    EXPECT_EQ(ui.teksty(), QStringList({"Archiwizacja zakończona !"}));
    EXPECT_GT(dziennik.linie.size(), 5);
    EXPECT_TRUE(dziennik.linie.join('\n').contains("NOTA")) << dziennik.linie.join('\n').toStdString();
    EXPECT_EQ(dziennik.zdarzenia, QStringList({"pokaz", "linia", "ukryj"}));
    // Exactly one closing and one reopening, with the list of notes loaded only after the
    // connection is back.
    EXPECT_EQ(zdarzenia, QStringList({"wyrejestruj", "zarejestruj", "WczytajListeNot"}));
    EXPECT_TRUE(QFileInfo(plik).size() > 0);
    EXPECT_EQ(QDir(baza.folder()).entryList({"*.tmp"}), QStringList());
    EXPECT_EQ(OstatnieArchiwum(), QDate(2026, 3, 5));

    // A change after the archive goes with the restore.
    dodajNote(QStringLiteral("po archiwum"));
    // Taken before the restore, because the file at this path is replaced by it.
    const QFileDevice::Permissions prawa = QFile::permissions(baza.plik());
    ui.komunikaty.clear();
    zdarzenia.clear();
    const int liniiPrzed = dziennik.linie.size();
    // The question comes before the file dialog, so both an answer and a path have to be waiting.
    ui.odpowiedzi << kIdTak;
    ui.plikiDialogow << plik;
    archiwum().Dearchiwizuj();
    // The dialog records were not cleared, so the restore's dialog is the second entry. Unlike the
    // save dialog it proposes no file name.
    EXPECT_EQ(ui.dialogiPlikow[1],
              QStringList({"odczyt", " Otwórz plik - archiwum danych", "Plik archiwum|*.gbk_kv", "gbk_kv"}));
    EXPECT_EQ(ui.teksty(), QStringList({kPytanie, "Dearchiwizacja zakończona !"}));
    EXPECT_EQ(ui.komunikaty[0].flagi, kFlagiPytanieNie);
    EXPECT_GT(dziennik.linie.size(), liniiPrzed + 5) << "the log keeps the earlier run's lines and adds the new ones";
    EXPECT_EQ(zdarzenia, QStringList({"wyrejestruj", "zarejestruj", "WczytajListeNot"}));
    EXPECT_FALSE(QFileInfo::exists(tymczasowa()));
    EXPECT_EQ(QFile::permissions(baza.plik()), prawa) << "the new file keeps the mode of the one it replaced";

    {
        // The query uses dm's transaction, so it lives in its own block and is gone before dm is
        // reset.
        FbZapytanie q(dm->IBTransaction1, "select count(*) from NOTA");
        q.otworz();
        ASSERT_TRUE(q.nastepny());
        EXPECT_EQ(q.calkowita(0), 1) << "the connection is open again, on the restored data";
        q.zamknij();
    }
    dm.reset();
    const QString wynik = notyWBazie(baza.plik());
    // The word boundary keeps a count such as 10 from passing as 1.
    EXPECT_TRUE(wynik.contains(QRegularExpression("ILE\\s+1\\b"))) << wynik.toStdString();
    EXPECT_TRUE(wynik.contains("Treść ąę archiwalna")) << wynik.toStdString();
    EXPECT_FALSE(wynik.contains("po archiwum")) << wynik.toStdString();
}

TEST_F(Archiwum, ArchiwumNieJestCzytelneDlaWiekszejLiczbyOsob)
{
    otworzDm(baza.plik());
    wypelnij(QStringLiteral("poufne"));
    using P = QFileDevice;
    // On Unix, Qt reports the owner's rights a second time as the current user's when that user
    // owns the file. Both sets are needed for an exact comparison.
    const P::Permissions wlasciciel = P::ReadOwner | P::WriteOwner | P::ReadUser | P::WriteUser;
    const P::Permissions grupa = wlasciciel | P::ReadGroup | P::WriteGroup;
    // Whatever the umask, the archive follows the database.
    const mode_t dawna = ::umask(022);
    // Under a umask of 022 a file created with the usual 0666 would end up as 0644. The two modes
    // tried here are 0600 and 0660, so neither can come out right by default.
    for (const P::Permissions prawa : {wlasciciel, grupa}) {
        ASSERT_TRUE(QFile::setPermissions(baza.plik(), prawa));
        const QString plik = baza.folder() + QStringLiteral("/Archiwum_%1.gbk_kv").arg(int(prawa));
        ui.plikiDialogow << plik;
        archiwum().Archiwizuj(QDate(2026, 3, 5));
        ASSERT_GT(QFileInfo(plik).size(), 0);
        EXPECT_EQ(QFile::permissions(plik), prawa) << std::oct << int(QFile::permissions(plik));
    }
    ::umask(dawna);
    EXPECT_EQ(QDir(baza.folder()).entryList({"*.tmp"}), QStringList());
}

TEST_F(Archiwum, RezygnacjaNicNieZmienia)
{
    otworzDm(baza.plik());
    wypelnij(QStringLiteral("zostaje"));
    struct Przypadek {
        const char* nazwa;
        bool odtworzenie;
        QList<int> odpowiedzi;
        int dialogow;
    };
    // No file is queued for any case, so a dialog that opens counts as cancelled. No stops the
    // restore before its dialog, hence 0; Yes leads on to the dialog, hence 1.
    const Przypadek przypadki[] = {
        {"save dialog cancelled", false, {}, 1},
        {"No to the restore question", true, {kIdNie}, 0},
        {"open dialog cancelled", true, {kIdTak}, 1},
    };
    for (const auto& p : przypadki) {
        ui.komunikaty.clear();
        ui.dialogiPlikow.clear();
        // Assigned, not appended, so no answer is carried over from the previous case.
        ui.odpowiedzi = p.odpowiedzi;
        if (p.odtworzenie)
            archiwum().Dearchiwizuj();
        else
            archiwum().Archiwizuj();
        EXPECT_EQ(ui.dialogiPlikow.size(), p.dialogow) << p.nazwa;
        EXPECT_EQ(ui.komunikaty.size(), p.odtworzenie ? 1 : 0) << p.nazwa;
        // The log and the callback events are not cleared between cases, so one stray entry would
        // fail every later case too.
        EXPECT_TRUE(dziennik.zdarzenia.isEmpty()) << p.nazwa;
        EXPECT_TRUE(zdarzenia.isEmpty()) << p.nazwa;
        EXPECT_TRUE(dm->IBDatabase1.otwarte()) << p.nazwa;
    }
    EXPECT_FALSE(OstatnieArchiwum().isValid());
}

TEST_F(Archiwum, PlikKtoryNieJestArchiwumZostawiaBazeIUsuwaPozostalosc)
{
    otworzDm(baza.plik());
    wypelnij(QStringLiteral("bez zmian"));
    // A leftover of an earlier failed restore, and a file that is no archive.
    QFile stara(tymczasowa());
    ASSERT_TRUE(stara.open(QIODevice::WriteOnly));
    stara.write("stary plik po nieudanej dearchiwizacji");
    stara.close();
    const QString zly = baza.folder() + "/zly.gbk_kv";
    QFile f(zly);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("to nie jest archiwum");
    f.close();

    ui.odpowiedzi << kIdTak;
    ui.plikiDialogow << zly;
    Bezpiecznie([&] { archiwum().Dearchiwizuj(); });
    // The question, the notice of failure and the error from the service, in this order.
    ASSERT_EQ(ui.teksty().size(), 3) << ui.teksty().join('\n').toStdString();
    EXPECT_EQ(ui.teksty()[1], "Dearchiwizacja zakończona niepowodzeniem!");
    EXPECT_EQ(ui.komunikaty[2].flagi, kFlagiBlad) << "the service's own error comes last";
    EXPECT_EQ(dziennik.zdarzenia.first(), "pokaz");
    EXPECT_EQ(dziennik.zdarzenia.last(), "ukryj");
    // Neither callback ran, so the failure came before any attempt to swap the files, and the
    // working database was left alone.
    EXPECT_TRUE(zdarzenia.isEmpty()) << "the connection was never closed";
    EXPECT_FALSE(QFileInfo::exists(tymczasowa()));
    EXPECT_TRUE(dm->IBDatabase1.otwarte());
    dm.reset();
    const QString wynik = notyWBazie(baza.plik());
    EXPECT_TRUE(wynik.contains(QRegularExpression("ILE\\s+1\\b")) && wynik.contains("bez zmian")) << wynik.toStdString();
}

TEST_F(Archiwum, NieudaneArchiwumNieNiszczyWczesniejszego)
{
    otworzDm(baza.plik());
    const QString plik = roboczy.path() + "/ArchiwumKalvet.gbk_kv";
    QFile wczesniejsze(plik);
    ASSERT_TRUE(wczesniejsze.open(QIODevice::WriteOnly));
    wczesniejsze.write("wcześniejsze archiwum");
    wczesniejsze.close();
    // The database is damaged between the choice and the run.
    archiwumPo = [&] {
        // Called from the callback that precedes the backup. The database shrinks to a few bytes
        // of text, which the service cannot open, although the program had been connected to it
        // normally.
        QFile f(baza.plik());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write("zepsuta");
    };
    ui.plikiDialogow << plik;
    Bezpiecznie([&] { archiwum().Archiwizuj(); });
    ASSERT_EQ(ui.teksty().size(), 2) << ui.teksty().join('\n').toStdString();
    EXPECT_EQ(ui.teksty()[0], "Archiwizacja zakończona !");
    EXPECT_EQ(ui.komunikaty[1].flagi, kFlagiBlad) << "the service's error after the information";
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The old archive must be untouched byte for byte even though the user chose its name for the
    // new one.
    EXPECT_EQ(f.readAll(), QByteArray("wcześniejsze archiwum"));
    EXPECT_EQ(QDir(roboczy.path()).entryList({"*.tmp"}), QStringList());
    EXPECT_FALSE(OstatnieArchiwum().isValid()) << "a failed run is no archive";
}

TEST_F(Archiwum, DataArchiwumZapisanaGdyZawiodloTylkoPonownePolaczenie)
{
    otworzDm(baza.plik());
    wypelnij(QStringLiteral("w archiwum"));
    const QString plik = roboczy.path() + "/ArchiwumKalvet.gbk_kv";
    const QString odlozona = baza.folder() + "/odlozona.fdb";
    // The database goes away once the archive is written: only the
    // reconnection fails.
    ui.przyKomunikacie = [&](const QString& tekst) {
        // The message marks the moment when the archive is already written and the database is not
        // yet reopened. Moving the file away right then separates the two steps.
        if (tekst == "Archiwizacja zakończona !")
            QFile::rename(baza.plik(), odlozona);
    };
    ui.plikiDialogow << plik;
    Bezpiecznie([&] { archiwum().Archiwizuj(QDate(2026, 3, 5)); });
    // The hook refers to local variables of this test, while ui is a fixture member and outlives
    // them, so it is removed as soon as the run is over.
    ui.przyKomunikacie = nullptr;
    ASSERT_EQ(ui.teksty().size(), 2) << ui.teksty().join('\n').toStdString();
    EXPECT_EQ(ui.komunikaty[1].flagi, kFlagiBlad) << "the failed reconnection is shown";
    EXPECT_FALSE(dm->IBDatabase1.otwarte());
    EXPECT_EQ(OstatnieArchiwum(), QDate(2026, 3, 5)) << "the archive is complete";

    // Puts the database back at its usual path before the fixture is torn down.
    ASSERT_TRUE(QFile::rename(odlozona, baza.plik()));
    dm.reset();
    const QString nowa = baza.folder() + "/z_archiwum.fdb";
    // Building a new database from the archive with gbak proves it complete without relying on the
    // program's own restore.
    ASSERT_TRUE(gbak({"-c", plik, nowa}));
    EXPECT_TRUE(notyWBazie(nowa).contains("w archiwum"));
}

TEST_F(Archiwum, ZgodnoscZGbak)
{
    otworzDm(baza.plik());
    wypelnij(QStringLiteral("z gbak"));
    // gbak's archive restores in the program...
    const QString zGbak = baza.folder() + "/gbak.gbk_kv";
    // The program lets go of the file while gbak reads it, and connects again afterwards.
    dm->zamknij();
    ASSERT_TRUE(gbak({"-b", baza.plik(), zGbak}));
    dm->otworz();
    // Added after gbak's backup, so a restore that really took place must remove it. The count of
    // 1 at the end confirms that.
    dodajNote(QStringLiteral("zniknie"));
    ui.odpowiedzi << kIdTak;
    ui.plikiDialogow << zGbak;
    archiwum().Dearchiwizuj();
    EXPECT_EQ(ui.teksty(), QStringList({kPytanie, "Dearchiwizacja zakończona !"}));

    // ...and the program's archive restores with gbak.
    const QString zKalvet = baza.folder() + "/kalvet.gbk_kv";
    ui.plikiDialogow << zKalvet;
    archiwum().Archiwizuj();
    dm.reset();
    const QString nowa = baza.folder() + "/z_gbak.fdb";
    ASSERT_TRUE(gbak({"-c", zKalvet, nowa}));
    const QString wynik = notyWBazie(nowa);
    // This one check covers both directions, since the program's archive was made from data
    // restored out of gbak's.
    EXPECT_TRUE(wynik.contains(QRegularExpression("ILE\\s+1\\b")) && wynik.contains("z gbak")) << wynik.toStdString();
}

TEST_F(Archiwum, PrzezSerwerZPlikiemWFolderzeUzytkownika)
{
    if (!BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    {
        // The server holds the file: the program's plain path goes through it.
        FbPolaczenie inne;
        inne.otworz(baza.przezSerwer(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        otworzDm(baza.plik());
    }
    // Without this guard the test could run through the embedded engine and pass without touching
    // the server.
    ASSERT_TRUE(TrasaPolaczenia(dm->IBDatabase1).przezSerwer);
    wypelnij(QStringLiteral("przez serwer ł"));
    // Enough rows for an archive of many blocks in both directions.
    WykonajSql(*dm, "insert into NOTA (IDFIRMA, DATA, NUMER, IDKONTRAHENT, OBCIAZYLISMY, UZNALISMY, TRESC, "
                    "MIESIAC, ROK) with recursive a(i) as (select 0 from rdb$database union all select i + 1 from a "
                    "where i < 59) select x.IDFIRMA, 45356, 100 + p.i * 50 + b.i, x.IDKONTRAHENT, 1, 0, "
                    "rpad('wiersz ' || (p.i * 50 + b.i), 240, ' ąęółśżźćń'), 3, 2024 from a p, a b, "
                    "(select first 1 IDFIRMA, IDKONTRAHENT from NOTA) x where b.i < 50");
    // A folder only this user may enter: the server's user cannot write it.
    QTemporaryDir prywatny;
    ::chmod(QFile::encodeName(prywatny.path()).constData(), 0700);
    const QString plik = prywatny.path() + "/ArchiwumKalvet.gbk_kv";
    ui.plikiDialogow << plik;
    archiwum().Archiwizuj();
    EXPECT_EQ(ui.teksty(), QStringList({"Archiwizacja zakończona !"}));
    EXPECT_GT(QFileInfo(plik).size(), 500000);
    EXPECT_FALSE(dziennik.linie.isEmpty());
    // The database on the server cannot be looked at: its archive is the
    // user's alone.
    EXPECT_EQ(QFile::permissions(plik), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                            QFileDevice::WriteUser);

    // Brings the count to 3002, so finding 3001 later shows that the restore took effect: 3000
    // generated rows and the first note.
    dodajNote(QStringLiteral("po archiwum"));
    ui.komunikaty.clear();
    ui.odpowiedzi << kIdTak;
    ui.plikiDialogow << plik;
    const int liniiPrzed = dziennik.linie.size();
    archiwum().Dearchiwizuj();
    EXPECT_EQ(ui.teksty(), QStringList({kPytanie, "Dearchiwizacja zakończona !"}));
    EXPECT_GT(dziennik.linie.size(), liniiPrzed + 5) << "the restore's verbose lines";
    EXPECT_FALSE(QFileInfo::exists(tymczasowa()));
    // The program's connection is closed first, so the check that follows depends on the server
    // alone.
    dm.reset();
    // The other workstations still reach the new file through the server.
    const QString wynik = notyWBazie(baza.przezSerwer());
    EXPECT_TRUE(wynik.contains(QRegularExpression("ILE\\s+3001\\b")) && wynik.contains("przez serwer ł"))
        << wynik.left(300).toStdString();
    // The highest numbered row, with its Polish letters intact, shows that neither the tail of the
    // data nor the encoding was lost on the way.
    EXPECT_TRUE(wynik.contains("wiersz 2999 ąęółśżźćń")) << wynik.left(300).toStdString();
}

TEST_F(Archiwum, ZamianaOdrzuconaGdyInneStanowiskoJestPolaczone)
{
    if (!BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    // Stays open until the test ends, in contrast to the short-lived helper connection of the
    // previous test. It plays the other workstation that stands in the way of the swap.
    FbPolaczenie drugieStanowisko;
    drugieStanowisko.otworz(baza.przezSerwer(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    otworzDm(baza.plik());
    wypelnij(QStringLiteral("zostaje na miejscu"));
    const QString plik = roboczy.path() + "/archiwum.gbk_kv";
    ui.plikiDialogow << plik;
    archiwum().Archiwizuj();
    // Makes the live database differ from the archive: two notes against one.
    dodajNote(QStringLiteral("druga pozycja"));

    ui.komunikaty.clear();
    zdarzenia.clear();
    ui.odpowiedzi << kIdTak;
    ui.plikiDialogow << plik;
    archiwum().Dearchiwizuj();
    ASSERT_EQ(ui.teksty().size(), 2) << ui.teksty().join('\n').toStdString();
    // The reason follows the usual failure text in the same message, after a line break, so the
    // question and this message make two.
    EXPECT_TRUE(ui.teksty()[1].startsWith(kNiepowodzenie + "\r\n")) << ui.teksty()[1].toStdString();
    EXPECT_TRUE(ui.teksty()[1].contains("inne stanowisko")) << ui.teksty()[1].toStdString();
    EXPECT_TRUE(zdarzenia.isEmpty()) << "the program's connection stayed open";
    EXPECT_FALSE(QFileInfo::exists(tymczasowa()));

    // Read through the server while both connections are still open. Two notes mean the live data
    // was kept; a completed swap would have left one.
    const QString wynik = notyWBazie(baza.przezSerwer());
    EXPECT_TRUE(wynik.contains(QRegularExpression("ILE\\s+2\\b")) && wynik.contains("druga pozycja"))
        << wynik.toStdString();
}
