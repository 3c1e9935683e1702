/*
 * Runs the program's start against a throwaway folder tree and checks what it leaves on disk, in
 * the settings and in the recorded messages. The fixture fills a platform description with paths
 * inside one temporary folder, and a test shapes it with files, links, arguments or colour depth
 * before it calls InicjalizacjaStartowa, often several times, since a later start must respect
 * what an earlier one left. The later tests go through UruchomKalvet, with a window class that
 * records the calls it gets instead of opening anything. The environment and the settings are read
 * through global functions, so checks belong right after the start they are about. Tests that need
 * a Firebird server skip themselves where the run has none.
 */
#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"
#include "UzytkownikSerwera.h"

#include "app/Start.h"
#include "app/Ustawienia.h"
#include "app/Zmienne.h"
#include "data/DM.h"
#include "data/FbBlad.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Makes the parent folders first, so a test can name a path in a folder that does not exist yet,
// and replaces any earlier content. The file is closed when f goes out of scope, so the bytes are
// there for the start that follows. A failed ASSERT leaves this helper but not the calling test.
void zapisz(const QString& plik, const QByteArray& tresc)
{
    QDir().mkpath(QFileInfo(plik).path());
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tresc);
}

// A missing or unreadable file gives an empty array, the same as an empty file. A check that
// something is not in the file therefore proves little unless another check finds something that
// is.
QByteArray czytaj(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder with the template, a home and a machine-wide folder,
// all inside one temporary folder.
class Start : public ::testing::Test {
protected:
    // Every test begins as a first start: a template in the program folder, but no database, no
    // network line and no Config.ini. The working, shared and current folders are only named here;
    // a test that needs one makes it or expects the start to do so.
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(prog()));
        ASSERT_TRUE(QDir().mkpath(dom()));
        ASSERT_TRUE(QFile::copy(BazaTestowa::szablon(), prog() + "kv"));
        p.folderProgramu = prog();
        p.folderDomowy = dom();
        p.folderWspolny = korzen.path() + "/var/lib";
        p.folderBiezacy = korzen.path() + "/biezacy";
        // The depth is read when the start asks for it, so a test changes glebia between two
        // starts without setting the function again.
        p.glebiaKolorow = [this] { return glebia; };
        p.wersja = Wersja{2022, 1, 1, 0};
    }
    // This path ends with a slash and dom() does not, so file names are appended directly here and
    // with a leading slash there.
    QString prog() const { return korzen.path() + "/Kalvet/"; }
    QString dom() const { return korzen.path() + "/home"; }
    QString roboczyDomyslny() const { return dom() + "/Merivan/Folder roboczy Kalvet"; }

    // Declared first and so destroyed last: the folder tree is removed after the other members are
    // gone.
    QTemporaryDir korzen;
    Platforma p;
    int glebia = 24;
    FalszywyUzytkownik ui;
};

}  // namespace

// Three starts in a row: the first copies the template, the second finds the database and removes
// the template, the third runs with the database alone. None of them may show a message.
TEST_F(Start, BezParametrowSzablonKopiowanyRazIUsuwanyPrzyNastepnymStarcie)
{
    ASSERT_EQ(InicjalizacjaStartowa(p), WynikStartu::Zakonczony);
    const Srodowisko& s = srodowisko();
    EXPECT_EQ(s.folderProgramu, prog());
    EXPECT_EQ(s.folderRoboczy, roboczyDomyslny());
    EXPECT_EQ(s.folderWydrukow, roboczyDomyslny() + "/Wydruki");
    EXPECT_EQ(s.folderDanych, prog() + "dane");
    EXPECT_EQ(s.lokalizacjaBazy, prog() + "dane");
    EXPECT_EQ(s.nazwaBazy(), prog() + "dane/kv.fdb");
    EXPECT_FALSE(s.stanowiskoSieciowe());
    EXPECT_FALSE(s.trybSerwisowy);
    EXPECT_TRUE(QFileInfo(s.folderWydrukow).isDir());
    EXPECT_TRUE(QFileInfo::exists(prog() + "dane/kv.fdb"));
    EXPECT_TRUE(QFileInfo::exists(prog() + "kv")) << "the template goes only at the next start";
    EXPECT_TRUE(ui.komunikaty.isEmpty()) << "no service mode, no information";
    // With no Config.ini in the working folder these are the values a start falls back to, so
    // other tests use different numbers to prove that a file was read.
    EXPECT_EQ(ustawienia().IDFirma, 1);
    EXPECT_TRUE(ustawienia().WierszPodwojny);
    EXPECT_EQ(s.wersja.WersjaSkrot(), "ver.2022.01");

    // The database is never overwritten: a changed file stays as it is.
    zapisz(prog() + "dane/kv.fdb", "zmieniona");
    // The nine bytes written above are no Firebird database, yet this start ends normally and the
    // template goes: the presence of the file decides, not its content.
    ASSERT_EQ(InicjalizacjaStartowa(p), WynikStartu::Zakonczony);
    EXPECT_FALSE(QFileInfo::exists(prog() + "kv"));
    EXPECT_EQ(czytaj(prog() + "dane/kv.fdb"), "zmieniona");
    // Database present, template absent: nothing to see.
    ASSERT_EQ(InicjalizacjaStartowa(p), WynikStartu::Zakonczony);
    EXPECT_TRUE(ui.komunikaty.isEmpty());
}

