/*
 * Runs the database layer against real Firebird files and checks what the program relies on: keys,
 * text, amounts, dates, events and connections. The fixture gives its tests a database with one
 * open connection, and the helpers that add rows commit them, so a second connection can see the
 * result. Where the moment of the commit matters, a test uses its own query and ends the
 * transaction itself. After an expected error the transaction is rolled back before the connection
 * is used again. The last part sets a mute TCP server against the limit on connecting.
 */
#include "BazaTestowa.h"
#include "Czekaj.h"

#include "data/DM.h"
#include "data/DataDnia.h"
#include "data/FbBlad.h"
#include "data/FbZdarzenia.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <thread>
#include <vector>

namespace {

class Baza : public ::testing::Test {
protected:
    BazaTestowa baza;
    // Needs the path from baza, so it must stay declared after it; it is also closed first.
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
};


}  // namespace

TEST_F(Baza, IdentyfikatoryDodatnieIRosnaceBezPodawania)
{
    const int f1 = DodajFirme(dm, "Pierwsza");
    const int f2 = DodajFirme(dm, "Druga");
    EXPECT_GT(f1, 0);
    EXPECT_GT(f2, f1);
    const int k = DodajOdbiorce(dm, f1, "Odbiorca");
    EXPECT_GT(k, 0);
    int poprzedni = 0;
    // Every note must get a key above the previous one, starting from 0, so the first pass also
    // checks that keys are positive.
    for (int i = 0; i < 5; ++i) {
        // 45356 is 5 March 2024 counted in days, and 10000 is the amount 1.0000: amounts are whole
        // numbers of ten-thousandths.
        const int n = DodajNote(dm, f1, k, 45356, 1, 10000, 0);
        EXPECT_GT(n, poprzedni);
        poprzedni = n;
    }
    // INNE is not named by inserts and still not null.
    FbZapytanie q(dm.IBTransaction1, "select INNE from FIRMA where IDFIRMA=:id");
    q.ustaw("id", FbWartosc::calkowita(f1));
    q.otworz();
    ASSERT_TRUE(q.nastepny());
    EXPECT_FALSE(q.jestNull(0));
    EXPECT_EQ(q.tekstPrzyciety(0), QString());
    q.zamknij();
    dm.IBTransaction1.zatwierdz();
}

TEST_F(Baza, UsuniecieFirmyLubOdbiorcyWUzyciuOdrzucone)
{
    const int f = DodajFirme(dm, "Firma");
    const int k = DodajOdbiorce(dm, f, "Odbiorca");
    // Returns true when the delete was committed and false when the engine refused it. Either way
    // the transaction is ended, so the calls below do not affect one another through it.
    auto usun = [&](const QString& sql, int id) {
        FbZapytanie q(dm.IBTransaction1, sql);
        q.ustaw("id", FbWartosc::calkowita(id));
        try {
            q.wykonaj();
            dm.IBTransaction1.zatwierdz();
            return true;
        } catch (const BladBazy& e) {
            EXPECT_FALSE(e.tekst().isEmpty());
            dm.IBTransaction1.wycofaj();
            return false;
        }
    };
    EXPECT_FALSE(usun("delete from FIRMA where IDFIRMA=:id", f));  // recipients refer to it
    const int n = DodajNote(dm, f, k, 45356, 1, 0, 0);
    EXPECT_FALSE(usun("delete from KONTRAHENT where IDKONTRAHENT=:id", k));  // a note refers to it
    // From here the rows go in the order of their references: note, recipient, company. The same
    // two deletes that were refused above now succeed.
    EXPECT_TRUE(usun("delete from NOTA where IDNOTA=:id", n));
    EXPECT_TRUE(usun("delete from KONTRAHENT where IDKONTRAHENT=:id", k));
    EXPECT_TRUE(usun("delete from FIRMA where IDFIRMA=:id", f));
}

