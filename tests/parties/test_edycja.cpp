/*
 * Checks the rules behind the company and recipient edit dialogs without opening a window. The
 * tests work on the edit models directly: they set the data or call a model's method, then look at
 * the fields, the return value and the messages recorded by the fake user. The last test goes
 * further and stores records through the list models in a test database, to show that the longest
 * texts the dialogs allow also fit the columns.
 */
#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "app/Komunikaty.h"
#include "data/DM.h"
#include "parties/ModelEdycjiFirmy.h"
#include "parties/ModelEdycjiOdbiorcy.h"
#include "parties/ModelOknaFirm.h"
#include "parties/ModelOknaOdbiorcow.h"
#include "parties/Nip.h"

#include <gtest/gtest.h>

// UwagaNip gives the remark shown beside the field, and an empty one when there is nothing to say.
// Length is judged before the check digit, because the digit can be worked out for ten digits
// only.
TEST(Nip, UwagaObokPola)
{
    const QString cyfra = QStringLiteral("Błędna cyfra kontrolna NIP");
    const QString dlugosc = QStringLiteral("NIP powinien mieć 10 cyfr");
    struct Przypadek {
        const char* nip;
        QString uwaga;
    };
    // The check digit is the weighted sum of the first nine digits mod 11, with weights 6, 5, 7,
    // 2, 3, 4, 5, 6, 7. For 0030000000 that is 3*7 = 21, and 21 mod 11 = 10, which no single digit
    // can equal. "PL" is dropped only at the front, and a lone "P" is not a country code, so both
    // such cases are remarked on for their length.
    const Przypadek przypadki[] = {
        // Right: as typed, grouped, with the country code.
        {"5260001246", {}}, {"526-000-12-46", {}}, {"PL 526 000 12 46", {}}, {"pl5260001246", {}},
        {"0000000000", {}},
        // Ten digits, wrong check digit.
        {"5260001247", cyfra}, {"PL 526-000-12-47", cyfra}, {"1234563219", cyfra},
        {"0030000000", cyfra},  // remainder 10 fits no digit
        // Not ten digits once the spaces, dashes and "PL" are gone.
        {"526000124", dlugosc}, {"52600012460", dlugosc}, {"526000124X", dlugosc}, {"526.000.12.46", dlugosc},
        {"PL", dlugosc}, {"PL 526 000 12 4", dlugosc}, {"P5260001246", dlugosc}, {"5260001246 PL", dlugosc},
        // Nothing typed, or another country's number: nothing to say.
        {"", {}}, {" - ", {}}, {"DE123456789", {}}, {"de 123 456 789", {}}, {"CZ12345678", {}},
        {"GB123456789012", {}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(UwagaNip(QString::fromUtf8(p.nip)), p.uwaga) << p.nip;
    // The check digit alone judges only ten digits.
    EXPECT_TRUE(BlednaCyfraKontrolnaNip("PL5260001247"));
    EXPECT_FALSE(BlednaCyfraKontrolnaNip("5260001246"));
    // False here does not mean the number is right, just that nine digits cannot be judged; the
    // length remark covers that case.
    EXPECT_FALSE(BlednaCyfraKontrolnaNip("526000124"));
}

TEST(EdycjaFirmy, RegulaOKIWielkieLitery)
{
    FalszywyUzytkownik ui;
    ModelEdycjiFirmy m(RekordFirmy{}, false);
    EXPECT_EQ(m.tytul(), " Edycja firmy - szczegóły");
    // OK needs at least three characters once the white space around the name is gone. They are
    // counted as letters and not bytes: "Łód" passes with three, though it takes five bytes in
    // UTF-8.
    const std::pair<const char*, bool> nazwy[] = {
        {"", false}, {"ab", false}, {"  ab  ", false}, {"\tab\t", false}, {" abc ", true}, {"Łód", true}};
    for (const auto& [n, ok] : nazwy) {
        m.dane.NAZWA1 = QString::fromUtf8(n);
        EXPECT_EQ(m.okDostepne(), ok) << n;
    }
    // Capitals are made by Unicode rules, so the Polish "ż" changes as well.
    m.ustawSzablon("nn/mm/rrrr-ż");
    EXPECT_EQ(m.dane.SYSTEMNUMERACJI, "NN/MM/RRRR-Ż");
    EXPECT_EQ(ModelEdycjiFirmy(RekordFirmy{}, true).tytul(), " Podgląd danych firmy");
}

// A monthly series restarts its numbers, so a template without the month draws a question.
// wybierzSerie returns true only when the answer changed the template, not whenever the series
// changed.
TEST(EdycjaFirmy, PytanieOSzablonMiesieczny)
{
    FalszywyUzytkownik ui;
    {
        // A new company: yearly, "NN"; choosing monthly asks; Yes sets it.
        ModelEdycjiFirmy m(RekordFirmy{}, false);
        m.otworz();
        EXPECT_TRUE(ui.komunikaty.isEmpty());
        ui.odpowiedzi = {kIdTak};
        EXPECT_TRUE(m.wybierzSerie(true));
        ASSERT_EQ(ui.komunikaty.size(), 1);
        EXPECT_EQ(ui.komunikaty[0].tytul, " PYTANIE");
        EXPECT_EQ(ui.komunikaty[0].flagi, kFlagiPytanie);
        EXPECT_EQ(ui.komunikaty[0].tekst.split("\r\n"),
                  QStringList({"Ustawiony jest MIESIĘCZNY system numeracji. Tymczasem numer noty",
                               "nie zawiera numeru miesiąca. Zalecana jest zmiana tego ustawienia.", "",
                               "Czy ustawić system numeracji NN/MM/RRRR ?"}));
        EXPECT_EQ(m.dane.SYSTEMNUMERACJI, "NN/MM/RRRR");
        // Selected again while selected, or yearly: nothing asked.
        EXPECT_FALSE(m.wybierzSerie(true));
        EXPECT_FALSE(m.wybierzSerie(false));
        EXPECT_EQ(ui.komunikaty.size(), 1);
        EXPECT_FALSE(m.dane.NrMiesieczna);
    }
    ui.komunikaty.clear();
    {
        // No keeps the template; a template with MM asks nothing.
        ModelEdycjiFirmy m(RekordFirmy{}, false);
        ui.odpowiedzi = {kIdNie};
        // Declining keeps the template but not the old series: the company is now monthly with
        // "NN".
        EXPECT_FALSE(m.wybierzSerie(true));
        EXPECT_EQ(m.dane.SYSTEMNUMERACJI, "NN");
        EXPECT_TRUE(m.dane.NrMiesieczna);
        // Going back to yearly first makes the next choice a real change; choosing the series
        // already set asks nothing, and the test would pass for the wrong reason.
        m.wybierzSerie(false);
        m.ustawSzablon("nn/mm");
        EXPECT_FALSE(m.wybierzSerie(true));
        EXPECT_EQ(ui.komunikaty.size(), 1);
    }
    ui.komunikaty.clear();
    {
        // Opening a monthly company with "NN" asks first, in view mode too.
        RekordFirmy r;
        r.NrMiesieczna = true;
        ModelEdycjiFirmy m(r, true);
        ui.odpowiedzi = {kIdTak};
        m.otworz();
        EXPECT_EQ(ui.komunikaty.size(), 1);
        EXPECT_EQ(m.dane.SYSTEMNUMERACJI, "NN/MM/RRRR");
    }
}

TEST(EdycjaOdbiorcy, RegulyDialogu)
{
    // The second argument hides the Aktywny box and the third opens the dialog for viewing.
    ModelEdycjiOdbiorcy m(RekordOdbiorcy{}, true, false);
    EXPECT_EQ(m.tytul(), " Edycja odbiorcy");
    EXPECT_FALSE(m.aktywnyWidoczny());
    EXPECT_FALSE(m.okDostepne());
    m.dane.NAZWA1 = " Ab ";
    EXPECT_FALSE(m.okDostepne());
    m.dane.NAZWA1 = " Abc";
    EXPECT_TRUE(m.okDostepne());
    // A hidden box keeps the value passed in.
    m.ustawAktywny(false);
    EXPECT_TRUE(m.dane.Aktywny);
    ModelEdycjiOdbiorcy widoczny(RekordOdbiorcy{}, false, true);
    EXPECT_EQ(widoczny.tytul(), " Podgląd danych odbiorcy");
    widoczny.ustawAktywny(false);
    EXPECT_FALSE(widoczny.dane.Aktywny);
}

namespace {

// Every limit filled with two-byte letters, the widest a dialog lets
// through: the database takes it and gives it back.
template <typename M, typename R>
void wypelnijDoLimitu(R& r)
{
    // One Ż takes two bytes in UTF-8, so a text of n letters needs 2n bytes. A column measured in
    // bytes would refuse what the dialog accepted.
    auto pelne = [](int n) { return QString(n, QChar(u'Ż')); };
    r.NAZWA1 = pelne(M::kNazwa);
    r.NAZWA2 = pelne(M::kNazwa);
    r.ULICA = pelne(M::kUlica);
    r.NUMERDOMU = pelne(M::kNumerDomu);
    r.MIEJSCOWOSC = pelne(M::kMiejscowosc);
    r.KODPOCZTOWY = pelne(M::kKodPocztowy);
    r.NIP = pelne(M::kNip);
    r.KRAJ = pelne(M::kKraj);
    r.TELEFON = pelne(M::kTelefon);
}

}  // namespace

TEST(EdycjaDlugosci, PelnePolaMieszczaSieWKolumnach)
{
    BazaTestowa baza;
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    FalszywyUzytkownik ui;

    RekordFirmy firma;
    wypelnijDoLimitu<ModelEdycjiFirmy>(firma);
    firma.SYSTEMNUMERACJI = QString(ModelEdycjiFirmy::kSzablon, QChar(u'Ż'));
    // Stands in for the dialog: it overwrites the record it is given and returns true, as OK
    // would. It has to be set before Dodaj, which opens the dialog.
    ui.edycjaFirmy = [&](RekordFirmy& r, bool) {
        r = firma;
        return true;
    };
    ModelOknaFirm firmy(dm);
    firmy.Otworz();
    firmy.Dodaj();
    ASSERT_EQ(firmy.liczba(), 1);
    // Whole records are compared, so a text cut short in any column fails here.
    EXPECT_EQ(firmy.wiersz(0).dane, firma);

    RekordOdbiorcy odb;
    wypelnijDoLimitu<ModelEdycjiOdbiorcy>(odb);
    ui.edycjaOdbiorcy = [&](RekordOdbiorcy& r, bool, bool) {
        r = odb;
        return true;
    };
    // The recipient is stored under the company added above, so that one must be in the database
    // first.
    ModelOknaOdbiorcow odbiorcy(dm, firmy.wiersz(0).IDFIRMA, false);
    odbiorcy.Otworz();
    odbiorcy.Dodaj();
    ASSERT_EQ(odbiorcy.liczba(), 1);
    EXPECT_EQ(odbiorcy.wiersz(0).dane, odb);
    EXPECT_TRUE(ui.komunikaty.isEmpty());
}
