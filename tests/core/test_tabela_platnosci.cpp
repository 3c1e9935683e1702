/*
 * Follows the payment table PLATNOSCI from an old database without it to one opened, upgraded,
 * backed up, restored or used by a login with fewer rights. A test prepares its own BazaTestowa,
 * opens it with TDataModule1, which adds the table where it can, and reads the outcome from
 * platnosci(). Details then go in through dodajPlatnosci and come back through PlatnosciFirmy,
 * while liczba and sladyTabeli look at the committed state directly. StareStanowisko is a second
 * attachment working on the same file, so helpers commit before the other side looks. Tests
 * comparing isql output or using a restricted login need a server and are skipped without one.
 */
#include "BazaTestowa.h"
#include "UzytkownikSerwera.h"

#include "data/DM.h"
#include "data/FbBlad.h"
#include "data/FbSerwis.h"
#include "data/Platnosci.h"
#include "data/TabelaPlatnosci.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>

namespace {

// A workstation of version 2026.1.1: its own attachment and the statements
// it runs on the three tables, word for word.
class StareStanowisko {
public:
    // The attachment opens here and no method closes it, so an object built before TDataModule1
    // stays connected while the table is being added.
    StareStanowisko(const QString& baza, const QString& uzytkownik = BazaTestowa::uzytkownik(),
                    const QString& haslo = BazaTestowa::haslo())
    {
        polaczenie_.otworz(baza, uzytkownik, haslo);
    }
    // IDFIRMA is not among the inserted columns: the database assigns it, and wstaw reads it back
    // with the second statement.
    int dodajFirme(const QString& nazwa)
    {
        return wstaw(QStringLiteral("INSERT INTO FIRMA (NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, "
                                    "NIP, KRAJ, TELEFON, SYSTEMNUMERACJI, NRMIESIECZNA) VALUES (:nazwa1, :nazwa2, "
                                    ":ulica, :numerdomu, :miejscowosc, :kodpocztowy, :nip, :kraj, :telefon, "
                                    ":systemnumeracji, :nrmiesieczna)"),
                     {{"nazwa1", FbWartosc::napis(nazwa)}, {"nazwa2", FbWartosc::napis("")},
                      {"ulica", FbWartosc::napis("Długa")}, {"numerdomu", FbWartosc::napis("1")},
                      {"miejscowosc", FbWartosc::napis("Łódź")}, {"kodpocztowy", FbWartosc::napis("90-001")},
                      {"nip", FbWartosc::napis("5260001246")}, {"kraj", FbWartosc::napis("Polska")},
                      {"telefon", FbWartosc::napis("")}, {"systemnumeracji", FbWartosc::napis("NN/MM/RRRR")},
                      {"nrmiesieczna", FbWartosc::napis("Y")}},
                     QStringLiteral("select max(IDFIRMA) from FIRMA"));
    }
    // Rewrites the same eleven columns that dodajFirme fills. An id that matches no row changes
    // nothing and raises no error.
    void zmienFirme(int id, const QString& nazwa)
    {
        wykonaj(QStringLiteral("UPDATE FIRMA SET NAZWA1=:nazwa1, NAZWA2=:nazwa2, ULICA=:ulica, NUMERDOMU=:numerdomu, "
                               "MIEJSCOWOSC=:miejscowosc, KODPOCZTOWY=:kodpocztowy, NIP=:nip, KRAJ=:kraj, "
                               "TELEFON=:telefon, SYSTEMNUMERACJI=:systemnumeracji, NRMIESIECZNA=:nrmiesieczna "
                               "WHERE IDFIRMA=:idfirma"),
                {{"nazwa1", FbWartosc::napis(nazwa)}, {"nazwa2", FbWartosc::napis("")},
                 {"ulica", FbWartosc::napis("Krótka")}, {"numerdomu", FbWartosc::napis("2")},
                 {"miejscowosc", FbWartosc::napis("Gdańsk")}, {"kodpocztowy", FbWartosc::napis("80-001")},
                 {"nip", FbWartosc::napis("")}, {"kraj", FbWartosc::napis("")}, {"telefon", FbWartosc::napis("")},
                 {"systemnumeracji", FbWartosc::napis("NN")}, {"nrmiesieczna", FbWartosc::napis("N")},
                 {"idfirma", FbWartosc::calkowita(id)}});
    }
    // The new row refers to idFirmy, and that reference alone is enough for a later delete of the
    // company to be refused.
    int dodajOdbiorce(int idFirmy, const QString& nazwa)
    {
        return wstaw(QStringLiteral("INSERT INTO KONTRAHENT (IDFIRMA, NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, "
                                    "KODPOCZTOWY, NIP, KRAJ, TELEFON, AKTYWNY) VALUES (:idfirma, :nazwa1, :nazwa2, "
                                    ":ulica, :numerdomu, :miejscowosc, :kodpocztowy, :nip, :kraj, :telefon, "
                                    ":aktywny)"),
                     {{"idfirma", FbWartosc::calkowita(idFirmy)}, {"nazwa1", FbWartosc::napis(nazwa)},
                      {"nazwa2", FbWartosc::napis("")}, {"ulica", FbWartosc::napis("Polna")},
                      {"numerdomu", FbWartosc::napis("3")}, {"miejscowosc", FbWartosc::napis("Kraków")},
                      {"kodpocztowy", FbWartosc::napis("30-001")}, {"nip", FbWartosc::napis("")},
                      {"kraj", FbWartosc::napis("Polska")}, {"telefon", FbWartosc::napis("")},
                      {"aktywny", FbWartosc::napis("Y")}},
                     QStringLiteral("select max(IDKONTRAHENT) from KONTRAHENT"));
    }
    // Date, month and year are fixed, so notes made here differ only in company, recipient, number
    // and amount. In kListaNot they therefore sort by number and then by id.
    int dodajNote(int idFirmy, int idOdbiorcy, int numer, int64_t kwota)
    {
        return wstaw(QStringLiteral("INSERT INTO NOTA (IDFIRMA, DATA, NUMER, IDKONTRAHENT, OBCIAZYLISMY, UZNALISMY, "
                                    "TRESC, MIESIAC, ROK) VALUES (:idfirma, :data, :numer, :idkontrahent, "
                                    ":obciazylismy, :uznalismy, :tresc, :miesiac, :rok)"),
                     {{"idfirma", FbWartosc::calkowita(idFirmy)}, {"data", FbWartosc::calkowita(46021)},
                      {"numer", FbWartosc::calkowita(numer)}, {"idkontrahent", FbWartosc::calkowita(idOdbiorcy)},
                      {"obciazylismy", FbWartosc::kwota(kwota)}, {"uznalismy", FbWartosc::kwota(0)},
                      {"tresc", FbWartosc::napis("Usługa ąęś")}, {"miesiac", FbWartosc::calkowita(12)},
                      {"rok", FbWartosc::calkowita(2025)}},
                     QStringLiteral("select max(IDNOTA) from NOTA"));
    }
    // IDKONTRAHENT is assigned to itself, so the recipient stays. The number becomes 2 whatever it
    // was before, and the test calling this then adds another note numbered 2 to the same company.
    void zmienNote(int idNoty, int64_t kwota)
    {
        wykonaj(QStringLiteral("UPDATE NOTA SET DATA=:data, NUMER=:numer, IDKONTRAHENT=IDKONTRAHENT, "
                               "OBCIAZYLISMY=:obciazylismy, UZNALISMY=:uznalismy, TRESC=:tresc, MIESIAC=:miesiac, "
                               "ROK=:rok WHERE IDNOTA=:idnota"),
                {{"data", FbWartosc::calkowita(46022)}, {"numer", FbWartosc::calkowita(2)},
                 {"obciazylismy", FbWartosc::kwota(kwota)}, {"uznalismy", FbWartosc::kwota(0)},
                 {"tresc", FbWartosc::napis("Zmiana")}, {"miesiac", FbWartosc::calkowita(12)},
                 {"rok", FbWartosc::calkowita(2025)}, {"idnota", FbWartosc::calkowita(idNoty)}});
    }
    // Table and column names cannot be bound as SQL parameters, so they are put into the text and
    // only the id is bound. Callers pass plain literals for both names.
    void usun(const QString& tabela, const QString& klucz, int id)
    {
        wykonaj(QStringLiteral("DELETE FROM %1 WHERE %2=:ID").arg(tabela, klucz), {{"ID", FbWartosc::calkowita(id)}});
    }
    // The note list of a company and the company list, as the windows read
    // them: the number of rows and columns.
    QPair<int, int> lista(const QString& sql, int idFirmy = 0)
    {
        // The query is built on the transaction and so is declared after it: C++ destroys it
        // first, also when an exception leaves the method.
        FbTransakcja t(polaczenie_);
        FbZapytanie q(t, sql);
        // The method serves statements with and without a company filter, so the id is bound only
        // where the statement has the parameter. Otherwise the default 0 goes unused.
        if (q.maParametr("idfirma"))
            q.ustaw("idfirma", FbWartosc::calkowita(idFirmy));
        q.otworz();
        int wiersze = 0;
        while (q.nastepny())
            ++wiersze;
        // The number of columns belongs to the query and not to a row, but it is read before the
        // query is closed.
        const int kolumny = q.liczbaPol();
        q.zamknij();
        t.zatwierdz();
        return {wiersze, kolumny};
    }

private:
    using Parametry = QList<QPair<QString, FbWartosc>>;
    // Runs one statement in a transaction of its own. If the database refuses it, the exception
    // leaves before zatwierdz, so nothing is committed and the caller sees the error.
    void wykonaj(const QString& sql, const Parametry& parametry)
    {
        FbTransakcja t(polaczenie_);
        FbZapytanie q(t, sql);
        // Values are bound by name, so the order of the list does not matter, but each name must
        // match a parameter in the statement.
        for (const auto& p : parametry)
            q.ustaw(p.first, p.second);
        q.wykonaj();
        t.zatwierdz();
    }
    // Inserts in one transaction and asks for the highest key in another. That key is the new
    // row's as long as keys grow and no other attachment inserts in between, which holds here
    // because the tests run their steps one after another.
    int wstaw(const QString& sql, const Parametry& parametry, const QString& ostatni)
    {
        wykonaj(sql, parametry);
        FbTransakcja t(polaczenie_);
        FbZapytanie q(t, ostatni);
        q.otworz();
        // An aggregate without GROUP BY returns exactly one row, so the result is not checked.
        // After the insert the table is not empty, so max is not null.
        q.nastepny();
        const int id = static_cast<int>(q.calkowita(0));
        q.zamknij();
        t.zatwierdz();
        return id;
    }