TEST_F(Baza, PolskieZnakiWracajaPrzycietePrzezKolumnyChar)
{
    const QString nazwa = QStringLiteral("Zażółć gęślą jaźń – ŁÓDŹ Sp. z o.o.");
    const int f = DodajFirme(dm, nazwa);
    FbZapytanie q(dm.IBTransaction1, "select NAZWA1, MIEJSCOWOSC, NRMIESIECZNA from FIRMA where IDFIRMA=:id");
    q.ustaw("id", FbWartosc::calkowita(f));
    q.otworz();
    ASSERT_TRUE(q.nastepny());
    // Counts characters, not bytes: the Polish letters take more than one byte in UTF-8, and the
    // padding must still come to 100.
    EXPECT_EQ(q.tekst(0).size(), 100);  // padded as stored
    EXPECT_EQ(q.tekstPrzyciety(0), nazwa);
    EXPECT_EQ(q.tekstPrzyciety(1), QStringLiteral("Łódź"));
    EXPECT_EQ(q.tekstPrzyciety(2), QStringLiteral("Y"));
    q.zamknij();

    // A text parameter compared with a CHAR column and a too long value.
    FbZapytanie szukaj(dm.IBTransaction1, "select count(*) from FIRMA where NAZWA1=:n");
    // The parameter is not padded, while the column is. SQL ignores trailing blanks when it
    // compares CHAR values, so the row is found.
    szukaj.ustaw("n", FbWartosc::napis(nazwa));
    szukaj.otworz();
    ASSERT_TRUE(szukaj.nastepny());
    EXPECT_EQ(szukaj.calkowita(0), 1);
    szukaj.zamknij();
    dm.IBTransaction1.zatwierdz();
    // One character above the column's 100 must be an error, not a name cut short in silence.
    EXPECT_THROW(DodajFirme(dm, QString(101, u'ą')), BladBazy);
    dm.IBTransaction1.wycofaj();
}

TEST_F(Baza, KwotyDokladnieWObieStrony)
{
    const int f = DodajFirme(dm, "F");
    const int k = DodajOdbiorce(dm, f, "K");
    // The last value comes to 12345678901234567, that is 1234567890123.4567. It is odd and above
    // 2^53, so a double cannot hold it and a detour through floating point would show. The values
    // 1 and -1 are the smallest steps, 0.0001 either way.
    const int64_t kwoty[] = {12345000, 9999999990000, -12345000, 1, -1, 0, 123456789012345678LL / 10};
    for (int64_t v : kwoty) {
        const int n = DodajNote(dm, f, k, 45356, 1, v, -v);
        FbZapytanie q(dm.IBTransaction1, "select OBCIAZYLISMY, UZNALISMY, OBCIAZYLISMY * 2 from NOTA where IDNOTA=:id");
        q.ustaw("id", FbWartosc::calkowita(n));
        q.otworz();
        ASSERT_TRUE(q.nastepny());
        EXPECT_EQ(q.kwota(0), v);
        EXPECT_EQ(q.kwota(1), -v);
        q.zamknij();
        dm.IBTransaction1.zatwierdz();
    }
    // 1234.5 is stored as 1234.5000: the server's own text of the value.
    const int n = DodajNote(dm, f, k, 45356, 1, 12345000, 1);
    // The server makes the text here. A wrong scale used both in writing and in reading would
    // cancel out in the loop above, but not in this text.
    FbZapytanie q(dm.IBTransaction1, "select cast(OBCIAZYLISMY as varchar(30)), cast(UZNALISMY as varchar(30)) from NOTA where IDNOTA=:id");
    q.ustaw("id", FbWartosc::calkowita(n));
    q.otworz();
    ASSERT_TRUE(q.nastepny());
    EXPECT_EQ(q.tekst(0), QStringLiteral("1234.5000"));
    EXPECT_EQ(q.tekst(1), QStringLiteral("0.0001"));
    q.zamknij();
    dm.IBTransaction1.zatwierdz();
}

