/*
 * Runs the query functions for company and recipient data against a real test database, then the
 * small text, date and character helpers that need none. The database tests insert rows with
 * untidy texts, read them back through DaneFirmy, NazwaOdbiorcy and AdresOdbiorcy, and compare the
 * cleaned result. They also watch IBTransaction1, since each of these reads is expected to leave
 * it committed. A second TDataModule1 on the same file plays another workstation wherever the age
 * of a snapshot matters.
 */
#include "BazaTestowa.h"

#include "data/DM.h"
#include "data/FbBlad.h"
#include "data/Kwerendy.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Keeps a missing value apart from an empty one: nullopt is stored as SQL NULL, while an empty
// string stays a string. The cases for a null template, flag and country depend on this.
FbWartosc wartosc(const std::optional<QString>& t)
{
    return t ? FbWartosc::napis(*t) : FbWartosc::null();
}

struct DaneFirmyWBazie {
    QString nazwa1, nazwa2, ulica, numerDomu, miejscowosc, kodPocztowy, nip;
    std::optional<QString> systemNumeracji, nrMiesieczna;
};

// Stores the texts exactly as given, with their spaces and tabs, so that any trimming seen later
// is the work of the reading function.
int dodajFirme(TDataModule1& dm, const DaneFirmyWBazie& d)
{
    return WstawZwracajacId(dm,
                 "insert into FIRMA (NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, TELEFON, "
                 "SYSTEMNUMERACJI, NRMIESIECZNA) values (:n1, :n2, :u, :d, :m, :k, :nip, '', :s, :f) returning IDFIRMA",
                 {{"n1", FbWartosc::napis(d.nazwa1)},
                  {"n2", FbWartosc::napis(d.nazwa2)},
                  {"u", FbWartosc::napis(d.ulica)},
                  {"d", FbWartosc::napis(d.numerDomu)},
                  {"m", FbWartosc::napis(d.miejscowosc)},
                  {"k", FbWartosc::napis(d.kodPocztowy)},
                  {"nip", FbWartosc::napis(d.nip)},
                  {"s", wartosc(d.systemNumeracji)},
                  {"f", wartosc(d.nrMiesieczna)}});
}

struct DaneOdbiorcy {
    QString nazwa1, nazwa2, ulica, numerDomu, kodPocztowy, miejscowosc;
    std::optional<QString> kraj;
    QString nip;
};

int dodajOdbiorce(TDataModule1& dm, int idFirmy, const DaneOdbiorcy& d)
{
    return WstawZwracajacId(dm,
                 "insert into KONTRAHENT (IDFIRMA, NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, "
                 "KRAJ, TELEFON, AKTYWNY) values (:f, :n1, :n2, :u, :d, :m, :k, :nip, :kraj, '', 'Y') "
                 "returning IDKONTRAHENT",
                 {{"f", FbWartosc::calkowita(idFirmy)},
                  {"n1", FbWartosc::napis(d.nazwa1)},
                  {"n2", FbWartosc::napis(d.nazwa2)},
                  {"u", FbWartosc::napis(d.ulica)},
                  {"d", FbWartosc::napis(d.numerDomu)},
                  {"m", FbWartosc::napis(d.miejscowosc)},
                  {"k", FbWartosc::napis(d.kodPocztowy)},
                  {"nip", FbWartosc::napis(d.nip)},
                  {"kraj", wartosc(d.kraj)}});
}

// Starts the data module's transaction, so that it holds a snapshot.
void zacznijMigawke(TDataModule1& dm)
{
    // Closing the query does not end the transaction. IBTransaction1 stays active after this
    // helper returns, and whatever another connection commits from then on is invisible to it
    // until it is ended.
    FbZapytanie q(dm.IBTransaction1, "select count(*) from FIRMA");
    q.otworz();
    q.nastepny();
    q.zamknij();
}

class Kwerendy : public ::testing::Test {
protected:
    // Must stay above dm, whose initialiser asks baza for the file; the reverse order of
    // destruction also closes the connection before the database object goes away.
    BazaTestowa baza;
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
};