    FbPolaczenie polaczenie_;
};

// Gives 14 columns: the 13 of NOTA and the recipient's name. The join drops a note whose recipient
// does not exist.
const QString kListaNot = QStringLiteral(
    "select nota.idnota, nota.idfirma, nota.idkontrahent, nota.data, kontrahent.nazwa1, nota.numer, "
    "nota.obciazylismy, nota.uznalismy, nota.tresc, nota.zalokowany, nota.stronicowanie, nota.lp, nota.miesiac, "
    "nota.rok from NOTA,KONTRAHENT where nota.idkontrahent=kontrahent.idkontrahent and nota.idfirma=:idfirma "
    "order by nota.rok,nota.miesiac,nota.numer,nota.idnota");

// A count from the system tables or the data.
int64_t liczba(FbPolaczenie& p, const QString& sql)
{
    // The statement must return a row with a whole number in its first column. The fresh
    // transaction sees what any attachment has committed so far.
    FbTransakcja t(p);
    FbZapytanie q(t, sql);
    q.otworz();
    q.nastepny();
    const int64_t n = q.calkowita(0);
    q.zamknij();
    t.zatwierdz();
    return n;
}

// Uses the module's attachment but not its IBTransaction1, so rows written there count only after
// zatwierdz.
int64_t liczba(TDataModule1& dm, const QString& sql)
{
    return liczba(dm.IBDatabase1, sql);
}

// Everything the table brings into the system tables.
int64_t sladyTabeli(FbPolaczenie& p)
{
    // Adds five counts, none of which can be negative, so 0 means that no table, column, index,
    // constraint or privilege is left. RDB$DATABASE has a single row and serves only to return the
    // sum once.
    return liczba(p, "select (select count(*) from RDB$RELATIONS where RDB$RELATION_NAME='PLATNOSCI') + "
                     "(select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME='PLATNOSCI') + "
                     "(select count(*) from RDB$INDICES where RDB$RELATION_NAME='PLATNOSCI') + "
                     "(select count(*) from RDB$RELATION_CONSTRAINTS where RDB$RELATION_NAME='PLATNOSCI') + "
                     "(select count(*) from RDB$USER_PRIVILEGES where RDB$RELATION_NAME='PLATNOSCI') "
                     "from RDB$DATABASE");
}

// Only the account varies. The bank, the 21 days and the method are compared literally in other
// tests, so changing them here means changing those too.
void dodajPlatnosci(TDataModule1& dm, int idFirmy, const QString& konto)
{
    DanePlatnosci d;
    d.NRKONTA = konto;
    d.BANK = QStringLiteral("Bank Śląski");
    d.TERMIN = 21;
    d.SPOSOB = QStringLiteral("gotówka");
    // ZapiszPlatnosci works inside the transaction it is given, and the commit after it makes the
    // row visible to liczba and to other attachments.
    ZapiszPlatnosci(dm.IBTransaction1, idFirmy, d);
    dm.IBTransaction1.zatwierdz();
}

// isql-fb's metadata without its first lines, which name the file.
QString bezNazwyPliku(const QString& metadane)
{
    // Two databases with the same schema still differ in the line that names their file, so that
    // line goes and every other one stays.
    QStringList linie = metadane.split(u'\n');
    linie.removeIf([](const QString& l) { return l.contains(QStringLiteral("CREATE DATABASE")); });
    return linie.join(u'\n');
}

// True when every line of 'przed' stands in 'po' in the same order.
bool tylkoDopisane(const QString& przed, const QString& po)
{
    // Takes the first match for each line and then steps past it, so one line of 'po' cannot stand
    // for two of 'przed'. With "a, a" against "a, b" the first "a" matches at 0, the second runs
    // to the end and the result is false. Swapped lines fail the same way.
    const QStringList a = przed.split(u'\n');
    const QStringList b = po.split(u'\n');
    qsizetype j = 0;
    for (const QString& linia : a) {
        while (j < b.size() && b[j] != linia)
            ++j;
        if (j == b.size())
            return false;
        ++j;
    }
    return true;
}

// The rows are ordered so that two dumps can be compared as text. gen_id with a step of 0 reads a
// generator without moving it, so taking the dump does not alter the next one. PLATNOSCI is left
// out because it does not exist before the upgrade.
const QString kZrzutDanych = QStringLiteral(
    "set list on;\n"
    "select * from FIRMA order by IDFIRMA;\n"
    "select * from KONTRAHENT order by IDKONTRAHENT;\n"
    "select * from NOTA order by IDNOTA;\n"
    "select gen_id(GEN_FIRMA, 0), gen_id(GEN_KONTRAHENT, 0), gen_id(GEN_NOTA, 0) from RDB$DATABASE;\n");

}  // namespace