// The first argument names the working folder and the later ones are ignored. A relative name is
// taken from the current folder and an empty one means the default folder. The value nc, in either
// case, also turns off the colour check but is still used as a folder name with its case kept: NC
// gives the folder NC.
TEST_F(Start, FolderRoboczyZParametru)
{
    struct Przypadek {
        QString parametr;
        QString roboczy;
        bool sprawdzaKolory;
    };
    const QString bezwzgledny = korzen.path() + "/Praca";
    const Przypadek przypadki[] = {
        {bezwzgledny, bezwzgledny, true},
        {"nc", p.folderBiezacy + "/nc", false},
        {"NC", p.folderBiezacy + "/NC", false},
        {"wzgledny/folder", p.folderBiezacy + "/wzgledny/folder", true},
        {"", roboczyDomyslny(), true},
    };
    // Four bits make 16 colours, below the 256 required, so in this pass a row can finish only if
    // its parameter turns the check off.
    glebia = 4;
    for (const auto& c : przypadki) {
        ui.komunikaty.clear();
        p.argumenty = QStringList{c.parametr, "dalsze", "pominiete"};
        const WynikStartu w = InicjalizacjaStartowa(p);
        if (c.sprawdzaKolory) {
            EXPECT_EQ(w, WynikStartu::Przerwany) << c.parametr.toStdString();
            // An interrupted start has not set up the row's folders, so there is nothing further
            // to compare.
            continue;
        }
        ASSERT_EQ(w, WynikStartu::Zakonczony) << c.parametr.toStdString();
        EXPECT_EQ(srodowisko().folderRoboczy, c.roboczy);
        EXPECT_EQ(srodowisko().folderWydrukow, c.roboczy + "/Wydruki");
        EXPECT_TRUE(QFileInfo(c.roboczy + "/Wydruki").isDir());
    }
    glebia = 24;
    // With enough colours all five rows must finish, including the three stopped above, which now
    // prove their folders for the first time.
    for (const auto& c : przypadki) {
        p.argumenty = QStringList{c.parametr};
        ASSERT_EQ(InicjalizacjaStartowa(p), WynikStartu::Zakonczony);
        EXPECT_EQ(srodowisko().folderRoboczy, c.roboczy);
    }
    // Settings are read from the folder given.
    zapisz(bezwzgledny + "/Config.ini", "[Ustawienia]\r\nIDFirma=3\r\nWierszPodwojny=0\r\n");
    // Both values differ from the defaults, 3 against 1 and 0 against true, so neither check can
    // pass unless this folder's file was read.
    p.argumenty = QStringList{bezwzgledny};
    ASSERT_EQ(InicjalizacjaStartowa(p), WynikStartu::Zakonczony);
    EXPECT_EQ(ustawienia().IDFirma, 3);
    EXPECT_FALSE(ustawienia().WierszPodwojny);
}

// Two conditions end a start before it makes any folder. Each must show exactly one message and
// return Przerwany, which is what tells the caller not to go on.
TEST_F(Start, ZaMaloKolorowIKatalogDystrybucjiKoncza)
{
    glebia = 4;
    EXPECT_EQ(InicjalizacjaStartowa(p), WynikStartu::Przerwany);
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tytul, "Nieprawidłowe ustawienie dla karty graficznej");
    EXPECT_EQ(ui.komunikaty[0].tekst, "Program może działać jedynie w trybie 256 kolorów (lub więcej).\r\n"
                                      "Proszę zmienić ustawienia karty graficznej i ponownie uruchomić program");
    EXPECT_EQ(ui.komunikaty[0].flagi, 64);
    EXPECT_FALSE(QFileInfo::exists(prog() + "dane")) << "nothing done after the check";

    // The depth is put back so that only the path can stop the second start. The folder named next
    // is not created by the test, and its mixed case must match although the message spells it in
    // capitals.
    glebia = 24;
    ui.komunikaty.clear();
    p.folderProgramu = korzen.path() + "/E/Dystrybucja/Kalvet/";
    EXPECT_EQ(InicjalizacjaStartowa(p), WynikStartu::Przerwany);
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tytul, "UWAGA");
    EXPECT_EQ(ui.komunikaty[0].tekst, "Nie można uruchamiac programu z katalogu DYSTRYBUCJA ! Usuń CONFIG.INI");
    EXPECT_EQ(ui.komunikaty[0].flagi, 0);
    EXPECT_FALSE(QFileInfo::exists(roboczyDomyslny()));
}

