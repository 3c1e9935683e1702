/*
 * Covers reading and saving the settings file, formatting and parsing of dates and amounts, and
 * the stored database login. The settings tests share a fixture that points the program at a
 * temporary folder: they write raw bytes, load them into the global object behind ustawienia(),
 * change it, save, and compare the whole file byte for byte. The login tests pass the path,
 * environment and network line as arguments, so they need no fixture. File modes matter there as
 * much as content, since a login file that others can read is ignored.
 */
#include "FalszywyUzytkownik.h"
#include "JakoZwyklyUzytkownik.h"

#include "app/Formaty.h"
#include "app/PlikIni.h"
#include "app/Poswiadczenia.h"
#include "app/Srodowisko.h"
#include "app/UkladSiatki.h"
#include "app/Ustawienia.h"

#include <gtest/gtest.h>

#include <QDir>

#include <limits>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <future>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives each test its own folder and its own record of message boxes. The settings object is
// global and outlives a test, so a test has to load or reset it before checking values.
class UstawieniaPliku : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Config.ini is looked up in the working folder, so this has to run before the first load;
        // otherwise the tests would read and write settings somewhere else.
        Srodowisko s;
        s.folderRoboczy = katalog.path();
        UstawSrodowisko(s);
    }
    // Opening for writing truncates, so a call replaces the whole file. The destructor of f closes
    // and flushes it, which makes the bytes visible to the load that follows. A failed ASSERT here
    // leaves only this helper, not the calling test.
    void zapisz(const QString& nazwa, const QByteArray& tresc)
    {
        QFile f(katalog.path() + "/" + nazwa);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    // A file that cannot be opened and an empty one both give an empty array. A check that some
    // text is absent therefore means something only after the save itself has been asserted.
    QByteArray czytaj(const QString& nazwa = "Config.ini")
    {
        QFile f(katalog.path() + "/" + nazwa);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir katalog;
    FalszywyUzytkownik ui;
};

}  // namespace

TEST_F(UstawieniaPliku, WartosciIDomyslne)
{
    struct Przypadek {
        QByteArray tresc;
        int idFirma;
        bool podwojny;
    };
    // Section and key names match in any letter case. IDFirma falls back to 1 when the text is no
    // number, but a written 0 is kept. WierszPodwojny turns false only on "0" here: both "5" and
    // "tak" give true. The last row passes its length explicitly because its first byte is zero
    // and would otherwise end the text.
    const Przypadek przypadki[] = {
        {"[Ustawienia]\nIDFirma=3\nWierszPodwojny=0\n", 3, false},
        {"[ustawienia]\r\nidfirma=7\r\nWIERSZPODWOJNY=1\r\n", 7, true},
        {"[Ustawienia]\nIDFirma=abc\nWierszPodwojny=5\n", 1, true},
        {"[Ustawienia]\nIDFirma=0\nWierszPodwojny=tak\n", 0, true},
        {"[Inne]\nIDFirma=4\nWierszPodwojny=0\n", 1, true},
        {"[Ustawienia]\n", 1, true},
        {QByteArray("\x00\xff\xfe[Ustaw\x01", 9), 1, true},
    };
    for (const auto& c : przypadki) {
        zapisz("Config.ini", c.tresc);
        WczytajUstawienia();
        EXPECT_EQ(ustawienia().IDFirma, c.idFirma) << c.tresc.toStdString();
        EXPECT_EQ(ustawienia().WierszPodwojny, c.podwojny) << c.tresc.toStdString();
    }
    QFile::remove(katalog.path() + "/Config.ini");
    // A value that is neither the default nor in any row: if loading without a file merely left
    // the settings alone, 9 would remain instead of 1.
    ustawienia().IDFirma = 9;
    WczytajUstawienia();
    EXPECT_EQ(ustawienia().IDFirma, 1);
    // Neither bad values nor a missing file bother the user; defaults are taken silently.
    EXPECT_TRUE(ui.komunikaty.isEmpty());
}