TEST_F(Kwerendy, DaneFirmyPrzycietePolskieZnakiIFlaga)
{
    struct Przypadek {
        DaneFirmyWBazie wBazie;
        Firma oczekiwana;
    };
    // The first braces are what goes into the table, the second what DaneFirmy should give back;
    // the leading 0 is an IDFIRMA that is not compared. In the first case the name loses its two
    // spaces and its tab, and the flag 't' reads as true. In the third, a null template becomes an
    // empty text and a null flag becomes false.
    const Przypadek przypadki[] = {
        {{"  Zakład Usług Żółwik\t", " Spółka z o.o. ", " Źródlana", "7b ", "Łódź ", " 90-001", " 725-00-00-000 ",
          QStringLiteral(" NN/MM/RRRR "), QStringLiteral("t")},
         {0, "Zakład Usług Żółwik", "Spółka z o.o.", "Źródlana", "7b", "Łódź", "90-001", "725-00-00-000",
          "NN/MM/RRRR", true}},
        {{"Ćma", "", "", "", "Ęłk", "", "", QStringLiteral("NNNN"), QStringLiteral("N")},
         {0, "Ćma", "", "", "", "Ęłk", "", "", "NNNN", false}},
        {{"Bez szablonu", "", "Polna", "1", "Gdańsk", "80-001", "", std::nullopt, std::nullopt},
         {0, "Bez szablonu", "", "Polna", "1", "Gdańsk", "80-001", "", "", false}},
        {{"Duże Y", "", "", "", "", "", "", QStringLiteral("NN"), QStringLiteral("Y")},
         {0, "Duże Y", "", "", "", "", "", "", "NN", true}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.oczekiwana.NAZWA1.toStdString());
        const int id = dodajFirme(dm, p.wBazie);
        Firma f;
        // Both values are set to something wrong on purpose. 777 must survive, because DaneFirmy
        // leaves IDFIRMA to the caller, while the reversed flag must be overwritten; a flag left
        // untouched would fail the comparison below.
        f.IDFIRMA = 777;
        f.NrMiesieczna = !p.oczekiwana.NrMiesieczna;
        EXPECT_TRUE(DaneFirmy(dm, id, f));
        EXPECT_EQ(f.IDFIRMA, 777);
        EXPECT_EQ(f.NAZWA1, p.oczekiwana.NAZWA1);
        EXPECT_EQ(f.NAZWA2, p.oczekiwana.NAZWA2);
        EXPECT_EQ(f.ULICA, p.oczekiwana.ULICA);
        EXPECT_EQ(f.NUMERDOMU, p.oczekiwana.NUMERDOMU);
        EXPECT_EQ(f.MIEJSCOWOSC, p.oczekiwana.MIEJSCOWOSC);
        EXPECT_EQ(f.KODPOCZTOWY, p.oczekiwana.KODPOCZTOWY);
        EXPECT_EQ(f.NIP, p.oczekiwana.NIP);
        EXPECT_EQ(f.SYSTEMNUMERACJI, p.oczekiwana.SYSTEMNUMERACJI);
        EXPECT_EQ(f.NrMiesieczna, p.oczekiwana.NrMiesieczna);
        EXPECT_FALSE(dm.IBTransaction1.aktywna());
    }
}

TEST_F(Kwerendy, DaneFirmyBrakOprozniaTekstyIZostawiaFlage)
{
    const int jest = DodajFirme(dm, "Jedyna");
    // Both flag values are tried, since with only false a function that cleared the flag would
    // look the same as one that left it alone.
    for (const bool flaga : {true, false}) {
        Firma f{jest, "a", "b", "c", "d", "e", "f", "g", "NN", flaga};
        EXPECT_FALSE(DaneFirmy(dm, jest + 1000, f));
        EXPECT_EQ(f.IDFIRMA, jest);
        for (const QString* t : {&f.NAZWA1, &f.NAZWA2, &f.ULICA, &f.NUMERDOMU, &f.MIEJSCOWOSC, &f.KODPOCZTOWY, &f.NIP,
                                 &f.SYSTEMNUMERACJI})
            EXPECT_TRUE(t->isEmpty()) << t->toStdString();
        EXPECT_EQ(f.NrMiesieczna, flaga);
        EXPECT_FALSE(dm.IBTransaction1.aktywna());
    }
    Firma f;
    EXPECT_FALSE(DaneFirmy(dm, 0, f));
}