// The first line of fnet.cfg alone decides whether this is a network workstation. If that line is
// blank, the location stays local even when a later line holds an address, as in the fourth row.
// Spaces around an address are kept and the line end is cut: " serwer:C:\Dane " followed by CR LF
// comes back with both its spaces.
TEST_F(Start, LiniaSieciowaZFnetCfg)
{
    struct Przypadek {
        const char* tresc;  // nullptr: no file
        bool sieciowe;
        QString lokalizacja;
    };
    const Przypadek przypadki[] = {
        {nullptr, false, prog() + "dane"},
        {"", false, prog() + "dane"},
        {"    ", false, prog() + "dane"},
        {" \t\r\n127.0.0.1:/srv", false, prog() + "dane"},
        {"serwer:C:\\Dane", true, "serwer:C:\\Dane"},
        {" serwer:C:\\Dane \r\ndruga linia", true, " serwer:C:\\Dane "},
        {"127.0.0.1:/srv/dane\n", true, "127.0.0.1:/srv/dane"},
    };
    for (const auto& c : przypadki) {
        // Removed on every round so that a row does not depend on its place in the table: the
        // nullptr row must find no file at all.
        QFile::remove(prog() + "fnet.cfg");
        if (c.tresc)
            zapisz(prog() + "fnet.cfg", c.tresc);
        ASSERT_EQ(InicjalizacjaStartowa(p), WynikStartu::Zakonczony) << (c.tresc ? c.tresc : "none");
        EXPECT_EQ(srodowisko().stanowiskoSieciowe(), c.sieciowe) << (c.tresc ? c.tresc : "none");
        EXPECT_EQ(srodowisko().lokalizacjaBazy, c.lokalizacja);
        EXPECT_TRUE(QFileInfo(prog() + "dane").isDir()) << "the local data folder is made anyway";
    }
    // The separator follows the kind of path. A network location with backslashes gets a backslash
    // before kv.fdb and one with slashes gets a slash. A local path gets a slash even if it
    // contains a backslash, which on Linux is an ordinary character in a name.
    EXPECT_EQ(NazwaBazy("serwer:C:\\Dane", true), "serwer:C:\\Dane\\kv.fdb");
    EXPECT_EQ(NazwaBazy("127.0.0.1:/srv/dane", true), "127.0.0.1:/srv/dane/kv.fdb");
    EXPECT_EQ(NazwaBazy("/opt/p\\x/dane", false), "/opt/p\\x/dane/kv.fdb");
}

TEST_F(Start, StanowiskoSieciowePomijaSzablonIUsuwaPlikiZErasemb)
{
    zapisz(prog() + "fnet.cfg", "serwer:C:\\Dane");
    zapisz(prog() + "stary.dll", "x");
    zapisz(prog() + "pod/stary2.dll", "x");
    zapisz(korzen.path() + "/poza.txt", "x");
    // The entries are, in order: a plain file, a file in a subfolder written with a backslash, a
    // missing file, a relative and an absolute path leading out of the program folder, an empty
    // line, and a folder. Only the first two may be deleted, and the others must not stop the
    // start.
    zapisz(prog() + "erasemb.cfg", "stary.dll\r\npod\\stary2.dll\r\nbrak.dll\r\n../poza.txt\r\n" +
                                       (korzen.path() + "/poza.txt").toUtf8() + "\r\n\r\npod\r\n");
    // A listed file has to go even when it is marked read-only.
    QFile(prog() + "stary.dll").setPermissions(QFileDevice::ReadOwner);
    ASSERT_EQ(InicjalizacjaStartowa(p), WynikStartu::Zakonczony);
    EXPECT_FALSE(QFileInfo::exists(prog() + "stary.dll"));
    EXPECT_FALSE(QFileInfo::exists(prog() + "pod/stary2.dll"));
    EXPECT_TRUE(QFileInfo::exists(korzen.path() + "/poza.txt")) << "names stay inside the program folder";
    EXPECT_TRUE(QFileInfo(prog() + "pod").isDir());
    EXPECT_TRUE(QFileInfo::exists(prog() + "erasemb.cfg"));
    EXPECT_TRUE(QFileInfo::exists(prog() + "kv")) << "the template is neither copied nor deleted";
    EXPECT_FALSE(QFileInfo::exists(prog() + "dane/kv.fdb"));
    // Processed again at every start.
    zapisz(prog() + "stary.dll", "x");
    ASSERT_EQ(InicjalizacjaStartowa(p), WynikStartu::Zakonczony);
    EXPECT_FALSE(QFileInfo::exists(prog() + "stary.dll"));

    // On a single workstation the list is ignored.
    QFile::remove(prog() + "fnet.cfg");
    // The list from above still names this file, so the missing fnet.cfg is the one thing that
    // keeps it from being deleted.
    zapisz(prog() + "stary.dll", "x");
    ASSERT_EQ(InicjalizacjaStartowa(p), WynikStartu::Zakonczony);
    EXPECT_TRUE(QFileInfo::exists(prog() + "stary.dll"));
}