TEST_F(UstawieniaPliku, ZapisZachowujeInneSekcjeIKlucze)
{
    zapisz("Config.ini", "; uwaga\r\n[SiatkaNot]\r\nUklad=AAAA==\r\n\r\n[USTAWIENIA]\r\nidfirma=2\r\nObcy=x\r\n"
                         "\r\n[Inna]\r\nK=v\r\n");
    WczytajUstawienia();
    // Zero differs from both the stored 2 and the default 1, so the file below can only hold it if
    // the save really wrote the current value.
    ustawienia().IDFirma = 0;
    ustawienia().WierszPodwojny = false;
    ASSERT_TRUE(ZapiszUstawienia());
    // The existing key keeps its own spelling and place, "idfirma", and only its value changes.
    // The key that was absent goes to the end of its own section, before the blank line that parts
    // it from [Inna]; after that line it would look like part of the next section.
    EXPECT_EQ(czytaj(), "; uwaga\r\n[SiatkaNot]\r\nUklad=AAAA==\r\n\r\n[USTAWIENIA]\r\nidfirma=0\r\nObcy=x\r\n"
                        "WierszPodwojny=0\r\n\r\n[Inna]\r\nK=v\r\n");
    // Missing file: made at the end.
    QFile::remove(katalog.path() + "/Config.ini");
    WczytajUstawienia();
    ASSERT_TRUE(ZapiszUstawienia());
    EXPECT_EQ(czytaj(), "[Ustawienia]\r\nIDFirma=1\r\nWierszPodwojny=1\r\n");
}

TEST_F(UstawieniaPliku, InnaWielkoscLiterNazwyTenSamPlik)
{
    // On a case-sensitive file system this is another name than Config.ini. Loading has to find
    // it, and saving has to go back to it; a second file beside it would leave two sets of
    // settings.
    zapisz("CONFIG.INI", "[Ustawienia]\r\nIDFirma=4\r\n");
    WczytajUstawienia();
    EXPECT_EQ(ustawienia().IDFirma, 4);
    ASSERT_TRUE(ZapiszUstawienia());
    EXPECT_TRUE(czytaj("CONFIG.INI").contains("WierszPodwojny=1"));
    EXPECT_FALSE(QFile::exists(katalog.path() + "/Config.ini"));
}

