// The engine's common errors as the user reads them: a Polish line that
// says what happened and what to do, the engine's own words below it.

#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"
#include "UzytkownikSerwera.h"

#include "app/Komunikaty.h"
#include "data/DM.h"
#include "data/FbBlad.h"
#include "data/FbKlient.h"
#include "data/FbZapytanie.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <ibase.h>

namespace {

// The tests compare these texts whole with EXPECT_EQ, so a change of wording, spacing or
// punctuation in the displayed message has to be repeated here.
const QString kBrakPowiazanego = QStringLiteral(
    "Nie zapisano: wskazanej firmy lub odbiorcy nie ma w bazie (mógł zostać usunięty na innym stanowisku). "
    "Proszę wybrać firmę lub odbiorcę z listy i zapisać ponownie.");
const QString kSaPowiazania = QStringLiteral(
    "Nie usunięto: w bazie są inne dane powiązane z tym zapisem (odbiorcy lub noty). Proszę najpierw usunąć lub "
    "zmienić te dane.");
const QString kKonflikt = QStringLiteral(
    "Te same dane zmieniono w międzyczasie na innym stanowisku albo są właśnie zmieniane, więc zmiany nie "
    "wykonano. Proszę otworzyć listę ponownie i powtórzyć zmianę.");
const QString kZerwane = QStringLiteral(
    "Połączenie z bazą danych zostało przerwane. Proszę sprawdzić sieć i serwer bazy danych, a następnie powtórzyć "
    "polecenie: program połączy się z bazą ponownie.");
const QString kSerwer = QStringLiteral(
    "Serwer bazy danych nie odpowiada. Proszę sprawdzić, czy serwer jest włączony i dostępny w sieci oraz czy "
    "program Wexon wskazuje właściwy serwer.");
const QString kPlik = QStringLiteral(
    "Nie można otworzyć bazy danych: brak pliku bazy we wskazanym folderze, brak dostępu do niego albo baza jest "
    "wyłączona. Proszę sprawdzić folder bazy danych (na stanowisku sieciowym ustawiony programem Wexon).");
const QString kLogowanie = QStringLiteral(
    "Serwer bazy danych odrzucił nazwę użytkownika lub hasło. Proszę wpisać dane logowania do bazy w programie "
    "Wexon (pola „Użytkownik bazy” i „Hasło”) i sprawdzić je przyciskiem „Sprawdź połączenie”.");

const QString kUprawnienia = QStringLiteral(
    "Użytkownik bazy danych, którym program się loguje, nie ma uprawnień do tych danych. Proszę poprosić "
    "administratora serwera bazy danych o nadanie uprawnień albo sprawdzić dane logowania wpisane w programie "
    "Wexon.");

class BledyBazy : public ::testing::Test {
protected:
    // What the general error display showed for the action: its Polish line
    // and the engine's words below it, under their heading.
    QStringList pokazane(const std::function<void()>& akcja)
    {
        // Messages of an earlier call in the same test would spoil the count of exactly one below.
        ui.komunikaty.clear();
        Bezpiecznie(akcja);
        // EXPECT and not ASSERT: a fatal googletest assertion returns without a value, which this
        // function cannot do. The empty case is therefore caught by hand on the next line, before
        // index 0 is read.
        EXPECT_EQ(ui.komunikaty.size(), 1);
        if (ui.komunikaty.isEmpty())
            return {};
        const QString tekst = ui.komunikaty[0].tekst;
        // Must equal the separator of the display exactly, the line breaks included. If it is not
        // found, the whole text comes back as one element and the tests that expect two fail on
        // size.
        const QString naglowek = QStringLiteral("\r\n\r\nKomunikat serwera bazy danych:\r\n");
        const qsizetype koniec = tekst.indexOf(naglowek);
        if (koniec < 0)
            return {tekst};
        // A text "A", the heading, then "B" gives {"A", "B"}; the heading itself is dropped.
        return {tekst.left(koniec), tekst.mid(koniec + naglowek.size())};
    }
    // The database's own text of the same failure, for the second line.
    static QString tekstSilnika(const std::function<void()>& akcja)
    {
        // The action runs directly here, not through Bezpiecznie, so its exception arrives as it
        // was thrown. A test that uses both helpers runs the action twice, so it must be able to
        // fail the same way again.
        try {
            akcja();
        } catch (const BladBazy& e) {
            return e.tekst().trimmed();
        }
        // An action that did not fail gives an empty text, which then differs from the engine's
        // words shown to the user.
        return {};
    }

