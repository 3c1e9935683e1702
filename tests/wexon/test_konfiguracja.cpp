/*
 * Tests KonfiguracjaStanowiska without its window: reading and saving the line in fnet.cfg,
 * keeping a login tied to that line, going back to the local database, and checking a connection.
 * Messages go to a recording callback that also answers the question, so a test compares the
 * messages, the result Close or StayOpen, and the files left on disk. The file tests work in
 * temporary folders. The connection checks use a Firebird server when there is one, and also ports
 * that refuse or stay silent. Cases about denied rights take root into account, because file
 * permissions do not stop root.
 */
#include "BazaTestowa.h"
#include "JakoZwyklyUzytkownik.h"
#include "KonfiguracjaStanowiska.h"
#include "SprawdzanieWTle.h"
#include "UzytkownikSerwera.h"

#include "app/Poswiadczenia.h"
#include "data/FbPolaczenie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <iostream>

// Readable failure output for Qt strings (QString's comes with the
// shared fixtures).
inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    *os << '"' << b.toStdString() << '"';
}

namespace {

// Table rows show up in test output by their name only.
template <typename Przypadek>
    requires requires(const Przypadek& p) { p.nazwa; }
// The constraint keeps this printer to types that have a member nazwa, so other types still find
// their own printers.
void PrintTo(const Przypadek& p, std::ostream* os)
{
    *os << p.nazwa;
}

struct Pokazany {
    QString caption;
    QString text;
    int flags = 0;
    // Lets the tests compare whole lists of messages at once, so a wrong text, a wrong order or
    // one message too many fails in the same check.
    friend bool operator==(const Pokazany&, const Pokazany&) = default;
};

void PrintTo(const Pokazany& p, std::ostream* os)
{
    *os << '{' << p.caption.toStdString() << " | " << p.text.toStdString() << " | " << p.flags
        << '}';
}

// Records every message and answers questions with a chosen button.
struct Rejestr {
    QList<Pokazany> pokazane;
    // Yes by default. Assigning an empty register brings this back, so a test that wants No has to
    // set it after the reset.
    int odpowiedz = Komunikat::IdYes;

    KonfiguracjaStanowiska::Komunikator komunikator()
    {
        // The callback keeps a pointer to this register. Resetting the register by assignment
        // leaves it in the same place, so objects created earlier go on recording into the cleared
        // list.
        return [this](const QString& caption, const QString& text, int flags) {
            pokazane.append({caption, text, flags});
            return (flags & Komunikat::MaskaPrzyciskow) == Komunikat::YesNo ? odpowiedz
                                                                             : Komunikat::IdOk;
        };
    }
};

// The expected messages word for word with their flags: 292 for a question, 64 for information, 16
// for an error.
const Pokazany Pytanie{QStringLiteral("Konfiguracja stanowiska"),
                       QStringLiteral("Czy na pewno ustawić stanowisko do pracy sieciowej ?"), 292};
const Pokazany Ustawiona{QStringLiteral("Konfiguracja stanowiska"),
                         QStringLiteral("Konfiguracja sieciowa stanowiska została ustawiona."), 64};
const Pokazany PytanieLokalna{QStringLiteral("Konfiguracja stanowiska"),
                              QStringLiteral("Czy na pewno ustawić stanowisko do pracy z bazą lokalną ?"), 292};
const Pokazany Lokalna{QStringLiteral("Konfiguracja stanowiska"), QStringLiteral("Stanowisko pracuje z bazą lokalną."),
                       64};
const Pokazany PolaPuste{QStringLiteral("Błąd"),
                         QStringLiteral("Wszystkie pola muszą być prawidłowo wypełnione"), 16};

// Sixty bytes with a second line, longer than what the tests save over it, so remains of the old
// content would show if the file were not cut to its new length.
const QByteArray StaraZawartosc = "stary-serwer-o-dlugiej-nazwie:/bardzo/dluga/sciezka\nnastepna";

void utworzPlik(const QString& sciezka, const QByteArray& zawartosc)
{
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly)) << plik.errorString().toStdString();
    ASSERT_EQ(plik.write(zawartosc), zawartosc.size());
}

QByteArray odczytajPlik(const QString& sciezka)
{
    QFile plik(sciezka);
    // An unreadable or missing file gives the same empty result as an empty one.
    if (!plik.open(QIODevice::ReadOnly))
        return {};
    return plik.readAll();
}

QStringList zawartoscFolderu(const QString& folder)
{
    // Hidden and system entries are included so that a leftover temporary file or a broken link
    // would be seen. A folder that does not exist gives an empty list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class KonfiguracjaTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(katalog.isValid()); }

    QString plik() const { return katalog.filePath(QStringLiteral("fnet.cfg")); }
    // Makes a new object for each call, so nothing is carried from a save to a later read except
    // the file. Without a login path it handles the line alone and asks for no user or password.
    KonfiguracjaStanowiska logika() { return {katalog.path(), rejestr.komunikator()}; }

    QTemporaryDir katalog;
    Rejestr rejestr;
};

// ---- saving ---------------------------------------------------------------

struct PrzypadekZapisu {
    const char* nazwa;
    QString serwer;
    QString sciezka;
    QByteArray oczekiwanyPlik;
    // Differs from the path typed in when a closing backslash was dropped on saving.
    QString sciezkaPoOdczycie;
};

class ZapisTest : public KonfiguracjaTest, public ::testing::WithParamInterface<PrzypadekZapisu> {};