TEST_F(UstawieniaPliku, NieczytelnyPlikJedenKomunikatZPowodemINieJestNadpisany)
{
    // A folder, a link to nothing and a pipe: none can be read, also as
    // root. A pipe must not stop the start waiting for a writer.
    const QString plik = katalog.path() + "/Config.ini";
    // The link's target folder is made but the file in it is not, so a save that followed the link
    // would succeed and create it. The check on cel further down catches that.
    const QString cel = katalog.path() + "/gdzie indziej/Config.ini";
    struct Przypadek {
        const char* nazwa;
        std::function<bool()> utworz;
        QString powod;
    };
    const Przypadek przypadki[] = {
        {"folder", [&] { return QDir().mkpath(plik); }, "to jest folder"},
        {"dangling link", [&] { return QDir().mkpath(QFileInfo(cel).path()) && QFile::link(cel, plik); }, "dowiązanie do nieistniejącego pliku " + cel},
        {"pipe", [&] { return ::mkfifo(QFile::encodeName(plik).constData(), 0600) == 0; }, "to nie jest zwykły plik"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        ASSERT_TRUE(c.utworz());
        UstawUstawienia(Ustawienia{});  // a new run
        ui.komunikaty.clear();

        // Opening a pipe for reading can block until someone opens it for writing, so the load
        // runs on its own thread and gets ten seconds. The future from std::async waits for its
        // thread when destroyed, so a stuck reader has to be released before this block ends, or
        // the test itself would hang.
        auto czytanie = std::async(std::launch::async, [] { WczytajUstawienia(); });
        if (czytanie.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Free the reader that waits on the pipe, then fail.
            QFile pisarz(plik);
            pisarz.open(QIODevice::WriteOnly);
            pisarz.close();
            czytanie.wait();
            ADD_FAILURE() << "the start waits on the settings file";
        }
        EXPECT_EQ(ustawienia().IDFirma, 1);
        EXPECT_TRUE(ustawienia().WierszPodwojny);
        // Read again within the run (the main window's layout, the web
        // host): no second box.
        WczytajUstawienia();
        // Two loads have run by now, one on the other thread and one here. The list was cleared at
        // the start of the row, so one entry means the second load stayed quiet.
        EXPECT_EQ(ui.komunikaty.size(), 1);
        for (const auto& k : ui.komunikaty) {
            EXPECT_EQ(k.tytul, " BŁĄD !");
            EXPECT_EQ(k.tekst.split("\r\n"), QStringList({"Nie można odczytać pliku ustawień " + plik, c.powod,
                                                           "Przyjęto ustawienia domyślne."}));
        }

        // Nothing is written over it at the end, the grid layouts included.
        ustawienia().IDFirma = 5;
        EXPECT_FALSE(ZapiszUstawienia());
        EXPECT_FALSE(ZapiszUkladSiatki("SiatkaNot", "0,1,2"));
        EXPECT_FALSE(QFileInfo::exists(cel));
        // isFile follows links, so it is false for the folder, the dangling link and the pipe
        // alike. It would turn true if a save had put an ordinary file in their place.
        EXPECT_FALSE(QFileInfo(plik).isFile());

        // The path has to be free for the next row. A folder needs the recursive removal, while
        // QFile::remove unlinks the link or the pipe itself. A pipe left behind would also block
        // the plain write after the loop.
        QFileInfo(plik).isDir() ? QDir(plik).removeRecursively() : QFile::remove(plik);
    }

    // The next run with a good file reads it without a message.
    zapisz("Config.ini", "[Ustawienia]\nIDFirma=4\n");
    UstawUstawienia(Ustawienia{});
    ui.komunikaty.clear();
    WczytajUstawienia();
    EXPECT_EQ(ustawienia().IDFirma, 4);
    EXPECT_TRUE(ui.komunikaty.isEmpty());
    // The refusal to save does not outlast the bad file: once a load has succeeded, saving works
    // again.
    EXPECT_TRUE(ZapiszUstawienia());
}

TEST(PlikIni, UsuniecieSekcjiIKlucze)
{
    // Lookups ignore letter case, yet klucze returns names as written. Removing a section takes
    // its header and keys and leaves the following section's bytes untouched, including the
    // missing line ending at the end.
    PlikIni ini = PlikIni::zBajtow("[A]\nx=1\ny=2\n[B]\nz=3");
    EXPECT_EQ(ini.klucze("a"), QStringList({"x", "y"}));
    ini.usunSekcje("A");
    EXPECT_EQ(ini.bajty(), "[B]\nz=3");
    EXPECT_EQ(ini.wartosc("b", "Z"), "3");
    EXPECT_EQ(ini.wartosc("b", "brak", "d"), "d");
    // Only the first equals sign separates key from value, so the line "k=a=b" reads back as
    // "a=b".
    ini.ustaw("C", "k", "a=b");
    EXPECT_EQ(ini.wartosc("C", "K"), "a=b");
    // A line appended after a last line without an ending gets one.
    EXPECT_EQ(ini.bajty(), "[B]\nz=3\r\n\r\n[C]\r\nk=a=b\r\n");
}

TEST_F(UstawieniaPliku, PlikZWindowsZachowujeObceBajty)
{
    // Windows-1250: "Zażółć" in a section the program does not own, CR LF
    // and a lone LF and CR, and a last line without an ending.
    const QByteArray obce = "[Obca]\r\nNazwa=Za\xbf\xf3\xb3\xe6 g\xea\x9c" "l\xb9\r\nx=\xa5\n"
                            "y=\x8c\r\r\n";
    const QByteArray koniec = "[Inna]\r\nk=\xb9\xe6";
    zapisz("Config.ini", obce + "[Ustawienia]\r\nIDFirma=3\r\nWierszPodwojny=1\r\n\r\n" + koniec);
    WczytajUstawienia();
    EXPECT_EQ(ustawienia().IDFirma, 3);
    ustawienia().IDFirma = 12;
    ustawienia().WierszPodwojny = false;
    ASSERT_TRUE(ZapiszUstawienia());
    // Only the values may differ, 3 to 12 and 1 to 0. Decoding the whole file as UTF-8 and
    // encoding it again would replace the Windows-1250 bytes, and evening out line endings would
    // alter the lone LF and CR.
    EXPECT_EQ(czytaj(), obce + "[Ustawienia]\r\nIDFirma=12\r\nWierszPodwojny=0\r\n\r\n" + koniec);
}

TEST(Formaty, DatyIKwoty)
{
    UstawFormaty();
    EXPECT_EQ(DataNaTekst(QDate(2024, 3, 5)), "05.03.2024");
    // The decimal separator is taken from the current formats, so the expected texts follow it,
    // while the no-break space between thousands is fixed.
    const QString d = formaty().separatorDziesietny;
    const QString nbsp = QString(QChar(0x00A0));
    struct Przypadek {
        // Amounts are whole numbers of ten-thousandths: 12345000 is 1234.50. Two decimals are
        // shown with halves rounded away from zero, so 50 (0.005) gives 0.01, -50 gives -0.01 and
        // 1 gives 0.00.
        int64_t v;
        QString tekst;
    };
    const Przypadek przypadki[] = {
        {12345678900, "1" + nbsp + "234" + nbsp + "567" + d + "89"},
        {12345000, "1" + nbsp + "234" + d + "50"},
        {9999999990000, "999" + nbsp + "999" + nbsp + "999" + d + "00"},
        {0, "0" + d + "00"},
        {1, "0" + d + "00"},
        {50, "0" + d + "01"},
        {-50, "-0" + d + "01"},
        {-12345000, "-1" + nbsp + "234" + d + "50"},
        {1000000, "100" + d + "00"},
        {10000000, "1" + nbsp + "000" + d + "00"},
    };
    for (const auto& c : przypadki)
        EXPECT_EQ(KwotaNaTekst(c.v), c.tekst) << c.v;
}

TEST(Formaty, DataWpisanaPoPolsku)
{
    // Dots, commas or eight digits in a row are accepted, as are a one-digit day or month and
    // spaces around the text. Empty text is valid too and stands for 30.12.1899, which is also the
    // earliest date taken: the day before is among the refused ones.
    const QPair<QString, QDate> dobre[] = {
        {"05.11.2026", QDate(2026, 11, 5)}, {"5.11.2026", QDate(2026, 11, 5)}, {"05112026", QDate(2026, 11, 5)},
        {"29.02.2028", QDate(2028, 2, 29)}, {"05,11,2026", QDate(2026, 11, 5)}, {" 1.1.2024 ", QDate(2024, 1, 1)},
        {"", QDate(1899, 12, 30)},          {"30.12.1899", QDate(1899, 12, 30)},
    };
    for (const auto& [tekst, data] : dobre) {
        QDate d;
        EXPECT_TRUE(CzytajDate(tekst, d)) << tekst.toStdString();
        EXPECT_EQ(d, data) << tekst.toStdString();
    }
    // Days the calendar lacks are refused, not moved: 2028 is a leap year and 2027 is not, so
    // 29.02 passes only for the first. Undivided digits must number eight, so seven and nine both
    // fail.
    for (const char* zle : {"31.02.2026", "29.02.2027", "31.04.2024", "05.11.26", "0511202", "051120261", "05.11",
                            "5.11.2026.", "29.12.1899", "00.01.2024", "05.13.2024", "a5.11.2026", "05-11-2026"}) {
        QDate d(2000, 1, 1);
        EXPECT_FALSE(CzytajDate(QString::fromUtf8(zle), d)) << zle;
        EXPECT_EQ(d, QDate(2000, 1, 1)) << "a refused text changes nothing";
    }
}

TEST(Formaty, ZaokraglenieDoGroszy)
{
    // A grosz is 100 units, and halves go away from zero: 149 gives 100, 50 gives 100 and -50
    // gives -100. The two limits guard against overflow: the largest value ends in 07, so it
    // rounds down to a number that still fits, but adding 50 to it before dividing would already
    // pass the range.
    const QPair<int64_t, int64_t> przypadki[] = {
        {0, 0},     {49, 0},      {50, 100},       {149, 100},  {-49, 0},
        {-50, -100}, {12345, 12300}, {999999999999999999LL, 1000000000000000000LL},
        {std::numeric_limits<int64_t>::max(), 9223372036854775800LL},
        {std::numeric_limits<int64_t>::min(), -9223372036854775800LL},
    };
    for (const auto& [v, wynik] : przypadki)
        EXPECT_EQ(ZaokraglijDoGroszy(v), wynik) << v;
}

TEST(Poswiadczenia, DomyslnePlikPrywatnyIZmienneSrodowiska)
{
    QTemporaryDir katalog;
    const QString plik = katalog.path() + "/Kalvet.conf";
    QProcessEnvironment env;
    // A file made before the login kept its network line counts for any.
    const QString siec = "serwer:/srv/kalvet";
    // No file exists yet and the environment is empty, so the program's own login comes back. The
    // network line must not be empty in this test, because a stored login is not used for the
    // local database.
    Poswiadczenia p = WczytajPoswiadczenia(plik, env, siec);
    EXPECT_EQ(p.uzytkownik, "sysdba");
    EXPECT_EQ(p.haslo, "bluecanoe");

    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Baza]\nUzytkownik=kalvet\nHaslo=tajne\n");
    f.close();
    // The same content is loaded twice with only the mode changed, so the differing results come
    // from the read bit for others alone.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    p = WczytajPoswiadczenia(plik, env, siec);
    EXPECT_EQ(p.haslo, "bluecanoe") << "a file others may read does not count";
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    p = WczytajPoswiadczenia(plik, env, siec);
    EXPECT_EQ(p.uzytkownik, "kalvet");
    EXPECT_EQ(p.haslo, "tajne");

    // Environment variables win over the file, even though it is private and valid at this point.
    env.insert("ISC_USER", "inny");
    env.insert("ISC_PASSWORD", "zmienna");
    p = WczytajPoswiadczenia(plik, env, siec);
    EXPECT_EQ(p.uzytkownik, "inny");
    EXPECT_EQ(p.haslo, "zmienna");

    QProcessEnvironment xdg;
    xdg.insert("XDG_CONFIG_HOME", "/cfg");
    // XDG_CONFIG_HOME replaces the base folder; the rest of the path is fixed.
    EXPECT_EQ(DomyslnyPlikPoswiadczen(xdg), "/cfg/Merivan/Kalvet.conf");
}