    FalszywyUzytkownik ui;
};

class BledyZapisu : public BledyBazy {
protected:
    BazaTestowa baza;
    // Declared after baza because it needs the file's path when it is built, and because members
    // are destroyed in reverse order: the connection closes before the test database goes.
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
};

}  // namespace

TEST_F(BledyZapisu, KluczObcyPrzyDodaniuIUsunieciu)
{
    // A recipient of no company.
    const auto bezFirmy = [&] { DodajOdbiorce(dm, 0, "Bez firmy"); };
    // Generated keys are above zero, so 0 refers to no company and the foreign key refuses the
    // insert.
    QStringList linie = pokazane(bezFirmy);
    // The same insert is run again below for the engine's own text; the rollback lets it start
    // from a new transaction.
    dm.IBTransaction1.wycofaj();
    // Fatal, because linie[1] is read further down and would be out of range in a shorter list.
    ASSERT_EQ(linie.size(), 2) << linie.join('|').toStdString();
    EXPECT_EQ(linie[0], kBrakPowiazanego);
    EXPECT_TRUE(linie[1].contains("FK_KONTRAHENT_FIRMA")) << linie[1].toStdString();
    EXPECT_EQ(linie[1], tekstSilnika(bezFirmy));
    dm.IBTransaction1.wycofaj();

    // A company its recipients still refer to.
    const int f = DodajFirme(dm, "Firma");
    DodajOdbiorce(dm, f, "Odbiorca");
    const auto usunFirme = [&] { WykonajSql(dm, QStringLiteral("delete from FIRMA where IDFIRMA=%1").arg(f)); };
    linie = pokazane(usunFirme);
    dm.IBTransaction1.wycofaj();
    ASSERT_EQ(linie.size(), 2);
    // The engine names the same constraint as for the insert above, yet the advice is the opposite
    // one. The name of the constraint alone cannot choose the Polish line.
    EXPECT_EQ(linie[0], kSaPowiazania);
    EXPECT_TRUE(linie[1].contains("FK_KONTRAHENT_FIRMA")) << linie[1].toStdString();
    dm.IBTransaction1.wycofaj();

    // Any other error: a general Polish line, the engine's words below.
    linie = pokazane([&] { WykonajSql(dm, "update FIRMA set NAZWA1 = null"); });
    dm.IBTransaction1.wycofaj();
    ASSERT_EQ(linie.size(), 2);
    EXPECT_EQ(linie[0], "Baza danych nie wykonała polecenia.");
    EXPECT_TRUE(linie[1].contains("NAZWA1")) << linie[1].toStdString();

    // The program's own errors are Polish already and carry no heading.
    linie = pokazane([] { throw BladBazy(QStringLiteral("Nie można zapisać pliku archiwum: brak miejsca")); });
    // Comparing the whole list also proves that there was no heading: with one, pokazane would
    // have returned two elements.
    EXPECT_EQ(linie, QStringList({"Nie można zapisać pliku archiwum: brak miejsca"}));
}