TEST_P(ZapisTest, ZapisujeLinieBezZnakuKoncaIOdczytujeJaZPowrotem)
{
    const PrzypadekZapisu& p = GetParam();
    // Saving starts from a longer file with two lines, so the checks below also show that the old
    // content is replaced as a whole.
    utworzPlik(plik(), StaraZawartosc);

    EXPECT_EQ(logika().zapisz(p.serwer, p.sciezka), KonfiguracjaStanowiska::Wynik::Close);

    const QByteArray zapisane = odczytajPlik(plik());
    EXPECT_EQ(zapisane, p.oczekiwanyPlik);
    EXPECT_FALSE(zapisane.contains('\n'));
    EXPECT_FALSE(zapisane.contains('\r'));
    EXPECT_EQ(rejestr.pokazane, (QList<Pokazany>{Pytanie, Ustawiona}));
    // No temporary files left beside the result.
    EXPECT_EQ(zawartoscFolderu(katalog.path()), QStringList{QStringLiteral("fnet.cfg")});

    Rejestr ponownie;
    // A second object with its own register reads the file back, so the result comes from the
    // disk, and a message while reading would not mix with those from saving.
    const auto wpis = KonfiguracjaStanowiska(katalog.path(), ponownie.komunikator()).wczytaj();
    EXPECT_EQ(wpis.serwer, p.serwer);
    EXPECT_EQ(wpis.sciezka, p.sciezkaPoOdczycie);
    EXPECT_TRUE(ponownie.pokazane.isEmpty());
}