// A login belongs to the network line it was entered for: the local
// database is opened with the program's own login (a server's login there
// gets no rights to the tables), and a login entered for one server is not
// tried on another.
TEST(Poswiadczenia, TylkoDlaLiniiDlaKtorejJeZapisano)
{
    QTemporaryDir katalog;
    const QString plik = katalog.path() + "/Kalvet.conf";
    struct Przypadek {
        const char* nazwa;
        QByteArray plik;
        QString linia;
        QString uzytkownik;
    };
    const QByteArray zLinia = "[Baza]\nUzytkownik=KALVET\nHaslo=tajne\nDla=srv:/var/lib/kalvet-serwer\n";
    const QByteArray bezLinii = "[Baza]\nUzytkownik=KALVET\nHaslo=tajne\n";
    // The line matches only if host and folder both agree, with outer spaces ignored; a line of
    // spaces counts as local. An absent Dla and an empty one differ: without the key the login
    // serves any network line, while "Dla=" does not match srv:/d.
    const Przypadek przypadki[] = {
        {"ta sama linia", zLinia, "srv:/var/lib/kalvet-serwer", "KALVET"},
        {"spacje wokol linii", zLinia, " srv:/var/lib/kalvet-serwer ", "KALVET"},
        {"baza lokalna", zLinia, "", "sysdba"},
        {"linia z samych spacji", zLinia, "   ", "sysdba"},
        {"inny serwer", zLinia, "inny:/var/lib/kalvet-serwer", "sysdba"},
        {"inny folder", zLinia, "srv:/srv/dane", "sysdba"},
        {"plik bez linii na serwerze", bezLinii, "inny:/d", "KALVET"},
        {"plik bez linii lokalnie", bezLinii, "", "sysdba"},
        {"pusta linia w pliku", "[Baza]\nUzytkownik=KALVET\nHaslo=tajne\nDla=\n", "srv:/d", "sysdba"},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.plik);
        f.close();
        // Needed in each row: a file created under a common umask is readable by others and would
        // be ignored, and the rows that expect KALVET would then fail for the wrong reason.
        ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const Poswiadczenia p = WczytajPoswiadczenia(plik, QProcessEnvironment(), c.linia);
        EXPECT_EQ(p.uzytkownik, c.uzytkownik);
        // User and password must come from the same source; a name from the file with the built-in
        // password, or the reverse, fails here.
        EXPECT_EQ(p.haslo, c.uzytkownik == "KALVET" ? "tajne" : "bluecanoe");
    }
}