TEST(TabelaPlatnosci, SzablonMaTabeleAFirmaZabieraSwojeDane)
{
    BazaTestowa baza;
    TDataModule1 dm(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    // The three flags are separate: jest says the table exists, dostepna that this login can use
    // it, dodana that this very opening created it. The template already has the table, so dodana
    // stays false.
    EXPECT_TRUE(dm.platnosci().jest);
    EXPECT_TRUE(dm.platnosci().dostepna);
    EXPECT_FALSE(dm.platnosci().dodana);

    // The two companies differ in one thing, the recipient: it blocks the delete of the first,
    // while the second has only its payment details.
    const int zOdbiorca = DodajFirme(dm, "Z odbiorcą");
    const int sama = DodajFirme(dm, "Sama");
    DodajOdbiorce(dm, zOdbiorca, "Odbiorca");
    dodajPlatnosci(dm, zOdbiorca, "61 1090 1014 0000 0712 1981 2874");
    dodajPlatnosci(dm, sama, "27 1140 2004 0000 3002 0135 5387");

    // A company still referred to is refused as before, its details stay.
    EXPECT_THROW(WykonajSql(dm, QStringLiteral("delete from FIRMA where IDFIRMA=%1").arg(zOdbiorca)), BladBazy);
    // The refused delete can leave the transaction open. It is rolled back so that the following
    // steps start from a clean one.
    if (dm.IBTransaction1.aktywna())
        dm.IBTransaction1.wycofaj();
    EXPECT_TRUE(PlatnosciFirmy(dm, zOdbiorca).has_value());
    // A company deleted takes its details along.
    WykonajSql(dm, QStringLiteral("delete from FIRMA where IDFIRMA=%1").arg(sama));
    EXPECT_FALSE(PlatnosciFirmy(dm, sama).has_value());
    // Two rows went in and one left with its company, so the remaining one belongs to the company
    // whose delete was refused.
    EXPECT_EQ(liczba(dm, "select count(*) from PLATNOSCI"), 1);
}

TEST(TabelaPlatnosci, OdczytDlaWydrukuIPusteDaneNieZapisywane)
{
    BazaTestowa baza;
    TDataModule1 dm(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    const int f = DodajFirme(dm, "Firma");
    EXPECT_FALSE(PlatnosciFirmy(dm, f).has_value()) << "a company without details has none";

    // The outer spaces are deliberate: the account comes back without them, while the inner spaces
    // and the country prefix are kept.
    dodajPlatnosci(dm, f, "  PL61 1090 1014 0000 0712 1981 2874 ");
    const std::optional<DanePlatnosci> p = PlatnosciFirmy(dm, f);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->NRKONTA, "PL61 1090 1014 0000 0712 1981 2874");
    EXPECT_EQ(p->BANK, "Bank Śląski");
    EXPECT_EQ(p->TERMIN, 21);
    EXPECT_EQ(p->SPOSOB, "gotówka");

    // Details with nothing the user gave remove the row.
    ZapiszPlatnosci(dm.IBTransaction1, f, DanePlatnosci{});
    dm.IBTransaction1.zatwierdz();
    EXPECT_FALSE(PlatnosciFirmy(dm, f).has_value());
    // A company that is not there gets nothing, and no error.
    DanePlatnosci d;
    // An account is filled in so that the write is not taken for empty details. The absent company
    // is then the only reason for no row.
    d.NRKONTA = "x";
    ZapiszPlatnosci(dm.IBTransaction1, f + 100, d);
    dm.IBTransaction1.zatwierdz();
    EXPECT_EQ(liczba(dm, "select count(*) from PLATNOSCI"), 0);
}

TEST(TabelaPlatnosci, TerminZaplaty)
{
    struct Przypadek {
        QDate data;
        int dni;
        const char* tekst;
    };
    // The dates cross a month and a year end. Ten days from 20 February give 1 March in 2028, a
    // leap year, and 2 March in 2027. Only 1 takes "dzień": 0 and 22 both take "dni".
    const Przypadek przypadki[] = {
        {QDate(2026, 12, 16), 14, "Termin zapłaty: 30.12.2026 (14 dni)"},
        {QDate(2026, 12, 20), 14, "Termin zapłaty: 03.01.2027 (14 dni)"},
        {QDate(2028, 2, 20), 10, "Termin zapłaty: 01.03.2028 (10 dni)"},
        {QDate(2027, 2, 20), 10, "Termin zapłaty: 02.03.2027 (10 dni)"},
        {QDate(2026, 3, 5), 1, "Termin zapłaty: 06.03.2026 (1 dzień)"},
        {QDate(2026, 3, 5), 0, "Termin zapłaty: 05.03.2026 (0 dni)"},
        {QDate(2026, 3, 5), 22, "Termin zapłaty: 27.03.2026 (22 dni)"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(TekstTerminuZaplaty(p.data, p.dni), QString::fromUtf8(p.tekst));
        EXPECT_EQ(TerminZaplaty(p.data, p.dni), p.data.addDays(p.dni));
    }
}

TEST(TabelaPlatnosci, StaraBazaDostajeTabeleZPrawamiFirmy)
{
    BazaTestowa stara(BazaTestowa::szablon2026_1_1());
    {
        FbPolaczenie p;
        p.otworz(stara.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        EXPECT_EQ(sladyTabeli(p), 0);
        // Rights on the companies, to be carried over.
        WykonajWJednejTransakcji(p, {"CREATE ROLE \"Kierownik\""});
        // The role was committed in a transaction of its own before this call, since a right can
        // be granted only to a role that exists.
        WykonajWJednejTransakcji(p, {"GRANT SELECT, UPDATE ON FIRMA TO USER KSIEGOWA",
                                     "GRANT SELECT ON FIRMA TO PUBLIC", "GRANT DELETE ON FIRMA TO ROLE \"Kierownik\""});
    }
    {
        TDataModule1 dm(stara.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        EXPECT_TRUE(dm.platnosci().dodana);
        EXPECT_TRUE(dm.platnosci().dostepna);
        // Four rows are expected: select and update for KSIEGOWA, select for PUBLIC, delete for
        // the role. The role's name is compared in mixed case because it was created in quotes.
        EXPECT_EQ(liczba(dm, "select count(*) from RDB$USER_PRIVILEGES where RDB$RELATION_NAME='PLATNOSCI' and "
                             "((RDB$USER='KSIEGOWA' and RDB$PRIVILEGE in ('S','U')) or "
                             "(RDB$USER='PUBLIC' and RDB$PRIVILEGE='S') or "
                             "(RDB$USER='Kierownik' and RDB$USER_TYPE=13 and RDB$PRIVILEGE='D'))"),
                  4);
    }
    {
        TDataModule1 ponownie(stara.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        EXPECT_FALSE(ponownie.platnosci().dodana) << "added once";
        EXPECT_TRUE(ponownie.platnosci().dostepna);
    }
}

TEST(TabelaPlatnosci, NieudaneDodanieNieZostawiaNiczego)
{
    BazaTestowa stara(BazaTestowa::szablon2026_1_1());
    // A bare connection is used because opening TDataModule1 would add the table itself before the
    // failure could be staged.
    FbPolaczenie p;
    p.otworz(stara.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    // The table is made, then a later statement fails: none of it stays.
    EXPECT_THROW(WykonajWJednejTransakcji(
                     p, {TworzenieTabeliPlatnosci(), QStringLiteral("GRANT SELECT ON PLATNOSCI TO PUBLIC"),
                         QStringLiteral("GRANT SELECT ON NIE_MA_TAKIEJ_TABELI TO PUBLIC")}),
                 BladBazy);
    // Firebird runs DDL inside transactions, so the rollback takes back the new table together
    // with the grant that had already succeeded.
    EXPECT_EQ(sladyTabeli(p), 0);
    // And the next start adds it whole.
    const StanTabeliPlatnosci stan = PrzygotujTabelePlatnosci(p);
    EXPECT_TRUE(stan.dodana);
    EXPECT_TRUE(stan.dostepna);
    // Five columns make the whole table: account, bank, term and method, and the link to the
    // company.
    EXPECT_EQ(liczba(p, "select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME='PLATNOSCI'"), 5);
}

TEST(TabelaPlatnosci, BazaTylkoDoOdczytuMowiOTym)
{
    BazaTestowa stara(BazaTestowa::szablon2026_1_1());
    QProcess gfix;
    // The mode is switched before anything attaches, because gfix needs the database to itself for
    // this.
    gfix.start("gfix", {"-mode", "read_only", "-user", BazaTestowa::uzytkownik(), "-password", BazaTestowa::haslo(),
                        stara.plik()});
    // False means that gfix did not start or did not end within 60 seconds. The test stops there,
    // since a writable database would simply get the table.
    ASSERT_TRUE(gfix.waitForFinished(60000));
    ASSERT_EQ(gfix.exitCode(), 0) << gfix.readAllStandardError().toStdString();
    FbPolaczenie p;
    p.otworz(stara.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    const StanTabeliPlatnosci stan = PrzygotujTabelePlatnosci(p);
    EXPECT_FALSE(stan.jest);
    // This flag separates a read-only database from missing rights, and KomunikatBrakuPlatnosci
    // words its message accordingly.
    EXPECT_TRUE(stan.tylkoDoOdczytu);
    const QString komunikat = KomunikatBrakuPlatnosci(stan);
    EXPECT_TRUE(komunikat.startsWith("Nie można dodać do bazy danych tabeli danych płatności: baza danych jest "
                                     "ustawiona tylko do odczytu."))
        << komunikat.toStdString();
    EXPECT_FALSE(komunikat.contains("właściciela")) << "no start of the owner can add it";
    EXPECT_EQ(sladyTabeli(p), 0);
}

TEST(TabelaPlatnosci, StarszeStanowiskoPracujeDalejNaUzupelnionejBazie)
{
    BazaTestowa baza(BazaTestowa::szablon2026_1_1());
    // Connected before the upgrade, and working on through it.
    StareStanowisko stare(baza.plik());
    const int alfa = stare.dodajFirme("Alfa");
    const int odb = stare.dodajOdbiorce(alfa, "Odbiorca");
    const int nota = stare.dodajNote(alfa, odb, 1, 1234500);
    // The number of columns is remembered from before the upgrade. The later check expects the
    // same number and 2 rows, as Beta is added in between.
    const QPair<int, int> firmyPrzed = stare.lista("select * from FIRMA order by nazwa1,nazwa2");

    TDataModule1 dm(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    ASSERT_TRUE(dm.platnosci().dodana);
    const int beta = stare.dodajFirme("Beta");
    dodajPlatnosci(dm, alfa, "61 1090 1014 0000 0712 1981 2874");
    dodajPlatnosci(dm, beta, "27 1140 2004 0000 3002 0135 5387");

    // Its lists read the same columns; its writes go through.
    EXPECT_EQ(stare.lista("select * from FIRMA order by nazwa1,nazwa2"), qMakePair(2, firmyPrzed.second));
    EXPECT_EQ(stare.lista("select * from Kontrahent where idfirma=:idfirma order by nazwa1,nazwa2", alfa),
              qMakePair(1, 13));
    EXPECT_EQ(stare.lista(kListaNot, alfa), qMakePair(1, 14));
    stare.zmienFirme(alfa, "Alfa zmieniona");
    stare.zmienNote(nota, 500);
    stare.dodajNote(alfa, odb, 2, 100);
    // This recipient has no notes, so its delete is not refused.
    const int drugi = stare.dodajOdbiorce(alfa, "Drugi");
    stare.usun("KONTRAHENT", "IDKONTRAHENT", drugi);
    stare.usun("NOTA", "IDNOTA", nota);
    // One note at the start, a second added and the first deleted leave one row again, still with
    // 14 columns.
    EXPECT_EQ(stare.lista(kListaNot, alfa), qMakePair(1, 14));
    // Its delete of a company: refused while referred to, the details kept;
    // otherwise the details go with it.
    EXPECT_THROW(stare.usun("FIRMA", "IDFIRMA", alfa), BladBazy);
    EXPECT_TRUE(PlatnosciFirmy(dm, alfa).has_value());
    stare.usun("FIRMA", "IDFIRMA", beta);
    EXPECT_FALSE(PlatnosciFirmy(dm, beta).has_value());
    // Of the two rows, Beta's went with its company and Alfa's stayed.
    EXPECT_EQ(liczba(dm, "select count(*) from PLATNOSCI"), 1);
}

TEST(TabelaPlatnosci, ArchiwumIOdtworzenieNiosaTabeleIUzupelniajaStare)
{
    BazaTestowa baza;
    {
        TDataModule1 dm(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        dodajPlatnosci(dm, DodajFirme(dm, "Archiwalna"), "61 1090 1014 0000 0712 1981 2874");
    }
    BazaTestowa stara(BazaTestowa::szablon2026_1_1());
    // The temporary object is destroyed at the end of this statement, so the old workstation is
    // gone before the archive is made.
    StareStanowisko(stara.plik()).dodajFirme("Stara");

    // Backs up a database and restores the archive under another name, leaving the source file as
    // it was. The service connection is closed after the backup and opened again for the restore.
    auto archiwumIOdtworzenie = [](const BazaTestowa& b, const QString& cel) {
        const QString archiwum = b.folder() + "/kv.gbk_kv";
        FbSerwis s;
        s.polacz(QStringLiteral("service_mgr"), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        s.archiwizuj(b.plik(), archiwum, nullptr);
        s.rozlacz();
        s.polacz(QStringLiteral("service_mgr"), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        s.odtworz(archiwum, cel, nullptr);
        s.rozlacz();
    };
    archiwumIOdtworzenie(baza, baza.folder() + "/odtworzona.fdb");
    {
        TDataModule1 dm(baza.folder() + "/odtworzona.fdb", BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        // The table came out of the archive, so opening the restored file had nothing to add.
        EXPECT_FALSE(dm.platnosci().dodana);
        EXPECT_EQ(liczba(dm, "select count(*) from PLATNOSCI where NRKONTA='61 1090 1014 0000 0712 1981 2874'"), 1);
        // Checks that the cascade rule survived the restore as well as the row. The delete below
        // then exercises it: this company has no recipients or notes to hold it back.
        EXPECT_EQ(liczba(dm, "select count(*) from RDB$REF_CONSTRAINTS where RDB$CONSTRAINT_NAME="
                             "'FK_PLATNOSCI_FIRMA' and RDB$DELETE_RULE='CASCADE'"),
                  1);
        WykonajSql(dm, "delete from FIRMA");
        EXPECT_EQ(liczba(dm, "select count(*) from PLATNOSCI"), 0);
    }
    // An archive of an earlier version's database gets the table when the
    // restored database is opened.
    archiwumIOdtworzenie(stara, stara.folder() + "/odtworzona.fdb");
    TDataModule1 dm(stara.folder() + "/odtworzona.fdb", BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    EXPECT_TRUE(dm.platnosci().dodana);
    EXPECT_EQ(liczba(dm, "select count(*) from FIRMA"), 1);
}

TEST(TabelaPlatnosci, UzupelnieniePrzezSerwerPorownaneIsql)
{
    if (!BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    BazaTestowa baza(BazaTestowa::szablon2026_1_1());
    // An earlier workstation stays connected through the upgrade.
    StareStanowisko stare(baza.przezSerwer());
    for (const char* n : {"Alfa", "Żółta Łódź"}) {
        const int f = stare.dodajFirme(n);
        const int k = stare.dodajOdbiorce(f, QStringLiteral("Odbiorca ") + n);
        // Three notes for each of two companies make 6, with the amounts 10055, 20055 and 30055.
        for (int i = 1; i <= 3; ++i)
            stare.dodajNote(f, k, i, 10000 * i + 55);
    }
    // Gamma gets no recipient or note, so that its delete at the end can go through.
    const int gamma = stare.dodajFirme("Gamma");
    // Both dumps must be taken before TDataModule1 opens the database, because the opening itself
    // changes the schema.
    const QString metadanePrzed = IsqlMetadane(baza.przezSerwer());
    const QString danePrzed = Isql(baza.przezSerwer(), kZrzutDanych);
    // If isql had returned nothing, the comparisons below would mean little, so known content is
    // required first. The accented name also shows that the text passes through unharmed.
    ASSERT_TRUE(metadanePrzed.contains("CREATE TABLE NOTA")) << metadanePrzed.toStdString();
    ASSERT_TRUE(danePrzed.contains("Żółta Łódź")) << danePrzed.toStdString();

    TDataModule1 dm(baza.przezSerwer(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    EXPECT_TRUE(dm.platnosci().dodana);
    EXPECT_TRUE(dm.platnosci().dostepna);
    const QString metadanePo = IsqlMetadane(baza.przezSerwer());
    EXPECT_EQ(Isql(baza.przezSerwer(), kZrzutDanych), danePrzed) << "no row changes";
    // An unchanged schema would also pass tylkoDopisane, so a difference is required separately.
    EXPECT_NE(metadanePo, metadanePrzed);
    EXPECT_TRUE(tylkoDopisane(metadanePrzed, metadanePo)) << "nothing of the earlier schema changes";
    // What is added is the template's table, nothing more.
    BazaTestowa nowa;
    // tylkoDopisane accepts any addition, and this comparison with a fresh template narrows it to
    // exactly the expected one. The file names are removed because the two databases lie in
    // different files.
    EXPECT_EQ(bezNazwyPliku(metadanePo), bezNazwyPliku(IsqlMetadane(QStringLiteral("127.0.0.1:") + nowa.plik())));

    // The earlier workstation's delete takes the new details along.
    dodajPlatnosci(dm, gamma, "61 1090 1014 0000 0712 1981 2874");
    stare.usun("FIRMA", "IDFIRMA", gamma);
    EXPECT_FALSE(PlatnosciFirmy(dm, gamma).has_value());
    // The six notes of the other two companies are untouched by Gamma's delete.
    EXPECT_EQ(stare.lista("select * from NOTA"), qMakePair(6, 13));
}

TEST(TabelaPlatnosci, BezPrawaZmianyBazyProgramDzialaBezPlatnosci)
{
    if (!BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    BazaTestowa baza(BazaTestowa::szablon2026_1_1());
    UzytkownikSerwera ksiegowa(baza.przezSerwer());
    {
        TDataModule1 dm(baza.przezSerwer(), ksiegowa.nazwa(), ksiegowa.haslo());
        EXPECT_FALSE(dm.platnosci().jest);
        EXPECT_FALSE(dm.platnosci().dostepna);
        EXPECT_FALSE(dm.platnosci().powod.isEmpty());
        // With no table to read, the answer is simply empty and not an error, so callers need no
        // check of their own.
        EXPECT_FALSE(PlatnosciFirmy(dm, 1).has_value());
        // The first line is the fixed sentence and the rest is powod, which may itself span
        // several lines. That is why everything after the first line is joined again before
        // comparing.
        const QStringList linie = KomunikatBrakuPlatnosci(dm.platnosci()).split("\r\n");
        ASSERT_GE(linie.size(), 2);
        EXPECT_TRUE(linie[0].startsWith("Nie udało się dodać do bazy danych tabeli danych płatności."));
        EXPECT_EQ(linie.mid(1).join("\r\n"), dm.platnosci().powod);
        // The rest goes on as before.
        EXPECT_GT(DodajFirme(dm, "Firma księgowej"), 0);
        EXPECT_EQ(sladyTabeli(dm.IBDatabase1), 0);
    }
    {
        // The owner's start adds it, with the rights the login has on FIRMA.
        TDataModule1 wlasciciel(baza.przezSerwer(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        EXPECT_TRUE(wlasciciel.platnosci().dodana);
    }
    // The login opens the database anew, because its earlier module was opened before the table
    // existed.
    TDataModule1 dm(baza.przezSerwer(), ksiegowa.nazwa(), ksiegowa.haslo());
    EXPECT_TRUE(dm.platnosci().dostepna);
    const int f = DodajFirme(dm, "Druga firma księgowej");
    dodajPlatnosci(dm, f, "61 1090 1014 0000 0712 1981 2874");
    // value_or turns a missing row into empty details, so the comparison fails cleanly instead of
    // reading an empty optional.
    EXPECT_EQ(PlatnosciFirmy(dm, f).value_or(DanePlatnosci{}).BANK, "Bank Śląski");
    WykonajSql(dm, QStringLiteral("delete from FIRMA where IDFIRMA=%1").arg(f));
    EXPECT_FALSE(PlatnosciFirmy(dm, f).has_value());

    // Rights taken away: the table is there, this login may not use it.
    {
        TDataModule1 wlasciciel(baza.przezSerwer(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        // The owner takes the rights away from the table only. FIRMA is not touched.
        WykonajSql(wlasciciel, "REVOKE ALL ON PLATNOSCI FROM USER " + ksiegowa.nazwa());
    }
    TDataModule1 bezPraw(baza.przezSerwer(), ksiegowa.nazwa(), ksiegowa.haslo());
    // Unlike the first opening by this login, the table exists now, so jest and dostepna part and
    // the message speaks of access instead of a failed addition.
    EXPECT_TRUE(bezPraw.platnosci().jest);
    EXPECT_FALSE(bezPraw.platnosci().dostepna);
    EXPECT_TRUE(KomunikatBrakuPlatnosci(bezPraw.platnosci())
                    .startsWith("Brak dostępu do tabeli danych płatności. Program działa dalej bez danych płatności "
                                "firm (rachunek, termin i sposób zapłaty); dostęp może nadać właściciel bazy "
                                "danych.\r\n"));
}