// With neither a database nor a template there is nothing to copy. The start reports it but still
// returns Zakonczony, so a caller cannot learn from the result that a database exists.
TEST_F(Start, BrakBazyISzablonu)
{
    QFile::remove(prog() + "kv");
    ASSERT_EQ(InicjalizacjaStartowa(p), WynikStartu::Zakonczony);
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tytul, " BŁĄD !");
    EXPECT_EQ(ui.komunikaty[0].tekst, "Brak szablonu bazy. Proszę o kontakt z Velstro MERIVAN.");
    EXPECT_EQ(ui.komunikaty[0].flagi, 16);
}

// Two files in the program folder change the start: Serwis.txt turns on service mode, in which a
// newly installed database is announced, and the marker moves the data to the shared folder. The
// local data folder is then not created at all.
TEST_F(Start, TrybSerwisowyIWspolnyFolderDanych)
{
    zapisz(prog() + "Serwis.txt", "Plik serwisowy");
    zapisz(prog() + kZnacznikDanychWspolnych, "# zainstalowany\n");
    ASSERT_TRUE(QDir().mkpath(p.folderWspolny + "/Merivan/Kalvet/Dane"));
    ASSERT_EQ(InicjalizacjaStartowa(p), WynikStartu::Zakonczony);
    EXPECT_TRUE(srodowisko().trybSerwisowy);
    EXPECT_EQ(srodowisko().folderDanych, p.folderWspolny + "/Merivan/Kalvet/Dane");
    EXPECT_FALSE(QFileInfo::exists(prog() + "dane"));
    EXPECT_TRUE(QFileInfo::exists(p.folderWspolny + "/Merivan/Kalvet/Dane/kv.fdb"));
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tytul, " INFORMACJA");
    EXPECT_EQ(ui.komunikaty[0].tekst, "Instalacja nowej bazy");
    EXPECT_EQ(ui.zajetosc, 0) << "the busy pointer is put back";
    // Shown once: the next start finds the database.
    ASSERT_EQ(InicjalizacjaStartowa(p), WynikStartu::Zakonczony);
    EXPECT_EQ(ui.komunikaty.size(), 1);
}

TEST_F(Start, ProgramBezZnacznikaInstalacjiNieDotykaWspolnychDanych)
{
    // A build or a copy of the program on a machine where Kalvet is also
    // installed, with an office's database in the shared folder.
    const QString dane = p.folderWspolny + "/Merivan/Kalvet/Dane";
    ASSERT_TRUE(QDir().mkpath(dane));
    zapisz(dane + "/kv.fdb", "baza biura");
    // The shared folder is there and can be used, so choosing the local one shows that the missing
    // marker decides, not the state of the shared folder.
    ASSERT_EQ(InicjalizacjaStartowa(p), WynikStartu::Zakonczony);
    EXPECT_EQ(srodowisko().folderDanych, prog() + "dane");
    EXPECT_EQ(srodowisko().lokalizacjaBazy, prog() + "dane");
    EXPECT_TRUE(QFileInfo::exists(prog() + "dane/kv.fdb"));
    QFile biuro(dane + "/kv.fdb");
    ASSERT_TRUE(biuro.open(QIODevice::ReadOnly));
    EXPECT_EQ(biuro.readAll(), "baza biura");
    // The listing catches a file added beside the database, which comparing the database's bytes
    // would miss.
    EXPECT_EQ(QDir(dane).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"kv.fdb"});

    // The marker is a file: a folder of that name says nothing.
    ASSERT_TRUE(QDir().mkpath(prog() + kZnacznikDanychWspolnych));
    ASSERT_EQ(InicjalizacjaStartowa(p), WynikStartu::Zakonczony);
    EXPECT_EQ(srodowisko().folderDanych, prog() + "dane");
}