TEST(DataDnia, DniOdPoczatkuEpoki)
{
    // Day 0 is 30 December 1899. As a worked case, 1 January 2024 is 45292; 31 days of January, 29
    // of February and 4 more give 45356, which is 5 March.
    EXPECT_EQ(DzienBazy(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(DzienBazy(QDate(1899, 12, 31)), 1);
    EXPECT_EQ(DzienBazy(QDate(1900, 1, 1)), 2);
    EXPECT_EQ(DzienBazy(QDate(2024, 1, 1)), 45292);
    EXPECT_EQ(DzienBazy(QDate(2024, 3, 5)), 45356);
    EXPECT_EQ(DataZDniaBazy(2), QDate(1900, 1, 1));
    EXPECT_EQ(DataZDniaBazy(45356), QDate(2024, 3, 5));
}

TEST_F(Baza, ZdarzenieDochodziDoDrugiegoPolaczeniaDopieroPoZatwierdzeniu)
{
    const int f = DodajFirme(dm, "F");
    const int k = DodajOdbiorce(dm, f, "K");
    TDataModule1 drugi(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    FbZdarzenia zdarzenia(drugi.IBDatabase1, QStringLiteral("OdswiezNota"));
    int ile = 0;
    QObject::connect(&zdarzenia, &FbZdarzenia::zdarzenie, [&] { ++ile; });
    zdarzenia.zarejestruj();
    // A change committed before the registration is armed could be taken into the baseline and not
    // be counted.
    ASSERT_TRUE(czekaj([&] { return zdarzenia.uzbrojone(); }));
    // The baseline delivery is not an event; changes of other tables are none.
    DodajOdbiorce(dm, f, "Inny");
    // The condition is never true, so the wait runs to its limit and gives an unwanted event the
    // time to arrive.
    czekaj([] { return false; }, 300);
    EXPECT_EQ(ile, 0);

    // Written out instead of calling DodajNote, so that the insert and its commit are two steps
    // with a check between them.
    FbZapytanie q(dm.IBTransaction1,
                  "insert into NOTA (IDFIRMA, DATA, NUMER, IDKONTRAHENT, OBCIAZYLISMY, UZNALISMY, MIESIAC, ROK) "
                  "values (:f, 45356, 1, :k, 1, 0, 3, 2024)");
    q.ustaw("f", FbWartosc::calkowita(f));
    q.ustaw("k", FbWartosc::calkowita(k));
    q.wykonaj();
    czekaj([] { return false; }, 300);
    EXPECT_EQ(ile, 0) << "an uncommitted change posts nothing";
    dm.IBTransaction1.zatwierdz();
    EXPECT_TRUE(czekaj([&] { return ile == 1; }));

    // Registration goes on after a delivery: a second commit, a second event.
    WykonajSql(dm, "update NOTA set NUMER = 2");
    EXPECT_TRUE(czekaj([&] { return ile == 2; }));
    // A rolled back change posts nothing.
    FbZapytanie usun(dm.IBTransaction1, "delete from NOTA");
    usun.wykonaj();
    dm.IBTransaction1.wycofaj();
    czekaj([] { return false; }, 300);
    EXPECT_EQ(ile, 2);
    zdarzenia.wyrejestruj();
}

TEST(Polaczenie, PlikKtoryNieJestBazaDajeBlad)
{
    QTemporaryDir katalog;
    const QString plik = katalog.path() + "/kv.fdb";
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file has a fair size and no structure, so it is refused for its content and not for
    // being empty.
    f.write(QByteArray(40000, 'x'));
    f.close();
    try {
        TDataModule1 dm(plik, BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        FAIL() << "opened a file that is no database";
    } catch (const BladBazy& e) {
        EXPECT_FALSE(e.tekst().isEmpty());
    }
    // A missing file must be an error too; connecting does not create a database.
    EXPECT_THROW(TDataModule1(katalog.path() + "/brak.fdb", "SYSDBA", "x"), BladBazy);
}

TEST_F(Baza, PonowneOtwarciePrzygotowujeInstrukcjeOdNowa)
{
    DodajFirme(dm, "Przed");
    // Leaves a cursor and a transaction open on purpose, so that closing has something to end.
    dm.ibqFirma.otworz();
    ASSERT_TRUE(dm.ibqFirma.nastepny());
    dm.zamknij();  // the open transaction and cursor end with the connection
    EXPECT_FALSE(dm.IBTransaction1.aktywna());
    dm.otworz();
    // The same query object is used again. Its prepared statement belonged to the closed
    // connection, so it has to be prepared anew.
    dm.ibqFirma.otworz();
    int ile = 0;
    while (dm.ibqFirma.nastepny())
        ++ile;
    dm.ibqFirma.zamknij();
    dm.IBTransaction1.zatwierdz();
    EXPECT_EQ(ile, 1);
}

namespace {

// A server that accepts the connection and never says a word.
class MilczacySerwer {
public:
    // If the socket cannot be opened, bound or set to listen, the port stays 0 and no thread
    // starts; the test checks the port before going on.
    MilczacySerwer()
    {
        gniazdo_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free one; getsockname reads back which it was.
        adres.sin_port = 0;
        if (gniazdo_ < 0 || ::bind(gniazdo_, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0 ||
            ::listen(gniazdo_, 4) != 0)
            return;
        socklen_t dlugosc = sizeof adres;
        ::getsockname(gniazdo_, reinterpret_cast<sockaddr*>(&adres), &dlugosc);
        port_ = ntohs(adres.sin_port);
        watek_ = std::thread([this] {
            // Accepted connections stay open and unanswered until the end.
            for (;;) {
                const int k = ::accept(gniazdo_, nullptr, nullptr);
                if (k < 0)
                    return;
                std::lock_guard<std::mutex> blokada(mutex_);
                przyjete_.push_back(k);
            }
        });
    }
    // The shutdown makes the blocked accept return an error, which ends the thread; without it the
    // join could wait forever. The accepted sockets are closed after the join, when nothing adds
    // to the list any more.
    ~MilczacySerwer()
    {
        ::shutdown(gniazdo_, SHUT_RDWR);
        ::close(gniazdo_);
        if (watek_.joinable())
            watek_.join();
        for (int k : przyjete_)
            ::close(k);
    }
    int port() const { return port_; }

private:
    int gniazdo_ = -1;
    int port_ = 0;
    std::thread watek_;
    std::mutex mutex_;
    // Filled by the thread under mutex_; the destructor reads it without the lock, after the
    // thread has ended.
    std::vector<int> przyjete_;
};

}  // namespace

TEST(Polaczenie, MilczacySerwerKonczySieBledemWCzasieLimitu)
{
    EXPECT_EQ(FbPolaczenie::limitPolaczenia(), 15) << "the program's default";
    MilczacySerwer serwer;
    ASSERT_GT(serwer.port(), 0);
    // The limit is shared by the whole process. It is shortened for this test and put back right
    // after the attempt, before the checks that follow.
    FbPolaczenie::ustawLimitPolaczenia(2);
    FbPolaczenie p;
    QElapsedTimer czas;
    czas.start();
    EXPECT_THROW(p.otworz(QStringLiteral("127.0.0.1/%1:/some/path/kv.fdb").arg(serwer.port()),
                          BazaTestowa::uzytkownik(), BazaTestowa::haslo()),
                 BladBazy);
    const qint64 ms = czas.elapsed();
    FbPolaczenie::ustawLimitPolaczenia(FbPolaczenie::kDomyslnyLimitPolaczenia);
    // Ten seconds lie between the 2 set here and the default of 15, so the check fails if the
    // shorter limit was not applied.
    EXPECT_LT(ms, 10000) << "the silent server held the attach for " << ms << " ms";
    EXPECT_FALSE(p.otwarte());
}