// Two ways to lose a race for a row, a newer committed version and a lock still held, must both
// end in the same Polish line.
TEST_F(BledyZapisu, KonfliktZInnymStanowiskiem)
{
    const int f = DodajFirme(dm, "Firma");
    TDataModule1 drugie(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    // QString::arg fills the lowest numbered marker that is left. Here it puts the company into %1
    // and leaves %2, so a later zmiana.arg("222") sets the telephone.
    const QString zmiana = QStringLiteral("update FIRMA set TELEFON='%2' where IDFIRMA=%1").arg(f);

    // The snapshot of this workstation is older than the other's committed
    // change of the same row.
    FbZapytanie czytaj(dm.IBTransaction1, "select count(*) from FIRMA");
    // Opening the query starts the transaction and fixes its snapshot. Without it the snapshot
    // would begin with the update below, after the other's commit, and there would be no conflict.
    czytaj.otworz();
    // Closes the cursor and not the transaction, so the old snapshot is still in force for the
    // update.
    czytaj.zamknij();
    WykonajSql(drugie, zmiana.arg("222"));
    QStringList linie = pokazane([&] { WykonajSql(dm, zmiana.arg("111")); });
    dm.IBTransaction1.wycofaj();
    ASSERT_EQ(linie.size(), 2);
    EXPECT_EQ(linie[0], kKonflikt);

    // The other workstation holds the row in a transaction still open; a
    // transaction that does not wait meets its lock.
    FbZapytanie trzyma(drugie.IBTransaction1, zmiana.arg("333"));
    // Executed and not committed: the row stays locked until the rollback after the second
    // attempt.
    trzyma.wykonaj();
    linie = pokazane([&] {
        Firebird::IAttachment* z = dm.IBDatabase1.zalacznik();
        // With isc_tpb_nowait a locked row is an immediate error. A waiting transaction would hang
        // the test, since the lock is released further down in this same thread.
        const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_nowait};
        Firebird::ITransaction* t =
            FbKlient::wywolaj([&](Firebird::ThrowStatusWrapper& st) { return z->startTransaction(&st, sizeof tpb, tpb); });
        const QByteArray sql = zmiana.arg("444").toUtf8();
        try {
            FbKlient::wywolaj([&](Firebird::ThrowStatusWrapper& st) {
                // Length 0 tells the engine that the text ends with a zero byte, which constData()
                // provides; 3 is the SQL dialect. The four null pointers stand for no input
                // parameters and no output row.
                z->execute(&st, t, 0, sql.constData(), 3, nullptr, nullptr, nullptr, nullptr);
            });
        } catch (...) {
            // The transaction was started by hand, so it is ended by hand before the engine's
            // error goes on to the display.
            FbKlient::wywolaj([&](Firebird::ThrowStatusWrapper& st) { t->rollback(&st); });
            throw;
        }
        // Reached when the update succeeds after all; pokazane then reports that no message was
        // shown.
        FbKlient::wywolaj([&](Firebird::ThrowStatusWrapper& st) { t->rollback(&st); });
    });
    drugie.IBTransaction1.wycofaj();
    ASSERT_EQ(linie.size(), 2);
    EXPECT_EQ(linie[0], kKonflikt);
}

TEST_F(BledyBazy, BrakPlikuBazy)
{
    QTemporaryDir katalog;
    // The folder "brak" is not created either, so the path fails already at its directory.
    const QString brak = katalog.path() + "/brak/kv.fdb";
    // The constructor connects, so building the object is the whole action. It can be repeated,
    // which the comparison of the engine's text below relies on.
    const auto otworz = [&] { TDataModule1 dm(brak, BazaTestowa::uzytkownik(), BazaTestowa::haslo()); };
    const QStringList linie = pokazane(otworz);
    ASSERT_EQ(linie.size(), 2);
    EXPECT_EQ(linie[0], kPlik);
    EXPECT_EQ(linie[1], tekstSilnika(otworz));
}

