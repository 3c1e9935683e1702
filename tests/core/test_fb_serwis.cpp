/*
 * Backs up, restores, shuts down and reopens real databases through the Firebird service manager,
 * directly and, when a server runs, over the loopback address. Test data is written in an inner
 * block, so its connection is closed before the service takes the file. Results are judged from
 * outside the service: by opening the restored file, by trying to connect, or by the error thrown.
 * Restores go to a new file beside the source database, which stays untouched.
 */
#include "BazaTestowa.h"

#include "data/DM.h"
#include "data/FbBlad.h"
#include "data/FbPolaczenie.h"
#include "data/FbSerwis.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

namespace {

// The lines the service reported, kept apart for the backup and for the restore.
struct Przebieg {
    QStringList liniaArchiwum;
    QStringList liniaOdtworzenia;
};

// One full round over the given service manager: the archive is made, then restored to a second
// file. Between the two jobs the service is disconnected and connected again, so the same object
// must serve twice. An error of either step goes out to the test as an exception.
Przebieg przebieg(const QString& menedzer, const BazaTestowa& baza)
{
    Przebieg p;
    const QString archiwum = baza.folder() + "/ArchiwumKalvet_05_03_2026.gbk_kv";
    const QString cel = baza.folder() + "/kv.fdb_";
    FbSerwis s;
    s.polacz(menedzer, BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    s.archiwizuj(baza.plik(), archiwum, [&](const QString& l) { p.liniaArchiwum << l; });
    s.rozlacz();
    s.polacz(menedzer, BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    s.odtworz(archiwum, cel, [&](const QString& l) { p.liniaOdtworzenia << l; });
    s.rozlacz();
    return p;
}

}  // namespace

TEST(FbSerwis, ArchiwumIOdtworzenieZLiniamiUslugi)
{
    BazaTestowa baza;
    {
        TDataModule1 dm(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        const int f = DodajFirme(dm, QStringLiteral("Archiwalna Łódź"));
        DodajNote(dm, f, DodajOdbiorce(dm, f, "K"), 45356, 7, 12345000, 0, QStringLiteral("Treść ąę"));
    }
    const Przebieg p = przebieg(QStringLiteral("service_mgr"), baza);
    // The number of lines depends on the engine, so the test asks only that the service's report
    // comes through and mentions a table.
    EXPECT_GT(p.liniaArchiwum.size(), 5);
    EXPECT_TRUE(p.liniaArchiwum.join('\n').contains("NOTA")) << p.liniaArchiwum.join('\n').toStdString();
    EXPECT_GT(p.liniaOdtworzenia.size(), 5);
    ASSERT_TRUE(QFileInfo::exists(baza.folder() + "/kv.fdb_"));

    // The restored copy is opened as an ordinary database; text, number and amount must match what
    // was written before the backup.
    TDataModule1 odtworzona(baza.folder() + "/kv.fdb_", BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    FbZapytanie q(odtworzona.IBTransaction1,
                  "select f.NAZWA1, n.NUMER, n.OBCIAZYLISMY, n.TRESC from NOTA n join FIRMA f on f.IDFIRMA=n.IDFIRMA");
    q.otworz();
    ASSERT_TRUE(q.nastepny());
    EXPECT_EQ(q.tekstPrzyciety(0), QStringLiteral("Archiwalna Łódź"));
    EXPECT_EQ(q.calkowita(1), 7);
    EXPECT_EQ(q.kwota(2), 12345000);
    EXPECT_EQ(q.tekstPrzyciety(3), QStringLiteral("Treść ąę"));
    // One note was added, so a second row would mean that the restore doubled data.
    EXPECT_FALSE(q.nastepny());
}

TEST(FbSerwis, OdtworzenieZPlikuKtoryNieJestArchiwumToBlad)
{
    BazaTestowa baza;
    const QString zly = baza.folder() + "/zly.gbk_kv";
    QFile f(zly);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("to nie jest archiwum");
    f.close();
    FbSerwis s;
    s.polacz(QStringLiteral("service_mgr"), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    EXPECT_THROW(s.odtworz(zly, baza.folder() + "/kv.fdb_", nullptr), BladBazy);
    // The refused restore must not leave a file that could pass for a database.
    EXPECT_FALSE(QFileInfo::exists(baza.folder() + "/kv.fdb_"));
}

TEST(FbSerwis, PrzezSerwerNa127001)
{
    if (!BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    BazaTestowa baza;
    const Przebieg p = przebieg(QStringLiteral("127.0.0.1:service_mgr"), baza);
    EXPECT_GT(p.liniaArchiwum.size(), 5);
    EXPECT_TRUE(QFileInfo::exists(baza.folder() + "/kv.fdb_"));

    FbSerwis s;
    // A wrong password is refused on connecting, before a job could be started.
    EXPECT_THROW(s.polacz(QStringLiteral("127.0.0.1:service_mgr"), BazaTestowa::uzytkownik(), "zle-haslo"),
                 BladBazy);
}

namespace {

// The server's route is added only when there is a server, so the tests that loop over the list
// still run without one.
QStringList trasyUslug()
{
    QStringList t{QStringLiteral("service_mgr")};
    if (BazaTestowa::jestSerwer())
        t << QStringLiteral("127.0.0.1:service_mgr");
    return t;
}

// Each way in: this process's own engine, and the server.
QStringList sprobujWejsc(const BazaTestowa& baza)
{
    QStringList nazwy{baza.plik()};
    if (BazaTestowa::jestSerwer())
        nazwy << baza.przezSerwer();
    QStringList wyniki;
    for (const QString& nazwa : nazwy) {
        // A new connection in each pass, closed at its end. One left open would make a later
        // shutdown fail, as the test below shows.
        FbPolaczenie p;
        try {
            p.otworz(nazwa, BazaTestowa::uzytkownik(), BazaTestowa::haslo());
            wyniki << QStringLiteral("polaczone");
        } catch (const BladBazy& b) {
            // The engine's text stands in the list in place of "polaczone", so the caller can
            // check why the way in was refused.
            wyniki << b.tekst();
        }
    }
    return wyniki;
}

}  // namespace

TEST(FbSerwis, WylaczonaBazaNiePrzyjmujeNikogo)
{
    for (const QString& menedzer : trasyUslug()) {
        // A new database for each route, so a state left by one cannot influence the other.
        BazaTestowa baza;
        FbSerwis s;
        s.polacz(menedzer, BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        s.wylaczBaze(baza.plik());
        // Both ways in are tried whichever route gave the order: the shutdown belongs to the
        // database, not to the connection that asked for it.
        for (const QString& w : sprobujWejsc(baza))
            EXPECT_TRUE(w.contains("shutdown")) << menedzer.toStdString() << ": " << w.toStdString();
        s.wlaczBaze(baza.plik());
        for (const QString& w : sprobujWejsc(baza))
            EXPECT_EQ(w, "polaczone") << menedzer.toStdString();

        // Somebody attached: the shutdown fails and the database stays open.
        {
            FbPolaczenie ktos;
            // Attached by the same route as the service, embedded with embedded or server with
            // server.
            ktos.otworz(menedzer == "service_mgr" ? baza.plik() : baza.przezSerwer(), BazaTestowa::uzytkownik(),
                        BazaTestowa::haslo());
            EXPECT_THROW(s.wylaczBaze(baza.plik()), BladBazy) << menedzer.toStdString();
            FbTransakcja tr(ktos);
            FbZapytanie q(tr, "select count(*) from FIRMA");
            // The failed shutdown must leave the attached user working, not just report an error.
            EXPECT_NO_THROW(q.otworz()) << menedzer.toStdString();
        }
        // The block above has ended and its connection with it; new ones must be accepted without
        // a call to wlaczBaze.
        for (const QString& w : sprobujWejsc(baza))
            EXPECT_EQ(w, "polaczone") << menedzer.toStdString();
    }
}

// The first half of a real archive. Read by the engine from the file, the
// embedded restore asked the process's own terminal for a next volume and
// ended without an error status; streamed, it fails as it should.
TEST(FbSerwis, ObcieteArchiwumToBlad)
{
    BazaTestowa baza;
    {
        TDataModule1 dm(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        const int f = DodajFirme(dm, QStringLiteral("Obcięta"));
        // Fifty notes with texts of 200 characters, each with a recipient of its own, give the
        // archive some bulk before it is cut in half.
        for (int i = 0; i < 50; ++i)
            DodajNote(dm, f, DodajOdbiorce(dm, f, "K"), 45356, i + 1, 10000, 0, QString(200, QChar('x')));
    }
    const QString archiwum = baza.folder() + "/pelne.gbk_kv";
    const QString obciete = baza.folder() + "/obciete.gbk_kv";
    FbSerwis s;
    s.polacz(QStringLiteral("service_mgr"), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    s.archiwizuj(baza.plik(), archiwum, nullptr);
    QFile pelne(archiwum);
    ASSERT_TRUE(pelne.open(QIODevice::ReadOnly));
    const QByteArray dane = pelne.readAll();
    QFile polowa(obciete);
    ASSERT_TRUE(polowa.open(QIODevice::WriteOnly));
    polowa.write(dane.left(dane.size() / 2));
    polowa.close();

    try {
        s.odtworz(obciete, baza.folder() + "/kv.fdb_", nullptr);
        // ADD_FAILURE does not leave the test, so the attempt through the server below still runs.
        ADD_FAILURE() << "the restore of half an archive passed as complete";
    } catch (const BladBazy& b) {
        EXPECT_TRUE(b.tekst().contains("backup file")) << b.tekst().toStdString();
    }
    if (BazaTestowa::jestSerwer()) {
        FbSerwis przezSerwer;
        przezSerwer.polacz(QStringLiteral("127.0.0.1:service_mgr"), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        QFile zrodlo(obciete);
        ASSERT_TRUE(zrodlo.open(QIODevice::ReadOnly));
        // The caller opens the archive and hands over the stream. The target has another name than
        // in the first attempt, so a leftover of that one cannot be the cause of the error.
        EXPECT_THROW(przezSerwer.odtworzZeStrumienia(zrodlo, baza.folder() + "/kv.fdb_2", nullptr), BladBazy);
    }
}

// A restore that fails is over only when the service has ended: the next
// one, to the same file, finds it free ("object DATABASE is in use"
// otherwise, now and then).
TEST(FbSerwis, PoNieudanymOdtworzeniuPlikJestWolny)
{
    BazaTestowa baza;
    {
        TDataModule1 dm(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        const int f = DodajFirme(dm, QStringLiteral("Wolny plik"));
        DodajNote(dm, f, DodajOdbiorce(dm, f, "K"), 45356, 1, 10000, 0, QStringLiteral("pierwsza"));
        // The recursive part counts i from 0 to 199, which adds 200 notes numbered 2 to 201, with
        // the company and the recipient of the note added just before.
        WykonajSql(dm, "insert into NOTA (IDFIRMA, DATA, NUMER, IDKONTRAHENT, OBCIAZYLISMY, UZNALISMY, TRESC, MIESIAC, "
                       "ROK) with recursive a(i) as (select 0 from rdb$database union all select i + 1 from a where i "
                       "< 199) select x.IDFIRMA, 45356, 2 + i, x.IDKONTRAHENT, 1, 0, rpad('x', 200, 'x'), 3, 2024 from "
                       "a, (select first 1 IDFIRMA, IDKONTRAHENT from NOTA) x");
    }
    const QString archiwum = baza.folder() + "/pelne.gbk_kv";
    const QString zepsute = baza.folder() + "/zepsute.gbk_kv";
    FbSerwis s;
    s.polacz(QStringLiteral("service_mgr"), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    s.archiwizuj(baza.plik(), archiwum, nullptr);
    QFile pelne(archiwum);
    ASSERT_TRUE(pelne.open(QIODevice::ReadOnly));
    QByteArray dane = pelne.readAll();
    // Bytes inverted in the middle of the data: the restore stops with an
    // error status while the half-made database is still being closed.
    for (int i = 0; i < 16; ++i)
        dane[dane.size() / 2 + i] = static_cast<char>(~dane[dane.size() / 2 + i]);
    QFile z(zepsute);
    ASSERT_TRUE(z.open(QIODevice::WriteOnly));
    z.write(dane);
    z.close();

    const QString cel = baza.folder() + "/kv.fdb_";
    // The clash depends on timing, so one pass could succeed by luck; eight rounds make it
    // likelier to show.
    for (int i = 0; i < 8; ++i) {
        EXPECT_THROW(s.odtworz(zepsute, cel, nullptr), BladBazy);
        // Clears what the failed restore may have left. The result is not checked, since there may
        // be no file.
        QFile::remove(cel);
        // Uses the same service connection straight after the failure and without a pause, which
        // is the moment this test is about.
        EXPECT_NO_THROW(s.odtworz(archiwum, cel, nullptr)) << "round " << i;
        QFile::remove(cel);
    }
}