TEST_F(Start, BazaWeWspolnymFolderzeGrupyJestDlaCalejGrupy)
{
    // The installation's data folder: the group may write, others nothing.
    const QString dane = p.folderWspolny + "/Merivan/Kalvet/Dane";
    ASSERT_TRUE(QDir().mkpath(dane));
    // An empty marker is enough here, while another test writes text into it: it counts by being
    // there.
    zapisz(prog() + kZnacznikDanychWspolnych, "");
    ASSERT_TRUE(QFile::setPermissions(dane, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ExeGroup));
    // The template gives its group no right to write, so if the database has that right, the start
    // must have added it to match the folder.
    ASSERT_TRUE(QFile::setPermissions(prog() + "kv", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // A umask of 077 strips all group and other rights from newly created files, for example 0660
    // becomes 0600, so the group's rights must be set explicitly after the copy. The mask belongs
    // to the whole process; it is put back before the first ASSERT, which could leave the test and
    // pass the mask on to later ones.
    const mode_t dawna = ::umask(077);
    const WynikStartu wynik = InicjalizacjaStartowa(p);
    ::umask(dawna);
    ASSERT_EQ(wynik, WynikStartu::Zakonczony);
    const QFileDevice::Permissions prawa = QFileInfo(dane + "/kv.fdb").permissions();
    EXPECT_TRUE(prawa.testFlag(QFileDevice::ReadGroup) && prawa.testFlag(QFileDevice::WriteGroup))
        << "another member of the group opens it next";
    EXPECT_FALSE(prawa.testFlag(QFileDevice::WriteOther));
}

// The counterpart of the test above: here the group may read and enter the data folder but not
// write to it, so the database must not become writable for the group.
TEST_F(Start, FolderDanychBezPrawGrupyNieRozszerzaPraw)
{
    ASSERT_TRUE(QFile::setPermissions(prog() + "kv", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(QDir().mkpath(prog() + "dane"));
    ASSERT_TRUE(QFile::setPermissions(prog() + "dane", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                           QFileDevice::ExeGroup));
    ASSERT_EQ(InicjalizacjaStartowa(p), WynikStartu::Zakonczony);
    EXPECT_FALSE(QFileInfo(prog() + "dane/kv.fdb").permissions().testFlag(QFileDevice::WriteGroup));
}

// The first start makes the database and the second is the one that removes an ordinary template,
// so the link has to survive both. The file it points to must stay as well.
TEST_F(Start, DowiazanySzablonInstalacjiZostajePoUtworzeniuBazy)
{
    // An installed program links the template from where the package keeps it.
    const QString pakiet = korzen.path() + "/usr/share/kalvet/kv";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pakiet).path()));
    // Moved, not copied, so the link made next is the program folder's only way to the template.
    ASSERT_TRUE(QFile::rename(prog() + "kv", pakiet));
    ASSERT_TRUE(QFile::link(pakiet, prog() + "kv"));
    ASSERT_EQ(InicjalizacjaStartowa(p), WynikStartu::Zakonczony);
    ASSERT_TRUE(QFileInfo::exists(prog() + "dane/kv.fdb"));
    ASSERT_EQ(InicjalizacjaStartowa(p), WynikStartu::Zakonczony);
    EXPECT_TRUE(QFileInfo(prog() + "kv").isSymLink()) << "the link stays for the next data folder";
    EXPECT_TRUE(QFileInfo::exists(pakiet));
}

// A file that cannot be read is not treated like a missing one. A missing fnet.cfg means local
// data, so going on here could start a network workstation on a local database; the start ends
// with a message instead.
TEST_F(Start, NieczytelnyFnetCfgKonczyZKomunikatem)
{
    ASSERT_TRUE(QDir().mkpath(prog() + "fnet.cfg"));  // a folder cannot be read as a file
    EXPECT_EQ(InicjalizacjaStartowa(p), WynikStartu::Przerwany);
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].flagi, 16);
    EXPECT_TRUE(ui.komunikaty[0].tekst.contains("fnet.cfg"));
    EXPECT_TRUE(ui.komunikaty[0].tekst.contains("folder")) << "the reason, not an unknown error";
}

// Where an entry really leads decides, not how it is spelled. Through dirlnk the file lies outside
// the program folder and stays; through podlnk it lies in pod, inside that folder, and is deleted.
TEST_F(Start, ErasembNieSiegaPrzezDowiazanyFolder)
{
    zapisz(prog() + "fnet.cfg", "serwer:C:\\Dane");
    zapisz(korzen.path() + "/gdzieindziej/ofiara", "x");
    ASSERT_TRUE(QFile::link(korzen.path() + "/gdzieindziej", prog() + "dirlnk"));
    zapisz(prog() + "pod/stary.dll", "x");
    ASSERT_TRUE(QFile::link(prog() + "pod", prog() + "podlnk"));
    zapisz(prog() + "erasemb.cfg", "dirlnk/ofiara\r\npodlnk/stary.dll\r\n");
    ASSERT_EQ(InicjalizacjaStartowa(p), WynikStartu::Zakonczony);
    EXPECT_TRUE(QFileInfo::exists(korzen.path() + "/gdzieindziej/ofiara")) << "outside the program folder";
    EXPECT_FALSE(QFileInfo::exists(prog() + "pod/stary.dll")) << "a link inside the program folder stays usable";
}


TEST_F(Start, ErasembLinieKonczaCrLfLfICr)
{
    // Line ends of other systems, and a CR doubled by two conversions: no
    // CR is left in a name, so each listed file goes.
    zapisz(prog() + "fnet.cfg", "serwer:C:\\Dane");
    for (const char* nazwa : {"a.dll", "b.dll", "c.dll", "d.dll"})
        zapisz(prog() + nazwa, "x");
    // Split up, this is a.dll ended by CR CR LF, b.dll by CR, c.dll by LF and d.dll by a last CR.
    // A CR left on a name would make it miss its file, and the check below would find that file
    // still there.
    zapisz(prog() + "erasemb.cfg", "a.dll\r\r\nb.dll\rc.dll\nd.dll\r");
    ASSERT_EQ(InicjalizacjaStartowa(p), WynikStartu::Zakonczony);
    for (const char* nazwa : {"a.dll", "b.dll", "c.dll", "d.dll"})
        EXPECT_FALSE(QFileInfo::exists(prog() + nazwa)) << nazwa;
}