TEST_F(BledyBazy, SerwerOdmawiaLubGoNieMa)
{
    // Asked before the database is created, so a run without a server leaves the test at once.
    if (!BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    BazaTestowa baza;

    // Nothing listens at this port.
    QStringList linie = pokazane(
        [&] { TDataModule1 dm("127.0.0.1/3059:" + baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()); });
    ASSERT_EQ(linie.size(), 2);
    EXPECT_EQ(linie[0], kSerwer);

    // The right user with a wrong password, and by way of the server, because the embedded engine
    // does not check passwords.
    linie = pokazane([&] { TDataModule1 dm(baza.przezSerwer(), BazaTestowa::uzytkownik(), "zle-haslo"); });
    ASSERT_EQ(linie.size(), 2);
    EXPECT_EQ(linie[0], kLogowanie);
    // The password that was tried must not appear in a text the user may show or pass on.
    EXPECT_FALSE(linie[1].contains("zle-haslo"));

    // The server is there, the file is not.
    linie = pokazane([&] {
        TDataModule1 dm("127.0.0.1:" + baza.folder() + "/brak.fdb", BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    });
    ASSERT_EQ(linie.size(), 2);
    // The server answered this time, so the message has to blame the file and not the connection,
    // as with a missing local file.
    EXPECT_EQ(linie[0], kPlik);
}

TEST_F(BledyBazy, LoginBezUprawnien)
{
    if (!BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    BazaTestowa baza;
    UzytkownikSerwera login(baza.przezSerwer());
    // Takes away the rights to one table and leaves the login itself, so the connection succeeds
    // and the refusal comes from the query.
    Isql(baza.przezSerwer(), "REVOKE SELECT, INSERT, UPDATE, DELETE ON FIRMA FROM " + login.nazwa() + ";");
    // Connection, transaction and query live inside the lambda, so both runs of it start from
    // nothing and leave nothing open.
    const auto czytaj = [&] {
        TDataModule1 dm(baza.przezSerwer(), login.nazwa(), login.haslo());
        FbZapytanie q(dm.IBTransaction1, "select count(*) from FIRMA");
        q.otworz();
    };
    const QStringList linie = pokazane(czytaj);
    ASSERT_EQ(linie.size(), 2);
    EXPECT_EQ(linie[0], kUprawnienia);
    EXPECT_EQ(linie[1], tekstSilnika(czytaj)) << "the engine's words below, as they are";
    EXPECT_TRUE(linie[1].contains("no permission")) << linie[1].toStdString();
}

TEST_F(BledyBazy, ZerwanePolaczenie)
{
    if (!BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    BazaTestowa baza;
    TDataModule1 dm(baza.przezSerwer(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    // The connection asks for its own number, by which the other one can find it; rdb$database is
    // the system table with a single row.
    FbZapytanie ja(dm.IBTransaction1, "select current_connection from rdb$database");
    ja.otworz();
    ASSERT_TRUE(ja.nastepny());
    const int64_t id = ja.calkowita(0);
    ja.zamknij();
    // Ends the transaction before the cut, so the command that meets the broken connection has no
    // earlier work to lose.
    dm.IBTransaction1.zatwierdz();

    // The administrator ends this attachment from another one.
    TDataModule1 admin(baza.przezSerwer(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    // In Firebird, deleting a row of mon$attachments disconnects that attachment. The condition on
    // the number spares the administrator's own.
    WykonajSql(admin, QStringLiteral("delete from mon$attachments where mon$attachment_id=%1").arg(id));

    // The program learns of the cut from the next command it sends, and that command is the one
    // that fails.
    const QStringList linie = pokazane([&] { DodajFirme(dm, "Po zerwaniu"); });
    ASSERT_EQ(linie.size(), 2);
    EXPECT_EQ(linie[0], kZerwane);

    // As the message says: the command again, and the program is connected.
    ui.komunikaty.clear();
    // Nothing here reopens dm: the repeated command has to restore the connection by itself.
    Bezpiecznie([&] { DodajFirme(dm, "Po ponownym połączeniu"); });
    EXPECT_TRUE(ui.komunikaty.isEmpty()) << ui.komunikaty.value(0).tekst.toStdString();
    // Counted over the other connection, which sees the row only if it was really committed.
    FbZapytanie q(admin.IBTransaction1, "select count(*) from FIRMA where NAZWA1 = 'Po ponownym połączeniu'");
    q.otworz();
    ASSERT_TRUE(q.nastepny());
    EXPECT_EQ(q.calkowita(0), 1);
}