TEST_F(Kwerendy, PrzejscieMiedzyFirmamiNadpisujeDane)
{
    const int a = DodajFirme(dm, "Pierwsza", "NN/RRRR", false);
    const int b = DodajFirme(dm, "Druga", "NNN/MM/RR", true);
    // One Firma serves both reads, so a field that the second read failed to write would still
    // show the first company's value.
    Firma f;
    ASSERT_TRUE(DaneFirmy(dm, a, f));
    EXPECT_EQ(f.NAZWA1, "Pierwsza");
    EXPECT_FALSE(f.NrMiesieczna);
    ASSERT_TRUE(DaneFirmy(dm, b, f));
    EXPECT_EQ(f.NAZWA1, "Druga");
    EXPECT_EQ(f.SYSTEMNUMERACJI, "NNN/MM/RR");
    EXPECT_TRUE(f.NrMiesieczna);
}

// Company data are read in the caller's transaction; recipients always in a
// fresh one. Both end with the transaction committed.
TEST_F(Kwerendy, TransakcjaOdczytu)
{
    const int firma = DodajFirme(dm, "Stara firma");
    const int odbiorca = DodajOdbiorce(dm, firma, "Stary odbiorca");
    zacznijMigawke(dm);
    {
        TDataModule1 drugie(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        WykonajSql(drugie, QStringLiteral("update FIRMA set NAZWA1='Nowa firma' where IDFIRMA=%1").arg(firma));
        WykonajSql(drugie,
                   QStringLiteral("update KONTRAHENT set NAZWA1='Nowy odbiorca' where IDKONTRAHENT=%1").arg(odbiorca));
    }
    Firma f;
    // The first read joins the transaction opened before the other workstation's update, so it
    // still sees the old name, and then commits it. The second has to start a new transaction and
    // therefore sees the new one.
    ASSERT_TRUE(DaneFirmy(dm, firma, f));
    EXPECT_EQ(f.NAZWA1, "Stara firma") << "read in the snapshot it found";
    EXPECT_FALSE(dm.IBTransaction1.aktywna());
    ASSERT_TRUE(DaneFirmy(dm, firma, f));
    EXPECT_EQ(f.NAZWA1, "Nowa firma");

    zacznijMigawke(dm);
    // The recipient's name comes back new although a snapshot was open again: the old transaction
    // is not reused. The trailing space is the joint between the first name and an empty second
    // one.
    EXPECT_EQ(NazwaOdbiorcy(dm, odbiorca), "Nowy odbiorca ");
    EXPECT_FALSE(dm.IBTransaction1.aktywna());

    zacznijMigawke(dm);
    {
        TDataModule1 drugie(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        WykonajSql(drugie, QStringLiteral("update KONTRAHENT set ULICA='Nowa' where IDKONTRAHENT=%1").arg(odbiorca));
    }
    EXPECT_TRUE(AdresOdbiorcy(dm, odbiorca).contains(kCrLf + "Nowa 2,"));
    EXPECT_FALSE(dm.IBTransaction1.aktywna());

    zacznijMigawke(dm);
    // A recipient that does not exist gives an empty text, and the transaction is ended on this
    // path too.
    EXPECT_EQ(NazwaOdbiorcy(dm, 0), QString());
    EXPECT_FALSE(dm.IBTransaction1.aktywna());
}

TEST_F(Kwerendy, NazwaOdbiorcy)
{
    const int firma = DodajFirme(dm, "Firma");
    struct Przypadek {
        QString nazwa1, nazwa2, wynik;
    };
    // Each part is trimmed by itself and the two are joined with one space. That space stays when
    // the second part is empty, so "Jan Kowalski" comes back with a blank at its end.
    const Przypadek przypadki[] = {
        {"Jan Kowalski", "", "Jan Kowalski "},
        {"  Przedsiębiorstwo Łąka\t", " Spółka jawna ", "Przedsiębiorstwo Łąka Spółka jawna"},
        {"Ósemka", "Oddział w Żarach", "Ósemka Oddział w Żarach"},
    };
    for (const auto& p : przypadki) {
        const int id = dodajOdbiorce(dm, firma, {p.nazwa1, p.nazwa2, "Polna", "2", "80-001", "Gdańsk", "Polska", ""});
        EXPECT_EQ(NazwaOdbiorcy(dm, id), p.wynik);
    }
    const int ostatni = DodajOdbiorce(dm, firma, "Ostatni");
    EXPECT_EQ(NazwaOdbiorcy(dm, 0), QString());
    EXPECT_EQ(NazwaOdbiorcy(dm, ostatni + 1), QString());
}

TEST_F(Kwerendy, AdresOdbiorcy)
{
    const int firma = DodajFirme(dm, "Firma");
    struct Przypadek {
        DaneOdbiorcy odbiorca;
        QStringList linie;
    };
    // Unlike NazwaOdbiorcy, the address has no blank after a lone first name. A null country drops
    // the ". " before it as well, and an empty code and house number leave "Polna, Warszawa". An
    // empty street still leaves the space before the number, giving " 5, 11-200 Bartoszyce". A NIP
    // made only of spaces counts as empty and brings no third line.
    const Przypadek przypadki[] = {
        {{"Hurtownia Żak\t", " Oddział 2", "Ogrodowa ", "12a", "00-950", " Warszawa", QStringLiteral("Polska"),
          " 521-00-00-000 "},
         {"Hurtownia Żak Oddział 2", "Ogrodowa 12a, 00-950 Warszawa. Polska", "NIP: 521-00-00-000"}},
        {{"Kowalski", "", "Długa", "1", "90-001", "Łódź", QStringLiteral("Polska"), "   "},
         {"Kowalski", "Długa 1, 90-001 Łódź. Polska"}},
        {{"Bez ulicy", "", "", "5", "11-200", "Bartoszyce", std::nullopt, ""},
         {"Bez ulicy", " 5, 11-200 Bartoszyce"}},
        {{"Bez kodu", "", "Polna", "", "", "Warszawa", QStringLiteral("Polska"), ""},
         {"Bez kodu", "Polna, Warszawa. Polska"}},
        {{"Müller GmbH", "", "Hauptstraße", "3", "10115", "Berlin", QStringLiteral("Niemcy"), "DE123456789"},
         {"Müller GmbH", "Hauptstraße 3, 10115 Berlin. Niemcy", "NIP: DE123456789"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.odbiorca.nazwa1.toStdString());
        const int id = dodajOdbiorce(dm, firma, p.odbiorca);
        const QString adres = AdresOdbiorcy(dm, id);
        EXPECT_EQ(adres, p.linie.join(kCrLf));
        EXPECT_EQ(adres.split(kCrLf).size(), p.linie.size());
        EXPECT_EQ(adres.contains("NIP: "), p.linie.size() == 3);
    }
    EXPECT_EQ(AdresOdbiorcy(dm, 0), QString());
    EXPECT_EQ(AdresOdbiorcy(dm, 999999), QString());
}

TEST_F(Kwerendy, BladBazyDochodziDoWolajacego)
{
    // With the connection closed the three functions must throw; an empty result would look just
    // like a row that does not exist.
    dm.zamknij();
    Firma f;
    EXPECT_THROW(DaneFirmy(dm, 1, f), BladBazy);
    EXPECT_THROW(NazwaOdbiorcy(dm, 1), BladBazy);
    EXPECT_THROW(AdresOdbiorcy(dm, 1), BladBazy);
}

TEST(Flagi, FlagaZTekstu)
{
    struct Przypadek {
        const char* tekst;
        bool flaga;
    };
    // Only a single Y or T in either case means true. The text is compared untrimmed, so " Y" and
    // "Y " are false, and so is the whole word "Tak".
    const Przypadek przypadki[] = {
        {"Y", true}, {"y", true}, {"T", true}, {"t", true},   {"N", false},   {"n", false}, {"", false},
        {" Y", false}, {"Y ", false}, {"YY", false}, {"X", false}, {"1", false}, {"Tak", false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(FlagaZTekstu(QString::fromUtf8(p.tekst)), p.flaga) << '"' << p.tekst << '"';
}

TEST(Flagi, FlagaNaTekstIZPowrotem)
{
    EXPECT_EQ(FlagaNaTekst(true), "Y");
    EXPECT_EQ(FlagaNaTekst(false), "N");
    for (const bool b : {true, false})
        EXPECT_EQ(FlagaZTekstu(FlagaNaTekst(b)), b);
}

TEST(Daty, MiesiacIRokDaty)
{
    struct Przypadek {
        QDate data;
        int miesiac, rok;
    };
    const Przypadek przypadki[] = {
        {QDate(2024, 3, 5), 3, 2024},
        {QDate(1999, 12, 31), 12, 1999},
        {QDate(2000, 1, 1), 1, 2000},
        {QDate(2024, 2, 29), 2, 2024},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(MiesiacDaty(p.data), p.miesiac);
        EXPECT_EQ(RokDaty(p.data), p.rok);
    }
}

TEST(ZnakSzukania, TylkoLiteryICyfryAscii)
{
    struct Przypadek {
        char16_t znak;
        bool szuka;
    };
    // The characters @ [ ` { / : stand directly before or after the ASCII ranges and catch a bound
    // that is off by one. U+FF21 is a full-width A and U+0663 an Arabic-Indic digit, which
    // Unicode-wide letter and digit tests would accept.
    const Przypadek przypadki[] = {
        {u'A', true},  {u'Z', true},  {u'a', true},  {u'z', true},  {u'm', true},  {u'0', true},
        {u'9', true},  {u'5', true},  {u'ą', false}, {u'Ł', false}, {u'ó', false}, {u'Ż', false},
        {u' ', false}, {u'-', false}, {u'@', false}, {u'[', false}, {u'`', false}, {u'{', false},
        {u'/', false}, {u':', false}, {u'\0', false}, {u'\t', false}, {u'\uFF21', false}, {u'\u0663', false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(ZnakSzukania(QChar(p.znak)), p.szuka) << "U+" << std::hex << int(p.znak);
}

TEST(PobierzPole, JednoCiecie)
{
    struct Przypadek {
        QString tekst;
        QChar separator;
        QString pole, reszta;
    };
    // Leading white space is dropped from the field but trailing space is kept, and the remainder
    // is left as it was: "a #  b" gives "a " and "  b". Without a separator the whole text is the
    // field and nothing remains.
    const Przypadek przypadki[] = {
        {"abc#def", u'#', "abc", "def"},
        {" \t\r\nabc#def", u'#', "abc", "def"},
        {"abc", u'#', "abc", ""},
        {"  abc ", u'#', "abc ", ""},
        {"", u'#', "", ""},
        {"   ", u'#', "", ""},
        {"#x", u'#', "", "x"},
        {"a##b", u'#', "a", "#b"},
        {"a #  b", u'#', "a ", "  b"},
        {"x;y#z", u';', "x", "y#z"},
        {"Tak#", u'#', "Tak", ""},
    };
    for (const auto& p : przypadki) {
        // PobierzPole cuts the field out of the string it is given, so it works on a copy and the
        // case keeps its original text for the messages.
        QString tekst = p.tekst;
        EXPECT_EQ(PobierzPole(tekst, p.separator), p.pole) << p.tekst.toStdString();
        EXPECT_EQ(tekst, p.reszta) << p.tekst.toStdString();
    }
}

TEST(PobierzPole, KolejnePodpisyPrzyciskow)
{
    QString odpowiedzi = QStringLiteral("Nową notę#Kolejną pozycję noty nr ");
    EXPECT_EQ(PobierzPole(odpowiedzi, u'#'), QStringLiteral("Nową notę"));
    EXPECT_EQ(odpowiedzi, QStringLiteral("Kolejną pozycję noty nr "));
    EXPECT_EQ(PobierzPole(odpowiedzi, u'#'), QStringLiteral("Kolejną pozycję noty nr "));
    EXPECT_EQ(odpowiedzi, QString());
    EXPECT_EQ(PobierzPole(odpowiedzi, u'#'), QString());

    QString trzy = QStringLiteral("Tak# Nie #  Anuluj");
    QStringList pola;
    // The remainder shrinks from " Nie #  Anuluj" to "  Anuluj" and then to nothing, which ends
    // the loop. A text ending in a separator, such as "Tak#", would give one field here and no
    // empty one after it.
    while (!trzy.isEmpty())
        pola << PobierzPole(trzy, u'#');
    EXPECT_EQ(pola, QStringList({"Tak", "Nie ", "Anuluj"}));
}

}  // namespace