// Returns the permission bits together with setuid, setgid and sticky, without the file type. A
// path that cannot be examined gives -1, which equals no real mode, so a missing file fails the
// comparison.
static int trybPliku(const QString& sciezka)
{
    struct stat st {};
    return ::stat(QFile::encodeName(sciezka).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Stored for the owner only, beside whatever else the file holds, and read
// back as Kalvet reads it; missing folders are made for the owner alone.
TEST(Poswiadczenia, ZapisPrywatnyIZachowujeResztePliku)
{
    QTemporaryDir katalog;
    const QString config = katalog.path() + "/config";
    const QString plik = config + "/Merivan/Kalvet.conf";
    // Under this mask ordinary creation would give folders 0755 and files 0644. The 0700 and 0600
    // below must therefore come from the saving code and not from a strict mask of whoever runs
    // the tests. The mask belongs to the whole process, so it is put back after the second save.
    const mode_t dawnaMaska = ::umask(022);
    // The password has outer spaces, an equals sign, a semicolon and a non-ASCII letter, each of
    // which a careless INI reader could trim, split or take for a comment.
    const ZapisanePoswiadczenia nowe{"KALVET", " hasło=z;znakami ", "10.0.0.5:/var/lib/kalvet-serwer", true};
    EXPECT_EQ(ZapiszPoswiadczenia(plik, nowe), "");
    for (const QString& folder : {config, config + "/Merivan"}) {
        EXPECT_EQ(trybPliku(folder), 0700) << folder.toStdString();
    }
    EXPECT_EQ(trybPliku(plik), 0600);
    EXPECT_TRUE(PlikPrywatny(plik));
    Poswiadczenia p = WczytajPoswiadczenia(plik, QProcessEnvironment(), nowe.dla);
    EXPECT_EQ(p.uzytkownik, "KALVET");
    EXPECT_EQ(p.haslo, " hasło=z;znakami ");

    // An older file, readable by others, with sections of its own: those
    // stay, the login is replaced and the file closed to others.
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("; uwaga\r\n[Inne]\r\nKlucz=wartość\r\n\r\n[Baza]\r\nUzytkownik=stary\r\nHaslo=stare\r\nWlasny=1\r\n");
    f.close();
    ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    EXPECT_EQ(ZapiszPoswiadczenia(plik, nowe), "");
    ::umask(dawnaMaska);
    EXPECT_EQ(trybPliku(plik), 0600);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString tresc = QString::fromUtf8(f.readAll());
    f.close();
    // Existing keys are replaced where they stand, and Dla, absent before, is added after the
    // section's last key, behind the foreign Wlasny.
    EXPECT_EQ(tresc, "; uwaga\r\n[Inne]\r\nKlucz=wartość\r\n\r\n[Baza]\r\nUzytkownik=KALVET\r\n"
                     "Haslo= hasło=z;znakami \r\nWlasny=1\r\nDla=10.0.0.5:/var/lib/kalvet-serwer\r\n");
    // Hidden files are listed as well, so a temporary file left beside the saved one would show.
    EXPECT_EQ(QDir(config + "/Merivan").entryList(QDir::Files | QDir::Hidden), QStringList{"Kalvet.conf"});
}

// A folder on the way that the user may not write (left to root by a copy
// made with sudo) is named, and nothing is written.
TEST(Poswiadczenia, ZapisDoZamknietegoFolderuMowiDlaczego)
{
    // Root passes permission checks whatever the mode bits say, so as root the closed folder would
    // not stop the save.
    JakoZwyklyUzytkownik([] {
        QTemporaryDir katalog;
        ASSERT_TRUE(katalog.isValid());
        const QString config = katalog.path() + "/config";
        ASSERT_TRUE(QDir().mkpath(config));
        // The folder can be listed and entered, but nothing new can be made in it, so creating the
        // Merivan subfolder is the step that fails.
        ASSERT_TRUE(QFile::setPermissions(config, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QString blad = ZapiszPoswiadczenia(config + "/Merivan/Kalvet.conf",
                                                 ZapisanePoswiadczenia{"KALVET", "x", "s:/d", true});
        QFile::setPermissions(config, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Only the start of the message is compared; it must name the folder that could not be
        // made, not the closed one above it.
        EXPECT_TRUE(blad.startsWith("Nie można utworzyć folderu " + config + "/Merivan")) << blad.toStdString();
        EXPECT_FALSE(QFileInfo::exists(config + "/Merivan"));
    });
}

// "Wystawil": read and written with the other keys, a file that never
// named anyone gets no empty key, and a name is kept as one clean line.
TEST_F(UstawieniaPliku, OsobaWystawiajaca)
{
    zapisz("Config.ini", "[Ustawienia]\r\nIDFirma=2\r\nWystawil=  Anna   Żak\t\r\n");
    WczytajUstawienia();
    EXPECT_EQ(ustawienia().Wystawil, "Anna Żak");
    ustawienia().Wystawil = "Jan Kowalski";
    ASSERT_TRUE(ZapiszUstawienia());
    EXPECT_EQ(czytaj(), "[Ustawienia]\r\nIDFirma=2\r\nWystawil=Jan Kowalski\r\nWierszPodwojny=1\r\n");
    // Cleared: the key stays, empty.
    ustawienia().Wystawil.clear();
    ASSERT_TRUE(ZapiszUstawienia());
    EXPECT_EQ(czytaj(), "[Ustawienia]\r\nIDFirma=2\r\nWystawil=\r\nWierszPodwojny=1\r\n");
    QFile::remove(katalog.path() + "/Config.ini");
    WczytajUstawienia();
    EXPECT_TRUE(ustawienia().Wystawil.isEmpty());
    ASSERT_TRUE(ZapiszUstawienia());
    EXPECT_FALSE(czytaj().contains("Wystawil"));

    // This text has 101 UTF-16 units: 99 letters and one emoji stored as a surrogate pair. A plain
    // cut at 100 would keep half of the pair, so the whole emoji goes and 99 letters stay.
    const QString dlugi = QString(99, u'a') + QString::fromUtf16(u"\U0001F600");
    // Runs of white space, line breaks included, shrink to one space and the ends are trimmed. A
    // zero-width space also becomes a plain one, since dropping it would join the two words.
    const QList<QPair<QString, QString>> przypadki{
        {"  Jan\r\nKowalski ", "Jan Kowalski"},
        {QString("Ewa") + QChar(0x200B) + "Nowak", "Ewa Nowak"},
        {"\t\n", ""},
        {QString(150, u'x'), QString(100, u'x')},
        // Never half of a character.
        {dlugi, QString(99, u'a')},
    };
    for (const auto& [tekst, nazwa] : przypadki)
        EXPECT_EQ(NazwaWystawiajacego(tekst), nazwa) << tekst.toStdString();
}