// One closing backslash is dropped, not all of them: a path ending in two keeps one. A closing
// slash stays, and so does a backslash followed by a space, since it is not the last character.
// Spaces around the server are written as typed. In the UTF-8 row the literal is split before "d",
// because a hex escape would otherwise take that letter as another digit.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZapisTest,
    ::testing::Values(
        PrzypadekZapisu{"KoncowyUkosnikUsuniety", QStringLiteral("192.168.1.10"),
                        QStringLiteral("C:\\Dane\\"), "192.168.1.10:C:\\Dane",
                        QStringLiteral("C:\\Dane")},
        PrzypadekZapisu{"TylkoJedenZDwochUkosnikow", QStringLiteral("serwer"),
                        QStringLiteral("C:\\Dane\\\\"), "serwer:C:\\Dane\\",
                        QStringLiteral("C:\\Dane\\")},
        PrzypadekZapisu{"BezKoncowegoUkosnika", QStringLiteral("serwer"),
                        QStringLiteral("D:\\Kalvet\\dane"), "serwer:D:\\Kalvet\\dane",
                        QStringLiteral("D:\\Kalvet\\dane")},
        PrzypadekZapisu{"SpacjeWokolSerweraZachowane", QStringLiteral(" serwer "),
                        QStringLiteral("C:\\Dane"), " serwer :C:\\Dane", QStringLiteral("C:\\Dane")},
        PrzypadekZapisu{"SpacjeWSciezceZachowane", QStringLiteral("srv"),
                        QStringLiteral(" C:\\Moje Dane\\ "), "srv: C:\\Moje Dane\\ ",
                        QStringLiteral(" C:\\Moje Dane\\ ")},
        PrzypadekZapisu{"KoncowySlashZachowany", QStringLiteral("127.0.0.1"),
                        QStringLiteral("/srv/dane/"), "127.0.0.1:/srv/dane/",
                        QStringLiteral("/srv/dane/")},
        PrzypadekZapisu{"PolskieLiteryWUtf8", QStringLiteral("serwer-łódź"),
                        QStringLiteral("/srv/żółć\\"),
                        "serwer-\xc5\x82\xc3\xb3" "d\xc5\xba:/srv/\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87",
                        QStringLiteral("/srv/żółć")}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(KonfiguracjaTest, TakTworzyPlikGdyGoNieBylo)
{
    EXPECT_EQ(logika().zapisz(QStringLiteral("192.168.1.10"), QStringLiteral("C:\\Dane\\")),
              KonfiguracjaStanowiska::Wynik::Close);

    const QByteArray zapisane = odczytajPlik(plik());
    EXPECT_EQ(zapisane, QByteArray("192.168.1.10:C:\\Dane"));
    // Twelve characters of address, one colon and seven of "C:\Dane" make 20, so there is neither
    // a line end nor a terminating zero.
    EXPECT_EQ(zapisane.size(), 20);
    EXPECT_EQ(rejestr.pokazane, (QList<Pokazany>{Pytanie, Ustawiona}));
}

// ---- validation and the question ------------------------------------------

struct PrzypadekPustegoPola {
    const char* nazwa;
    QString serwer;
    QString sciezka;
};

// Fields that count as empty or invalid; the question must not be asked for them.
class PustePoleTest : public KonfiguracjaTest,
                      public ::testing::WithParamInterface<PrzypadekPustegoPola> {};

TEST_P(PustePoleTest, PokazujeBladNiczegoNieZapisujeIZostawiaOkno)
{
    const auto& p = GetParam();
    utworzPlik(plik(), StaraZawartosc);

    EXPECT_EQ(logika().zapisz(p.serwer, p.sciezka), KonfiguracjaStanowiska::Wynik::StayOpen);

    // The error is the only message, which shows that the fields are checked before the question
    // and not after a Yes.
    EXPECT_EQ(rejestr.pokazane, QList<Pokazany>{PolaPuste});
    EXPECT_EQ(odczytajPlik(plik()), StaraZawartosc);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, PustePoleTest,
    ::testing::Values(
        PrzypadekPustegoPola{"PustySerwer", QString(), QStringLiteral("C:\\Dane")},
        PrzypadekPustegoPola{"SpacjeWSerwerze", QStringLiteral("   "), QStringLiteral("C:\\Dane")},
        PrzypadekPustegoPola{"PustaSciezka", QStringLiteral("srv"), QString()},
        PrzypadekPustegoPola{"BialeZnakiWSciezce", QStringLiteral("srv"), QStringLiteral(" \t ")},
        PrzypadekPustegoPola{"ObaPuste", QString(), QString()},
        PrzypadekPustegoPola{"WklejonyKoniecLiniiPrzedSerwerem", QStringLiteral("\nsrv"), QStringLiteral("C:\\Dane")},
        PrzypadekPustegoPola{"CrWSciezce", QStringLiteral("srv"), QStringLiteral("C:\\Dane\r")},
        PrzypadekPustegoPola{"TabulatorWSerwerze", QStringLiteral("s\trv"), QStringLiteral("C:\\Dane")},
        PrzypadekPustegoPola{"ZnakEscWSciezce", QStringLiteral("srv"), QStringLiteral("/d\x1b")},
        PrzypadekPustegoPola{"ZnakDelWSerwerze", QStringLiteral("srv\x7f"), QStringLiteral("/d")}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(KonfiguracjaTest, NieZamykaOknoBezZapisu)
{
    struct Przypadek {
        const char* nazwa;
        bool plikIstnial;
    };
    for (const Przypadek& p : {Przypadek{"z istniejacym plikiem", true},
                               Przypadek{"bez pliku", false}}) {
        SCOPED_TRACE(p.nazwa);
        // Removes what the round before left, so that the second case really starts without a
        // file.
        QFile::remove(plik());
        if (p.plikIstnial)
            utworzPlik(plik(), StaraZawartosc);
        rejestr = {};
        // Has to follow the reset, which puts the answer back to Yes.
        rejestr.odpowiedz = Komunikat::IdNo;

        EXPECT_EQ(logika().zapisz(QStringLiteral("srv"), QStringLiteral("C:\\Dane")),
                  KonfiguracjaStanowiska::Wynik::Close);

        EXPECT_EQ(rejestr.pokazane, QList<Pokazany>{Pytanie});
        // Without a file at the start there must be none afterwards: a No does not even create an
        // empty one.
        EXPECT_EQ(QFile::exists(plik()), p.plikIstnial);
        if (p.plikIstnial) {
            EXPECT_EQ(odczytajPlik(plik()), StaraZawartosc);
        }
    }
}

// An installed program folder links fnet.cfg to the workstation's file in
// a folder only root may write; the file itself is writable by the group
// that may change the workstation.
TEST_F(KonfiguracjaTest, ZapisPrzezDowiazanieDoPlikuWCudzymFolderze)
{
    const QString etc = katalog.filePath(QStringLiteral("etc"));
    const QString program = katalog.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(etc));
    ASSERT_TRUE(QDir().mkpath(program));
    const QString cel = etc + QStringLiteral("/fnet.cfg");
    utworzPlik(cel, StaraZawartosc);
    const auto prawa = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                       QFileDevice::WriteGroup;
    // Set explicitly because a new file gets its rights from the umask, which may take the group's
    // write permission away.
    ASSERT_TRUE(QFile::setPermissions(cel, prawa));
    ASSERT_TRUE(QFile::link(cel, program + QStringLiteral("/fnet.cfg")));
    // Root could write to the folder regardless of its rights, so for root the folder is left open
    // and only the link and the rights of the file are tested.
    const bool folderZamkniety = ::geteuid() != 0;
    if (folderZamkniety) {
        // Nothing can be created or renamed in the folder now, so saving through a temporary file
        // beside the target fails and the file has to be written in place.
        ASSERT_TRUE(QFile::setPermissions(etc, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    EXPECT_EQ(KonfiguracjaStanowiska(program, rejestr.komunikator())
                  .zapisz(QStringLiteral("127.0.0.1"), QStringLiteral("/var/lib/kalvet-serwer")),
              KonfiguracjaStanowiska::Wynik::Close);
    // Gives the folder its write permission back; without it the temporary folder could not be
    // cleared away at the end.
    QFile::setPermissions(etc, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    EXPECT_EQ(rejestr.pokazane, (QList<Pokazany>{Pytanie, Ustawiona}));
    EXPECT_TRUE(QFileInfo(program + QStringLiteral("/fnet.cfg")).isSymLink()) << "the link stays";
    // Read through the target's own path, not the link, so a new file put in place of the link
    // would not pass.
    EXPECT_EQ(odczytajPlik(cel), QByteArray("127.0.0.1:/var/lib/kalvet-serwer"));
    EXPECT_EQ(QFileInfo(cel).permissions() & prawa, prawa) << "the group may still write";
    EXPECT_EQ(zawartoscFolderu(etc), QStringList{QStringLiteral("fnet.cfg")});
    if (!folderZamkniety)
        std::cout << "[ INFO     ] as root every folder is writable: the closed folder is not tried\n";
}

// ---- write failures -------------------------------------------------------

struct PrzypadekBleduZapisu {
    const char* nazwa;
    // Returns the program folder to use, prepared so fnet.cfg cannot be written.
    QString (*przygotuj)(const QTemporaryDir&);
};

class BladZapisuTest : public KonfiguracjaTest,
                       public ::testing::WithParamInterface<PrzypadekBleduZapisu> {};

TEST_P(BladZapisuTest, PokazujePowodIZostawiaOkno)
{
    // The case prepares its obstacle first, since the listing and the trial write below must
    // already meet it.
    const QString folder = GetParam().przygotuj(katalog);
    const QString cel = QDir(folder).filePath(QStringLiteral("fnet.cfg"));
    const QStringList przed = zawartoscFolderu(folder);

    // What the system says about the same write, to find it in the message.
    QString powod;
    {
        // Makes the same kind of write fail on purpose and takes the system's words from it, so
        // the expected reason does not depend on the language or the platform. The inner block
        // ends the trial before the real save begins.
        QSaveFile proba(cel);
        if (proba.open(QIODevice::WriteOnly))
            proba.commit();
        powod = proba.errorString();
    }
    // An empty reason would be contained in every message and make the check below meaningless.
    ASSERT_FALSE(powod.isEmpty());

    EXPECT_EQ(KonfiguracjaStanowiska(folder, rejestr.komunikator())
                  .zapisz(QStringLiteral("srv"), QStringLiteral("C:\\Dane")),
              KonfiguracjaStanowiska::Wynik::StayOpen);

    // The question and then the error: the write is tried only after a Yes, and its failure keeps
    // the window open.
    ASSERT_EQ(rejestr.pokazane.size(), 2);
    EXPECT_EQ(rejestr.pokazane[0], Pytanie);
    const Pokazany& blad = rejestr.pokazane[1];
    EXPECT_EQ(blad.caption, QStringLiteral("Błąd"));
    EXPECT_EQ(blad.flags, 16);
    EXPECT_TRUE(blad.text.contains(QStringLiteral("fnet.cfg"))) << blad.text.toStdString();
    EXPECT_TRUE(blad.text.contains(powod)) << blad.text.toStdString();
    // A failed save must leave nothing behind, neither a temporary file nor a new folder entry.
    EXPECT_EQ(zawartoscFolderu(folder), przed);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, BladZapisuTest,
    ::testing::Values(
        PrzypadekBleduZapisu{"FolderNieIstnieje",
                             [](const QTemporaryDir& d) {
                                 // Returns a path without creating it, so the parent folders are
                                 // missing as well.
                                 return d.filePath(QStringLiteral("nie/ma/takiego"));
                             }},
        PrzypadekBleduZapisu{"KatalogZamiastPliku",
                             [](const QTemporaryDir& d) {
                                 // A folder stands where the file should be, an obstacle that
                                 // holds for root too.
                                 QDir(d.path()).mkdir(QStringLiteral("fnet.cfg"));
                                 return d.path();
                             }}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// ---- reading at start -----------------------------------------------------

struct PrzypadekOdczytu {
    const char* nazwa;
    QByteArray zawartosc;
    QString serwer;
    QString sciezka;
};

class OdczytTest : public KonfiguracjaTest, public ::testing::WithParamInterface<PrzypadekOdczytu> {};

TEST_P(OdczytTest, RozdzielaPierwszaLinieNaPierwszymDwukropku)
{
    const auto& p = GetParam();
    utworzPlik(plik(), p.zawartosc);

    const auto wpis = logika().wczytaj();

    EXPECT_EQ(wpis.serwer, p.serwer);
    EXPECT_EQ(wpis.sciezka, p.sciezka);
    // Odd content is still valid input: a missing colon or an empty line is read without a
    // complaint.
    EXPECT_TRUE(rejestr.pokazane.isEmpty());
}

// The first line ends at CR or LF, and its first colon separates the server from the path.
// "serwer:D:\Kalvet\dane" keeps the second colon in the path, while a bare "C:\Dane" is split into
// "C" and "\Dane". Without a colon the whole line is the path. Spaces are kept, and an empty first
// line gives empty fields even if a full one follows.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, OdczytTest,
    ::testing::Values(
        PrzypadekOdczytu{"SamaSciezkaZLiteraDysku", "C:\\Dane", QStringLiteral("C"),
                         QStringLiteral("\\Dane")},
        PrzypadekOdczytu{"SerwerISciezkaWindows", "serwer:D:\\Kalvet\\dane", QStringLiteral("serwer"),
                         QStringLiteral("D:\\Kalvet\\dane")},
        PrzypadekOdczytu{"SerwerISciezkaLinux", "127.0.0.1:/srv/dane", QStringLiteral("127.0.0.1"),
                         QStringLiteral("/srv/dane")},
        PrzypadekOdczytu{"BezDwukropka", "tylko sciezka", QString(), QStringLiteral("tylko sciezka")},
        PrzypadekOdczytu{"KoniecLiniiWindows", "a:b\r\nsecond", QStringLiteral("a"),
                         QStringLiteral("b")},
        PrzypadekOdczytu{"KoniecLiniiUnix", "a:b\nsecond:x", QStringLiteral("a"), QStringLiteral("b")},
        PrzypadekOdczytu{"KoniecLiniiSamoCr", "a:b\rsecond:x", QStringLiteral("a"), QStringLiteral("b")},
        PrzypadekOdczytu{"PustyPlik", "", QString(), QString()},
        PrzypadekOdczytu{"PustaPierwszaLinia", "\nsrv:/d", QString(), QString()},
        PrzypadekOdczytu{"SamDwukropek", ":", QString(), QString()},
        PrzypadekOdczytu{"SpacjeZachowane", " srv :/srv/dane/ ", QStringLiteral(" srv "),
                         QStringLiteral("/srv/dane/ ")},
        PrzypadekOdczytu{"Utf8", "\xc5\x82\xc3\xb3" "d\xc5\xba:/d", QStringLiteral("łódź"),
                         QStringLiteral("/d")}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(KonfiguracjaTest, BezPlikuPolaPusteIBezKomunikatu)
{
    // A missing file is the normal state of a new workstation and passes in silence, unlike a file
    // that exists and cannot be read.
    const auto wpis = logika().wczytaj();

    EXPECT_TRUE(wpis.serwer.isEmpty());
    EXPECT_TRUE(wpis.sciezka.isEmpty());
    EXPECT_TRUE(rejestr.pokazane.isEmpty());
}

TEST_F(KonfiguracjaTest, NieczytelnyPlikPokazujeBladIPustePola)
{
    struct Przypadek {
        const char* nazwa;
        // Sets up the obstacle and returns false when it cannot be made for this user; the case is
        // then passed over.
        bool (*przygotuj)(const QString& plik);
    };
    const Przypadek przypadki[] = {
        {"katalog o nazwie fnet.cfg",
         [](const QString& p) {
             return QDir().mkdir(p);
         }},
        {"plik bez prawa odczytu",
         [](const QString& p) {
             // Root reads regardless of permissions.
             if (geteuid() == 0)
                 return false;
             QFile f(p);
             // "srv:/d" is six bytes. The content is valid, so empty fields can come only from the
             // missing read permission.
             return f.open(QIODevice::WriteOnly) && f.write("srv:/d") == 6
                    && f.setPermissions(QFileDevice::WriteOwner);
         }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Each case gets its own folder, since both put something different under the same name.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString sciezka = folder.filePath(QStringLiteral("fnet.cfg"));
        if (!p.przygotuj(sciezka))
            continue;
        QFile proba(sciezka);
        const QString powod = QFileInfo(sciezka).isDir() ? QStringLiteral("folder") : proba.errorString();
        EXPECT_FALSE(proba.open(QIODevice::ReadOnly) && proba.readAll().size() > 0);

        Rejestr r;
        const auto wpis = KonfiguracjaStanowiska(folder.path(), r.komunikator()).wczytaj();

        EXPECT_TRUE(wpis.serwer.isEmpty());
        EXPECT_TRUE(wpis.sciezka.isEmpty());
        ASSERT_EQ(r.pokazane.size(), 1);
        EXPECT_EQ(r.pokazane[0].caption, QStringLiteral("Błąd"));
        EXPECT_EQ(r.pokazane[0].flags, 16);
        EXPECT_TRUE(r.pokazane[0].text.contains(QStringLiteral("fnet.cfg")));
        EXPECT_TRUE(r.pokazane[0].text.contains(powod)) << r.pokazane[0].text.toStdString();
        QFile(sciezka).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// ---- the database login ---------------------------------------------------

class LoginTest : public KonfiguracjaTest {
protected:
    // The folders above this file do not exist until a login is saved, so the save has to create
    // them.
    QString plikLoginu() const { return katalog.filePath(QStringLiteral("config/Merivan/Kalvet.conf")); }
    KonfiguracjaStanowiska zLoginem() { return {katalog.path(), rejestr.komunikator(), plikLoginu()}; }
};

// The login goes to the user's own file with the line it belongs to, where
// Kalvet finds it for that line; the window shows it again for that line
// only.
TEST_F(LoginTest, ZapisanyDlaSwojejLiniiIOdczytanyTakJakCzytaKalvet)
{
    // The password begins and ends with a space and must come back unchanged; the closing slash of
    // the path is part of the line the login is tied to.
    const KonfiguracjaStanowiska::Wpis wpis{QStringLiteral("10.0.0.5"), QStringLiteral("/var/lib/kalvet-serwer/"),
                                            QStringLiteral("KALVET"), QStringLiteral(" tajne hasło ")};
    EXPECT_EQ(zLoginem().zapisz(wpis), KonfiguracjaStanowiska::Wynik::Close);

    EXPECT_EQ(rejestr.pokazane, (QList<Pokazany>{Pytanie, Ustawiona}));
    EXPECT_EQ(odczytajPlik(plik()), QByteArray("10.0.0.5:/var/lib/kalvet-serwer/"));
    EXPECT_TRUE(PlikPrywatny(plikLoginu()));
    // Reads the login the way the main program does, with an empty environment so that variables
    // of the machine cannot supply a name or a password.
    const Poswiadczenia kalvet =
        WczytajPoswiadczenia(plikLoginu(), QProcessEnvironment(), QStringLiteral("10.0.0.5:/var/lib/kalvet-serwer/"));
    EXPECT_EQ(kalvet.uzytkownik, wpis.uzytkownik);
    EXPECT_EQ(kalvet.haslo, wpis.haslo);
    // The user and password are compared together with the line, so the window would show the
    // entry exactly as it was saved.
    EXPECT_EQ(zLoginem().wczytaj(), wpis);

    // Another line in fnet.cfg (changed by someone else): not its login.
    utworzPlik(plik(), "10.0.0.6:/var/lib/kalvet-serwer/");
    // The line differs from the stored one by a single digit of the address. That is enough to
    // hold the login back, so a password is not offered for another server.
    const auto inna = zLoginem().wczytaj();
    EXPECT_EQ(inna.serwer, QStringLiteral("10.0.0.6"));
    EXPECT_TRUE(inna.uzytkownik.isEmpty());
    EXPECT_TRUE(inna.haslo.isEmpty());
}

TEST_F(LoginTest, BezUzytkownikaLubHaslaNicNieZapisuje)
{
    const QString serwer = QStringLiteral("srv");
    const QString sciezka = QStringLiteral("/d");
    // A missing user, a user of spaces, a missing password and a password with a line break; the
    // server and path are valid, so only the login can cause the refusal.
    const KonfiguracjaStanowiska::Wpis przypadki[] = {
        {serwer, sciezka, QString(), QStringLiteral("tajne")},
        {serwer, sciezka, QStringLiteral("  "), QStringLiteral("tajne")},
        {serwer, sciezka, QStringLiteral("KALVET"), QString()},
        {serwer, sciezka, QStringLiteral("KALVET"), QStringLiteral("taj\nne")},
    };
    utworzPlik(plik(), StaraZawartosc);
    for (const auto& wpis : przypadki) {
        SCOPED_TRACE(wpis.uzytkownik.toStdString() + "/" + wpis.haslo.toStdString());
        rejestr = {};
        EXPECT_EQ(zLoginem().zapisz(wpis), KonfiguracjaStanowiska::Wynik::StayOpen);
        EXPECT_EQ(rejestr.pokazane, QList<Pokazany>{PolaPuste});
        EXPECT_EQ(odczytajPlik(plik()), StaraZawartosc);
        // A refused entry leaves no login file at all, not even an empty one.
        EXPECT_FALSE(QFileInfo::exists(plikLoginu()));
    }
}

// "Baza lokalna" empties the line and keeps the link of an installed
// program folder; the login stays in its file, tied to its line.
TEST_F(LoginTest, BazaLokalnaOprozniaLinie)
{
    const QString etc = katalog.filePath(QStringLiteral("etc"));
    const QString program = katalog.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(etc));
    ASSERT_TRUE(QDir().mkpath(program));
    const QString cel = etc + QStringLiteral("/fnet.cfg");
    utworzPlik(cel, "srv:/d");
    ASSERT_TRUE(QFile::link(cel, program + QStringLiteral("/fnet.cfg")));
    ASSERT_EQ(ZapiszPoswiadczenia(plikLoginu(), ZapisanePoswiadczenia{"KALVET", "tajne", "srv:/d", true}), "");
    // Kept as raw bytes, to show later that the login file was not rewritten.
    const QByteArray login = odczytajPlik(plikLoginu());
    KonfiguracjaStanowiska konfiguracja(program, rejestr.komunikator(), plikLoginu());

    rejestr.odpowiedz = Komunikat::IdNo;
    // No keeps the window open here, while a No to the question in zapisz() closes it.
    EXPECT_EQ(konfiguracja.bazaLokalna(), KonfiguracjaStanowiska::Wynik::StayOpen);
    EXPECT_EQ(odczytajPlik(cel), QByteArray("srv:/d"));

    // The reset also puts the answer back to Yes, which the next call relies on.
    rejestr = {};
    EXPECT_EQ(konfiguracja.bazaLokalna(), KonfiguracjaStanowiska::Wynik::Close);
    EXPECT_EQ(rejestr.pokazane, (QList<Pokazany>{PytanieLokalna, Lokalna}));
    EXPECT_TRUE(QFileInfo(cel).isFile());
    // The file is emptied and not deleted; a deleted target would leave the link in the program
    // folder pointing nowhere.
    EXPECT_EQ(QFileInfo(cel).size(), 0);
    EXPECT_TRUE(QFileInfo(program + QStringLiteral("/fnet.cfg")).isSymLink());
    EXPECT_EQ(odczytajPlik(plikLoginu()), login);
    // The stored login belongs to "srv:/d", so for an empty line it is not used and the name falls
    // back to sysdba.
    EXPECT_EQ(WczytajPoswiadczenia(plikLoginu(), QProcessEnvironment(), QString()).uzytkownik, "sysdba");
    EXPECT_EQ(konfiguracja.wczytaj(), KonfiguracjaStanowiska::Wpis{});
}

// A user outside the group that may change the line: the window says so
// from the start, naming the file behind the link; saving another line
// names it again and says what to do; the login for the line as it stands
// is stored all the same.
TEST(LoginSpozaGrupy, NazwaPlikuIRadaALoginDlaObecnejLinii)
{
    // The folders and files are made inside the lambda, so they are created under the same user
    // the checks run as. A failed ASSERT leaves only the lambda.
    JakoZwyklyUzytkownik([] {
        QTemporaryDir katalog;
        ASSERT_TRUE(katalog.isValid());
        Rejestr rejestr;
        const QString plikLoginu = katalog.filePath(QStringLiteral("config/Merivan/Kalvet.conf"));
        const QString etc = katalog.filePath(QStringLiteral("etc/kalvet"));
        const QString program = katalog.filePath(QStringLiteral("usr/lib/kalvet"));
        ASSERT_TRUE(QDir().mkpath(etc));
        ASSERT_TRUE(QDir().mkpath(program));
        const QString cel = etc + QStringLiteral("/fnet.cfg");
        utworzPlik(cel, "srv:/d");
        // Read-only even for the owner, so the file cannot be written in place.
        ASSERT_TRUE(QFile::setPermissions(cel, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        // Without write permission on the folder the file cannot be replaced by a new one either.
        // It has to come after the file is made, because nothing can be created there any more.
        ASSERT_TRUE(QFile::setPermissions(etc, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        ASSERT_TRUE(QFile::link(cel, program + QStringLiteral("/fnet.cfg")));
        KonfiguracjaStanowiska konfiguracja(program, rejestr.komunikator(), plikLoginu);

        EXPECT_TRUE(konfiguracja.bezPrawaZapisu());
        const QString uwaga = konfiguracja.uwaga();
        // The note must give the real file behind the link, as that is where an administrator has
        // to change the rights.
        EXPECT_TRUE(uwaga.contains(cel)) << uwaga.toStdString();
        EXPECT_FALSE(uwaga.contains(program)) << "the link is no name to give an administrator";
        EXPECT_TRUE(uwaga.contains(QStringLiteral("do grupy kalvet"))) << uwaga.toStdString();
        EXPECT_TRUE(uwaga.contains(QStringLiteral("„Uruchom jako administrator”"))) << uwaga.toStdString();

        struct Przypadek {
            const char* nazwa;
            std::function<KonfiguracjaStanowiska::Wynik()> akcja;
        };
        // Two ways to change the line, another server and the empty line of the local database;
        // both have to fail alike. The lambdas run later, in the loop, once the register has been
        // cleared.
        const Przypadek odmowy[] = {
            {"inny serwer",
             [&] {
                 return konfiguracja.zapisz({QStringLiteral("nowy"), QStringLiteral("/d"), QStringLiteral("KALVET"),
                                             QStringLiteral("tajne")});
             }},
            {"baza lokalna", [&] { return konfiguracja.bazaLokalna(); }},
        };
        for (const Przypadek& p : odmowy) {
            SCOPED_TRACE(p.nazwa);
            rejestr = {};
            EXPECT_EQ(p.akcja(), KonfiguracjaStanowiska::Wynik::StayOpen);
            // The question was answered with Yes, so the second message is the failed write.
            ASSERT_EQ(rejestr.pokazane.size(), 2);
            const Pokazany& blad = rejestr.pokazane[1];
            EXPECT_EQ(blad.caption, QStringLiteral("Błąd"));
            EXPECT_EQ(blad.flags, 16);
            EXPECT_TRUE(blad.text.startsWith(QStringLiteral("Nie można zapisać pliku ") + cel + ":\n"))
                << blad.text.toStdString();
            EXPECT_TRUE(blad.text.contains(QStringLiteral("do grupy kalvet"))) << blad.text.toStdString();
            EXPECT_TRUE(blad.text.contains(QStringLiteral("„Uruchom jako administrator”")));
            EXPECT_EQ(odczytajPlik(cel), QByteArray("srv:/d"));
            // When the line cannot be changed, its login is not stored, so no login is left for a
            // line that was never set.
            EXPECT_FALSE(QFileInfo::exists(plikLoginu));
        }

        rejestr = {};
        // Server and path give "srv:/d", which the file already holds. The save succeeds although
        // the file cannot be written, and the login goes to the user's own file.
        EXPECT_EQ(konfiguracja.zapisz({QStringLiteral("srv"), QStringLiteral("/d"), QStringLiteral("KALVET"),
                                       QStringLiteral("tajne")}),
                  KonfiguracjaStanowiska::Wynik::Close);
        EXPECT_EQ(rejestr.pokazane, (QList<Pokazany>{Pytanie, Ustawiona}));
        EXPECT_EQ(WczytajPoswiadczenia(plikLoginu, QProcessEnvironment(), QStringLiteral("srv:/d")).uzytkownik,
                  "KALVET");
        // Opens the folder again so that the temporary folder can be removed.
        QFile::setPermissions(etc, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
}

// Root's run keeps no login and says where the login is stored instead.
TEST_F(LoginTest, BezPlikuLoginuZapisujeSamaLinie)
{
    // Built without a login path, which is what turns the storing of logins off.
    KonfiguracjaStanowiska administrator(katalog.path(), rejestr.komunikator());
    EXPECT_FALSE(administrator.zapisujeLogin());
    EXPECT_TRUE(administrator.uwaga().contains(QStringLiteral("każdy użytkownik zapisuje sam")));
    // A user and a password are passed on purpose: they must be ignored without an error, while
    // the line is still written.
    EXPECT_EQ(administrator.zapisz({QStringLiteral("srv"), QStringLiteral("/d"), QStringLiteral("KALVET"),
                                    QStringLiteral("tajne")}),
              KonfiguracjaStanowiska::Wynik::Close);
    EXPECT_EQ(odczytajPlik(plik()), QByteArray("srv:/d"));
    // The folder holds the one file, so nothing of the login was written beside it.
    EXPECT_EQ(zawartoscFolderu(katalog.path()), QStringList{QStringLiteral("fnet.cfg")});
}

// ---- the connection check -------------------------------------------------

// A port that takes connections and never answers, as a server that hangs.
class MilczacySerwer {
public:
    // No port is given, so the system picks a free one and tests running side by side do not
    // collide.
    MilczacySerwer() { gniazdo_.listen(QHostAddress::LocalHost); }
    // Server and port are joined with a slash, as Firebird writes them, since a colon would be
    // taken as the start of the path.
    QString adres() const { return QStringLiteral("127.0.0.1/%1").arg(gniazdo_.serverPort()); }

private:
    QTcpServer gniazdo_;
};

// The connection limit of the checks, short for the tests.
class KrotkiLimit {
public:
    // The old limit is read in the initializer, before the body sets the new one; the destructor
    // then puts it back even when an ASSERT ends the test early.
    explicit KrotkiLimit(int sekundy) : dawny_(FbPolaczenie::limitPolaczenia())
    {
        FbPolaczenie::ustawLimitPolaczenia(sekundy);
    }
    ~KrotkiLimit() { FbPolaczenie::ustawLimitPolaczenia(dawny_); }

private:
    int dawny_;
};

// Each fault the user can make, told apart in Polish, against the real
// server; the password never appears.
TEST(SprawdzeniePolaczenia, MowiCoJestNieTak)
{
    // The rows below need a real login and real databases, so the whole test is skipped without a
    // server, including the rows that never reach one.
    if (!BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    const KrotkiLimit limit(3);
    BazaTestowa baza;
    BazaTestowa inna;
    // A user made on the second database: the table expects this login to work there and to be
    // refused on the first one.
    UzytkownikSerwera obcy(inna.przezSerwer());
    MilczacySerwer milczacy;
    const QString sysdba = BazaTestowa::uzytkownik();
    const QString haslo = BazaTestowa::haslo();
    struct Przypadek {
        const char* nazwa;
        KonfiguracjaStanowiska::Wpis wpis;
        bool dziala;
        // Only the beginning is fixed, because the server's own words follow it and may differ.
        QString poczatek;
    };
    const Przypadek przypadki[] = {
        {"dziala", {"127.0.0.1", baza.folder() + "/", sysdba, haslo}, true, "Połączenie działa."},
        {"login bez praw do innej bazy dziala na swojej",
         {"127.0.0.1", inna.folder(), obcy.nazwa(), obcy.haslo()}, true, "Połączenie działa."},
        {"nikt nie slucha", {"127.0.0.1/1", baza.folder(), sysdba, haslo}, false,
         "Brak połączenia z serwerem „127.0.0.1/1”: serwer nie odpowiada"},
        {"serwer milczy", {milczacy.adres(), baza.folder(), sysdba, haslo}, false,
         "Brak połączenia z serwerem „" + milczacy.adres() + "”: serwer nie odpowiada"},
        {"zly folder", {"127.0.0.1", baza.folder() + "/nie-ma", sysdba, haslo}, false,
         "Serwer „127.0.0.1” odpowiada, ale nie może otworzyć bazy w folderze „" + baza.folder() + "/nie-ma”"},
        {"zle haslo", {"127.0.0.1", baza.folder(), sysdba, "zle-haslo-123"}, false,
         "Serwer bazy danych odrzucił nazwę użytkownika lub hasło. Proszę sprawdzić pola „Użytkownik bazy” i „Hasło”."},
        {"brak praw", {"127.0.0.1", baza.folder(), obcy.nazwa(), obcy.haslo()}, false,
         "Użytkownik bazy „" + obcy.nazwa() + "” nie ma uprawnień do danych programu Kalvet w tej bazie."},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        QElapsedTimer czas;
        czas.start();
        const auto wynik = KonfiguracjaStanowiska::sprawdzPolaczenie(p.wpis);
        // Well above the limit of three seconds set for this test, so a slow machine passes while
        // a check that hangs does not.
        EXPECT_LT(czas.elapsed(), 20000) << "the limit holds";
        EXPECT_EQ(wynik.dziala, p.dziala);
        EXPECT_TRUE(wynik.tekst.startsWith(p.poczatek)) << wynik.tekst.toStdString();
        EXPECT_FALSE(wynik.tekst.contains(p.wpis.haslo)) << "a password is never shown";
        if (!p.dziala) {
            // The name Kalvet opens and the server's own words below.
            EXPECT_TRUE(wynik.tekst.contains("\nBaza danych: " + p.wpis.serwer + ":" + p.wpis.sciezka +
                                            "/kv.fdb\n\nKomunikat serwera bazy danych:\n"))
                << wynik.tekst.toStdString();
        }
    }
}

// The check runs off the caller's thread: asking returns at once, a check
// given up is never reported, and the next one is.
TEST(SprawdzeniePolaczenia, WTleIPorzucone)
{
    // Bounds how long an abandoned check can still hold its connection, and with it the wait for
    // the next answer.
    const KrotkiLimit limit(2);
    MilczacySerwer milczacy;
    SprawdzanieWTle sprawdzanie;
    QSignalSpy gotowe(&sprawdzanie, &SprawdzanieWTle::gotowe);

    QElapsedTimer czas;
    czas.start();
    sprawdzanie.zlec({milczacy.adres(), QStringLiteral("/d"), QStringLiteral("SYSDBA"), QStringLiteral("x")});
    // The server never answers and the limit is two seconds, so a call that waited for the
    // connection could not return within half a second.
    EXPECT_LT(czas.elapsed(), 500);
    EXPECT_TRUE(sprawdzanie.trwa());
    sprawdzanie.porzuc();
    // Giving up takes effect at once for the caller, even though the server has still not
    // answered.
    EXPECT_FALSE(sprawdzanie.trwa());

    // Nothing listens on port 1: refused at once, after the one given up.
    sprawdzanie.zlec({QStringLiteral("127.0.0.1/1"), QStringLiteral("/d"), QStringLiteral("SYSDBA"), QStringLiteral("x")});
    // Runs the event loop until the signal comes. Fifteen seconds leave room for the first check
    // to use up its limit before the second one is answered.
    ASSERT_TRUE(gotowe.wait(15000));
    // A late result of the abandoned check would arrive in this time and raise the count to two.
    QTest::qWait(200);
    ASSERT_EQ(gotowe.size(), 1);
    // The first argument of the first signal. The text must name port 1, which shows that the
    // answer belongs to the second request.
    const auto wynik = gotowe.at(0).at(0).value<KonfiguracjaStanowiska::Sprawdzenie>();
    EXPECT_FALSE(wynik.dziala);
    EXPECT_TRUE(wynik.tekst.startsWith(QStringLiteral("Brak połączenia z serwerem „127.0.0.1/1”"))) << wynik.tekst.toStdString();
    EXPECT_FALSE(sprawdzanie.trwa());
}

}  // namespace
