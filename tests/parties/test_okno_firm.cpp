/*
 * Checks the logic behind the company list directly on its model, with no window. A model reads
 * its rows in Otworz, keeps a current row, and passes edits and questions to the fake user, whose
 * set replies decide what reaches the database. Rows added by the helpers behind a model's back
 * appear in it only after it reloads. The tests follow the cursor through adding, renaming,
 * deleting and searching, since the current row decides which company the next command acts on.
 */
#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "app/Komunikaty.h"
#include "data/DM.h"
#include "parties/ModelOknaFirm.h"

#include <gtest/gtest.h>

namespace {

class OknoFirm : public ::testing::Test {
protected:
    BazaTestowa baza;
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    FalszywyUzytkownik ui;

    QStringList nazwy(const ModelOknaFirm& m) const
    {
        QStringList n;
        for (int i = 0; i < m.liczba(); ++i)
            n << m.wiersz(i).dane.NAZWA1;
        return n;
    }
    // The current company's name, "" with none.
    QString biezaca(const ModelOknaFirm& m) const
    {
        // A negative index means there is no current row, so it has to be tested before a row is
        // read.
        return m.biezacy() < 0 ? QString() : m.wiersz(m.biezacy()).dane.NAZWA1;
    }
};

RekordFirmy pelna()
{
    RekordFirmy r;
    // Two spaces in front and one behind, on purpose: the add test tells the stored name from the
    // trimmed one by them.
    r.NAZWA1 = "  Żółć Sp. z o.o. ";
    r.NAZWA2 = "Oddział w Łodzi";
    r.ULICA = "Świętokrzyska";
    r.NUMERDOMU = "12/3";
    r.MIEJSCOWOSC = "Gdańsk";
    r.KODPOCZTOWY = "80-001";
    r.NIP = "PL 526-000-12-46";
    r.KRAJ = "Polska";
    r.TELEFON = "+48 58 000 00 00";
    r.SYSTEMNUMERACJI = "NN/MM/RRRR";
    r.NrMiesieczna = true;
    return r;
}

}  // namespace

TEST_F(OknoFirm, DodajZNowymiWartosciamiIPolskimiLiterami)
{
    ModelOknaFirm m(dm);
    m.Otworz();
    EXPECT_EQ(m.liczba(), 0);
    EXPECT_FALSE(m.akcje().popraw || m.akcje().pokaz || m.akcje().kasuj || m.akcje().wybierz);

    // Cancelled: nothing stored, the rule applied again.
    m.Dodaj();
    ASSERT_EQ(ui.edycjeFirmy.size(), 1);
    // Nothing was set for the fake user to do, so it refused the edit, but it still recorded the
    // record it was offered. That shows the defaults of a new company.
    const RekordFirmy nowa = ui.edycjeFirmy[0].first;
    EXPECT_EQ(nowa.SYSTEMNUMERACJI, "NN");
    EXPECT_FALSE(nowa.NrMiesieczna);
    EXPECT_TRUE(nowa.KRAJ.isEmpty());
    EXPECT_TRUE(nowa.NAZWA1.isEmpty());
    EXPECT_FALSE(ui.edycjeFirmy[0].second);
    EXPECT_EQ(m.liczba(), 0);

    DodajFirme(dm, "Alfa");
    DodajFirme(dm, "Zeta");
    // Plays the user: the record is filled in place, and true means the dialog was accepted.
    ui.edycjaFirmy = [](RekordFirmy& r, bool) {
        r = pelna();
        return true;
    };
    m.Dodaj();
    ASSERT_EQ(m.liczba(), 3);
    // Stored with its spaces; found again by the name as entered.
    EXPECT_EQ(biezaca(m), "Żółć Sp. z o.o.");
    EXPECT_TRUE(m.wiersz(m.biezacy()).nazwa1Zapisana.startsWith("  Żółć Sp. z o.o. "));
    // Only the name differs from what was entered. All other fields, Polish letters included, have
    // to come back from the database unchanged.
    RekordFirmy oczekiwana = pelna();
    oczekiwana.NAZWA1 = "Żółć Sp. z o.o.";
    EXPECT_EQ(m.wiersz(m.biezacy()).dane, oczekiwana);
    EXPECT_TRUE(m.akcje().popraw && m.akcje().pokaz && m.akcje().kasuj && m.akcje().wybierz);
    EXPECT_TRUE(ui.komunikaty.isEmpty());
}

TEST_F(OknoFirm, PoprawIPokaz)
{
    DodajFirme(dm, "Alfa", "NN", false);
    // The last argument is the monthly flag. Beta gets true so that the edit can be seen to load
    // it and then turn it off.
    const int beta = DodajFirme(dm, "Beta", "NN", true);
    DodajFirme(dm, "Gamma");
    ModelOknaFirm m(dm);
    m.Otworz();
    EXPECT_EQ(m.biezacy(), 0);  // no company preselected
    m.ustawBiezacy(1);

    ui.edycjaFirmy = [](RekordFirmy& r, bool) {
        r.NAZWA1 = "Zmieniona";
        r.NrMiesieczna = false;
        return true;
    };
    m.Popraw();
    ASSERT_EQ(ui.edycjeFirmy.size(), 1);
    EXPECT_EQ(ui.edycjeFirmy[0].first.NAZWA1, "Beta");
    EXPECT_TRUE(ui.edycjeFirmy[0].first.NrMiesieczna);
    // The new name sorts last, so the company moves from row 1 to row 2. The cursor goes with it
    // by identifier, not by row number.
    EXPECT_EQ(nazwy(m), QStringList({"Alfa", "Gamma", "Zmieniona"}));
    EXPECT_EQ(m.wiersz(m.biezacy()).IDFIRMA, beta);
    EXPECT_FALSE(m.wiersz(m.biezacy()).dane.NrMiesieczna);

    // View: asked in view mode, nothing written whatever it returns.
    ui.edycjaFirmy = [](RekordFirmy& r, bool) {
        r.NAZWA1 = "Nie zapisuj";
        return true;
    };
    m.Pokaz();
    ASSERT_EQ(ui.edycjeFirmy.size(), 2);
    EXPECT_TRUE(ui.edycjeFirmy[1].second);
    // Reads the table again; a name changed only in memory would not survive this, while one
    // written by mistake would show up.
    m.Otworz();
    EXPECT_EQ(nazwy(m), QStringList({"Alfa", "Gamma", "Zmieniona"}));
}