// The second and third numbers are padded to at least two digits and longer ones are written
// whole: 5 gives 05 and 104 stays 104. The fourth number appears in none of the texts, as the row
// with 77 shows.
TEST(Wersja, TekstyWersji)
{
    struct Przypadek {
        Wersja w;
        const char* skrot;
        const char* pelna;
        const char* rewizja;
    };
    const Przypadek przypadki[] = {
        {{2022, 1, 1, 0}, "ver.2022.01", "2022.01.01", "01"},
        {{3, 12, 104, 0}, "ver.3.12", "3.12.104", "104"},
        {{0, 0, 0, 0}, "ver.0.00", "0.00.00", "00"},
        {{1, 5, 3, 77}, "ver.1.05", "1.05.03", "03"},
    };
    for (const auto& c : przypadki) {
        EXPECT_EQ(c.w.WersjaSkrot(), c.skrot);
        EXPECT_EQ(c.w.WersjaPelna(), c.pelna);
        EXPECT_EQ(c.w.Rewizja(), c.rewizja);
    }
}

namespace {

// Records what the program entry opened, in order.
class ZapisOkien : public OknaStartu {
public:
    QString zastosujStyl() override
    {
        zdarzenia << "styl";
        return {};
    }
    void pokazOProgramie() override { zdarzenia << "o programie"; }
    // Stands for the whole time the main window is open. What the tests need is copied out of dm
    // here, because they look at it after UruchomKalvet has returned.
    void uruchomOknoGlowne(TDataModule1& dm) override
    {
        zdarzenia << "okno glowne";
        nazwaBazy = dm.IBDatabase1.nazwaBazy();
        platnosci = dm.platnosci().dostepna;
        EXPECT_TRUE(dm.IBDatabase1.otwarte());
        // Plays a user who picks another company while the window is open. Finding 5 in Config.ini
        // afterwards shows that the settings are written after the window has closed.
        ustawienia().IDFirma = 5;
    }
    QStringList zdarzenia;
    QString nazwaBazy;
    bool platnosci = false;
};

}  // namespace