TEST_F(OknoFirm, KasowanieIPozycjaKursora)
{
    const int jedyna = DodajFirme(dm, "Alfa");
    ModelOknaFirm m(dm);
    m.Otworz();
    m.Kasuj();
    // Refused before any question.
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tekst, "Nie można usunąć jedynej (ostatniej) firmy !");
    EXPECT_EQ(ui.komunikaty[0].tytul, " BŁĄD !");
    EXPECT_EQ(m.liczba(), 1);

    for (const char* n : {"Beta", "Gamma", "Delta"})
        DodajFirme(dm, n);
    // This recipient is what makes the database refuse to delete Alfa at the end of the test.
    DodajOdbiorce(dm, jedyna, "Odbiorca firmy Alfa");
    m.Otworz();
    ASSERT_EQ(nazwy(m), QStringList({"Alfa", "Beta", "Delta", "Gamma"}));

    // No: nothing happens.
    ui.komunikaty.clear();
    m.ustawBiezacy(1);
    ui.odpowiedzi = {kIdNie};
    m.Kasuj();
    EXPECT_EQ(ui.teksty(), QStringList({"Czy usunąć zaznaczoną firmę ?"}));
    EXPECT_EQ(ui.komunikaty[0].flagi, kFlagiPytanieNie);
    EXPECT_EQ(m.liczba(), 4);

    // The middle one: the cursor on the one that followed.
    ui.odpowiedzi = {kIdTak};
    m.Kasuj();
    EXPECT_EQ(nazwy(m), QStringList({"Alfa", "Delta", "Gamma"}));
    // Delta has moved up into row 1, which Beta left, so the cursor keeps its row number.
    EXPECT_EQ(biezaca(m), "Delta");

    // The last one: the new last row.
    m.ustawBiezacy(2);
    ui.odpowiedzi = {kIdTak};
    m.Kasuj();
    EXPECT_EQ(nazwy(m), QStringList({"Alfa", "Delta"}));
    // Row 2 no longer exists after the delete, so the cursor falls back to row 1.
    EXPECT_EQ(biezaca(m), "Delta");

    // A company with recipients: refused by the database, cursor stays.
    ui.komunikaty.clear();
    m.ustawBiezacy(0);
    ui.odpowiedzi = {kIdTak};
    m.Kasuj();
    EXPECT_EQ(ui.teksty(), QStringList({"Czy usunąć zaznaczoną firmę ?", "Nie można usunąć tej firmy !"}));
    EXPECT_EQ(nazwy(m), QStringList({"Alfa", "Delta"}));
    EXPECT_EQ(biezaca(m), "Alfa");
    EXPECT_TRUE(m.akcje().kasuj);
}

TEST_F(OknoFirm, SzukaniePrzyrostoweIWybor)
{
    // The order ignores case: Abacki 0, "abc Handel" 1, Abd 2, Zet 3.
    for (const char* n : {"Abacki", "abc Handel", "Abd", "Zet"})
        DodajFirme(dm, n);
    ModelOknaFirm m(dm);
    m.Otworz();
    EXPECT_EQ(m.tytul(), "Firmy");
    // Starting on the last row shows that a search begins at the top of the list and not below the
    // cursor.
    m.ustawBiezacy(3);
    m.ZnakWSiatce('A');
    EXPECT_EQ(m.tytul(), "Firmy - a");
    EXPECT_EQ(biezaca(m), "Abacki");
    m.ZnakWSiatce('B');
    m.ZnakWSiatce('C');
    EXPECT_EQ(m.tytul(), "Firmy - abc");
    EXPECT_EQ(biezaca(m), "abc Handel");
    // No match: the cursor stays, the text grows.
    m.ZnakWSiatce('x');
    EXPECT_EQ(m.tytul(), "Firmy - abcx");
    EXPECT_EQ(biezaca(m), "abc Handel");
    // Not a search key.
    m.ZnakWSiatce(QChar(u'ł'));
    m.ZnakWSiatce(' ');
    EXPECT_EQ(m.tytul(), "Firmy - abcx");
    // The unmatched "x" is part of the text, so the first step only removes it and leaves "abc".
    // The second gives "ab", which Abacki in row 0 matches first.
    m.CofnijWSiatce();
    m.CofnijWSiatce();
    EXPECT_EQ(m.tytul(), "Firmy - ab");
    EXPECT_EQ(biezaca(m), "Abacki");
    m.ustawBiezacy(3);
    // Two letters are left but three steps are made: the last one meets an empty text and has to
    // do no harm.
    m.CofnijWSiatce();
    m.CofnijWSiatce();
    m.CofnijWSiatce();
    EXPECT_EQ(m.tytul(), "Firmy");
    EXPECT_EQ(biezaca(m), "Abacki");  // an empty text matches the first row

    m.ustawBiezacy(3);
    m.Wybierz();
    EXPECT_EQ(m.Wynik, m.wiersz(3).IDFIRMA);
}