// A complete local run followed by one stopped at the colour check. Both return 0, so the exit
// code does not tell them apart; the recorded events and Config.ini do.
TEST_F(Start, ProgramLokalnieNaWbudowanymSilnikuIUstawieniaNaKoncu)
{
    ZapisOkien okna;
    Poswiadczenia pos{BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    EXPECT_EQ(UruchomKalvet(p, okna, pos), 0);
    EXPECT_EQ(okna.zdarzenia, QStringList({"styl", "o programie", "okno glowne"}));
    EXPECT_EQ(okna.nazwaBazy, prog() + "dane/kv.fdb");
    EXPECT_TRUE(ui.komunikaty.isEmpty());
    const QByteArray ini = czytaj(roboczyDomyslny() + "/Config.ini");
    EXPECT_TRUE(ini.contains("IDFirma=5")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("WierszPodwojny=1"));
    EXPECT_FALSE(ini.contains(pos.haslo.toUtf8())) << "the password is never written";

    // A start stopped at a check writes nothing.
    zapisz(roboczyDomyslny() + "/Config.ini", "[Ustawienia]\r\nIDFirma=9\r\n");
    // The 9 in the file is neither the default nor the 5 set by the window, and the whole file is
    // compared, so any writing by the stopped start would show.
    glebia = 1;
    ZapisOkien przerwane;
    EXPECT_EQ(UruchomKalvet(p, przerwane, pos), 0);
    EXPECT_TRUE(przerwane.zdarzenia.isEmpty());
    EXPECT_EQ(czytaj(roboczyDomyslny() + "/Config.ini"), "[Ustawienia]\r\nIDFirma=9\r\n");
}

namespace {

// The login the database saw and whether it let the program read a company.
class LoginOkna : public ZapisOkien {
public:
    // The base version runs first, so the order of events and the state of the connection are
    // recorded as in the other tests. A refused query ends up in blad instead of leaving through
    // UruchomKalvet, and the test can then show the reason.
    void uruchomOknoGlowne(TDataModule1& dm) override
    {
        ZapisOkien::uruchomOknoGlowne(dm);
        try {
            FbTransakcja t(dm.IBDatabase1);
            // rdb$database holds exactly one row, so the query returns the login and the count
            // together. Counting FIRMA makes it fail for a login that may connect but not read the
            // table.
            FbZapytanie q(t, "select current_user, (select count(*) from FIRMA) from rdb$database");
            q.otworz();
            if (q.nastepny())
                uzytkownik = q.tekstPrzyciety(0);
        } catch (const BladBazy& e) {
            blad = e.tekst();
        }
    }
    QString uzytkownik;
    QString blad;
};

}  // namespace

// A user whose Wexon stored the server's login, back on the local database:
// the local file is opened with the program's own login, not with the
// server's (which has no rights there); its own network line still gets it.
TEST_F(Start, LoginSerweraTylkoDlaJegoLinii)
{
    const QString plik = dom() + "/.config/Merivan/Kalvet.conf";
    zapisz(plik, "[Baza]\nUzytkownik=KALVET\nHaslo=tajne\nDla=127.0.0.1:/var/lib/kalvet-serwer\n");
    ASSERT_TRUE(QFile::setPermissions(plik, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QStringList linie;
    // Notes the line it was asked about and then picks the login from the stored file. The empty
    // environment keeps variables of the machine running the test out of the choice.
    const WyborPoswiadczen wybor = [&](const QString& linia) {
        linie << linia;
        return WczytajPoswiadczenia(plik, QProcessEnvironment(), linia);
    };

    LoginOkna lokalnie;
    EXPECT_EQ(UruchomKalvet(p, lokalnie, wybor), 0);
    // Checked before wybor is called directly at the end, which adds another line. A local start
    // asks once, with an empty line.
    EXPECT_EQ(linie, QStringList{QString()});
    EXPECT_EQ(lokalnie.zdarzenia, QStringList({"styl", "o programie", "okno glowne"}));
    EXPECT_EQ(lokalnie.blad, "");
    EXPECT_EQ(lokalnie.uzytkownik.toUpper(), "SYSDBA");
    EXPECT_TRUE(ui.komunikaty.isEmpty());
    // The same file gives the stored login when asked for the line it was saved for, so the local
    // result above does not come from a file that could not be read.
    EXPECT_EQ(wybor("127.0.0.1:/var/lib/kalvet-serwer").uzytkownik, "KALVET");
}

TEST_F(Start, DowiazanieDoNiezamontowanegoDyskuZostaje)
{
    ASSERT_TRUE(QDir().mkpath(prog() + "dane"));
    // The folder dysk is never made, so the link leads nowhere. An existence check that follows
    // links reports such a database as missing, and the start must still not copy the template in
    // its place or remove either of them.
    const QString cel = korzen.path() + "/dysk/kv.fdb";
    ASSERT_TRUE(QFile::link(cel, prog() + "dane/kv.fdb"));
    ZapisOkien okna;
    EXPECT_EQ(UruchomKalvet(p, okna, Poswiadczenia{BazaTestowa::uzytkownik(), BazaTestowa::haslo()}), 0);
    EXPECT_EQ(okna.zdarzenia, QStringList({"styl", "o programie"})) << "no empty database in its place";
    EXPECT_EQ(QFileInfo(prog() + "dane/kv.fdb").symLinkTarget(), cel);
    EXPECT_TRUE(QFileInfo::exists(prog() + "kv")) << "the template stays while the database is not there";
    EXPECT_FALSE(QFileInfo::exists(cel));
    ASSERT_EQ(ui.komunikaty.size(), 1);
    const QStringList linie = ui.komunikaty[0].tekst.split("\r\n");
    // The fixed text, what to check, the location, and the engine's words
    // below them, marked as the server's.
    ASSERT_GE(linie.size(), 6) << ui.komunikaty[0].tekst.toStdString();
    EXPECT_EQ(linie[0], "Połączenie z bazą zakończone niepowodzeniem.");
    EXPECT_TRUE(linie[1].startsWith("Nie można otworzyć bazy danych: brak pliku bazy")) << linie[1].toStdString();
    EXPECT_EQ(linie[2], "Baza danych: " + prog() + "dane/kv.fdb");
    EXPECT_EQ(linie[3], "");
    EXPECT_EQ(linie[4], "Komunikat serwera bazy danych:");
    EXPECT_FALSE(linie[5].isEmpty());
}

// The backslash is part of one folder's name here. Taken for a separator, it would give a wrong
// path when kv.fdb is added, and the database would not open.
TEST_F(Start, LokalnyFolderZUkosnikiemWstecznym)
{
    const QString folder = korzen.path() + "/p\\x/";
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(BazaTestowa::szablon(), folder + "kv"));
    p.folderProgramu = folder;
    ZapisOkien okna;
    EXPECT_EQ(UruchomKalvet(p, okna, Poswiadczenia{BazaTestowa::uzytkownik(), BazaTestowa::haslo()}), 0);
    EXPECT_EQ(okna.zdarzenia, QStringList({"styl", "o programie", "okno glowne"}));
    EXPECT_EQ(okna.nazwaBazy, folder + "dane/kv.fdb");
    EXPECT_TRUE(ui.komunikaty.isEmpty());
}

// Three starts against one server database: one that works, one to a port where nothing answers,
// and one with a wrong password. The failed ones stop after the about window, and each shows one
// message that gives its own cause.
TEST_F(Start, ProgramPrzezSerwerIZatrzymanySerwer)
{
    if (!BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    BazaTestowa baza;
    Poswiadczenia pos{BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    zapisz(prog() + "fnet.cfg", ("127.0.0.1:" + baza.folder()).toUtf8());
    ZapisOkien okna;
    EXPECT_EQ(UruchomKalvet(p, okna, pos), 0);
    EXPECT_EQ(okna.zdarzenia, QStringList({"styl", "o programie", "okno glowne"}));
    EXPECT_EQ(okna.nazwaBazy, "127.0.0.1:" + baza.plik());
    EXPECT_TRUE(ui.komunikaty.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(prog() + "dane/kv.fdb")) << "no local database on a network workstation";
    EXPECT_TRUE(czytaj(roboczyDomyslny() + "/Config.ini").contains("IDFirma=5"));

    // No server answers on this port: as with the server stopped.
    QFile::remove(roboczyDomyslny() + "/Config.ini");
    zapisz(prog() + "fnet.cfg", ("127.0.0.1/3059:" + baza.folder()).toUtf8());
    ZapisOkien bezSerwera;
    EXPECT_EQ(UruchomKalvet(p, bezSerwera, pos), 0);
    EXPECT_EQ(bezSerwera.zdarzenia, QStringList({"styl", "o programie"}));
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tytul, " BŁĄD !");
    // value() gives an empty string past the end of the list, so a message with too few lines
    // fails the checks instead of breaking off the run.
    const QStringList linie = ui.komunikaty[0].tekst.split("\r\n");
    EXPECT_EQ(linie.value(0), "Połączenie z bazą zakończone niepowodzeniem.");
    EXPECT_TRUE(linie.value(1).startsWith("Serwer bazy danych nie odpowiada.")) << linie.value(1).toStdString();
    EXPECT_EQ(linie.value(2), "Baza danych: 127.0.0.1/3059:" + baza.plik());
    EXPECT_EQ(linie.value(4), "Komunikat serwera bazy danych:");
    // Unlike a start stopped at a check, one that fails to connect still writes its settings. They
    // hold 1 because they were read anew and no window changed them to 5.
    const QByteArray ini = czytaj(roboczyDomyslny() + "/Config.ini");
    EXPECT_TRUE(ini.contains("IDFirma=1")) << "settings are written with the values read at start";

    // Wrong credentials are a failed connection too.
    ui.komunikaty.clear();
    zapisz(prog() + "fnet.cfg", ("127.0.0.1:" + baza.folder()).toUtf8());
    ZapisOkien zleHaslo;
    UruchomKalvet(p, zleHaslo, Poswiadczenia{pos.uzytkownik, "zle-haslo"});
    EXPECT_EQ(zleHaslo.zdarzenia.size(), 2);
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_TRUE(ui.komunikaty[0].tekst.startsWith("Połączenie z bazą zakończone niepowodzeniem.\r\n"
                                                  "Serwer bazy danych odrzucił nazwę użytkownika lub hasło."));
    EXPECT_FALSE(ui.komunikaty[0].tekst.contains("zle-haslo")) << "a password is never shown";
}

// Both starts use the same database, so their order matters: once the owner's start has added the
// table, the other user's start would have nothing left to report. A table that cannot be added is
// no reason to stop; the main window opens with payments marked as unavailable.
TEST_F(Start, BazaBezTabeliPlatnosciINieWlascicielMowiRazIDzialaDalej)
{
    if (!BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    BazaTestowa baza(BazaTestowa::szablon2026_1_1());
    UzytkownikSerwera ksiegowa(baza.przezSerwer());
    zapisz(prog() + "fnet.cfg", ("127.0.0.1:" + baza.folder()).toUtf8());
    ZapisOkien okna;
    EXPECT_EQ(UruchomKalvet(p, okna, Poswiadczenia{ksiegowa.nazwa(), ksiegowa.haslo()}), 0);
    EXPECT_EQ(okna.zdarzenia, QStringList({"styl", "o programie", "okno glowne"}));
    EXPECT_FALSE(okna.platnosci);
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tytul, " INFORMACJA");
    const QStringList linie = ui.komunikaty[0].tekst.split("\r\n");
    ASSERT_EQ(linie.size(), 2) << ui.komunikaty[0].tekst.toStdString();
    EXPECT_EQ(linie[0], "Nie udało się dodać do bazy danych tabeli danych płatności. Program działa dalej bez "
                        "danych płatności firm (rachunek, termin i sposób zapłaty); tabelę doda uruchomienie "
                        "programu przez właściciela bazy danych.");
    EXPECT_TRUE(linie[1].contains("privilege")) << linie[1].toStdString();

    // The owner's start adds the table and says nothing.
    ui.komunikaty.clear();
    ZapisOkien wlasciciel;
    EXPECT_EQ(UruchomKalvet(p, wlasciciel, Poswiadczenia{BazaTestowa::uzytkownik(), BazaTestowa::haslo()}), 0);
    EXPECT_TRUE(wlasciciel.platnosci);
    EXPECT_TRUE(ui.komunikaty.isEmpty());
}
