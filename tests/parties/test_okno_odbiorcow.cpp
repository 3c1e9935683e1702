/*
 * Checks the logic behind the recipient list on its model, without a window. The same model works
 * in two modes: management lists all recipients of a company, while choosing lists the active ones
 * and can return a result. The phrase search replaces the list's query, and the last chosen
 * recipient and last phrase are shared between models, so one opening affects the next. Edits,
 * questions and phrases are answered by the fake user from values set beforehand. Several tests
 * cover a search with no hits or one that fails, where no record may be changed by mistake.
 */
#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "app/Komunikaty.h"
#include "data/DM.h"
#include "parties/ModelOknaOdbiorcow.h"

#include <gtest/gtest.h>

namespace {

class OknoOdbiorcow : public ::testing::Test {
protected:
    // Clears the state shared between models, then creates two companies. The second exists so
    // that tests can show its recipients do not leak into lists of the first.
    void SetUp() override
    {
        OstatniOdbiorca() = 0;
        FrazaOdbiorcy().clear();
        firma = DodajFirme(dm, "Firma");
        inna = DodajFirme(dm, "Inna firma");
    }
    // A company identifier of 0 stands for firma, as a default argument cannot name a non-static
    // member. An inactive recipient is first added as usual and then switched off by a direct
    // update.
    int odbiorca(const QString& nazwa, bool aktywny = true, int idFirmy = 0)
    {
        const int id = DodajOdbiorce(dm, idFirmy ? idFirmy : firma, nazwa);
        if (!aktywny)
            WykonajSql(dm, QStringLiteral("update KONTRAHENT set AKTYWNY='N' where IDKONTRAHENT=%1").arg(id));
        return id;
    }
    static QStringList nazwy(const ModelOknaOdbiorcow& m)
    {
        QStringList n;
        for (int i = 0; i < m.liczba(); ++i)
            n << m.wiersz(i).dane.NAZWA1;
        return n;
    }
    static QString biezacy(const ModelOknaOdbiorcow& m)
    {
        return m.biezacy() < 0 ? QString() : m.wiersz(m.biezacy()).dane.NAZWA1;
    }

    BazaTestowa baza;
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    FalszywyUzytkownik ui;
    // Zero until SetUp fills them, so they are of no use in initializers of the fixture.
    int firma = 0, inna = 0;
};

}  // namespace

TEST_F(OknoOdbiorcow, ListyZarzadzaniaIWyboru)
{
    odbiorca("Aktywny A");
    odbiorca("Nieaktywny B", false);
    odbiorca("Obcy", true, inna);
    ModelOknaOdbiorcow zarzadzanie(dm, firma, false);
    zarzadzanie.Otworz();
    EXPECT_EQ(nazwy(zarzadzanie), QStringList({"Aktywny A", "Nieaktywny B"}));
    EXPECT_TRUE(zarzadzanie.wiersz(0).sAktywny);
    EXPECT_FALSE(zarzadzanie.wiersz(1).sAktywny);
    EXPECT_FALSE(zarzadzanie.wiersz(1).dane.Aktywny);
    // Management mode: nothing is chosen.
    EXPECT_FALSE(zarzadzanie.Wybierz());
    // The refused choice must also leave the result at zero, the value that stands for nobody.
    EXPECT_EQ(zarzadzanie.Wynik, 0);

    ModelOknaOdbiorcow wybor(dm, firma, true);
    wybor.Otworz();
    EXPECT_EQ(nazwy(wybor), QStringList({"Aktywny A"}));

    EXPECT_TRUE(wybor.akcje().dodaj);

    // No company: empty lists, and no recipient without one: only Wyjście.
    ModelOknaOdbiorcow bezFirmy(dm, 0, true);
    bezFirmy.Otworz();
    EXPECT_EQ(bezFirmy.liczba(), 0);
    const auto& a = bezFirmy.akcje();
    EXPECT_FALSE(a.dodaj || a.popraw || a.pokaz || a.kasuj || a.wybierz || a.szukaj);
    // This reply would accept any edit. It is set so that the empty list of requests below proves
    // Dodaj stopped before asking, not that the user cancelled.
    ui.edycjaOdbiorcy = [](RekordOdbiorcy& r, bool, bool) {
        r.NAZWA1 = "Bez firmy";
        return true;
    };
    bezFirmy.Dodaj();
    EXPECT_TRUE(ui.edycjeOdbiorcy.isEmpty());
    EXPECT_TRUE(ui.komunikaty.isEmpty());
}

TEST_F(OknoOdbiorcow, DodajWTrybieWyboruIPowrotDoOstatniego)
{
    odbiorca("Alfa");
    const int beta = odbiorca("Beta");
    ModelOknaOdbiorcow m(dm, firma, true);
    m.Otworz();
    ui.edycjaOdbiorcy = [](RekordOdbiorcy& r, bool, bool) {
        r.NAZWA1 = "Ćma i Syn";
        r.MIEJSCOWOSC = "Kraków";
        r.NIP = "5260001246";
        return true;
    };
    m.Dodaj();
    ASSERT_EQ(ui.edycjeOdbiorcy.size(), 1);
    const auto& e = ui.edycjeOdbiorcy[0];
    // A new recipient starts with a country and the active flag already set. In choosing mode the
    // flag is also hidden, so the user cannot create one that would vanish from this very list.
    EXPECT_EQ(e.dane.KRAJ, "Polska");
    EXPECT_TRUE(e.dane.Aktywny);
    EXPECT_TRUE(e.ukryjAktywny);
    EXPECT_FALSE(e.podglad);
    // Sorted as the database sorts; the cursor on the one added, active.
    EXPECT_EQ(biezacy(m), "Ćma i Syn");
    EXPECT_EQ(m.wiersz(m.biezacy()).dane.MIEJSCOWOSC, "Kraków");
    EXPECT_TRUE(m.wiersz(m.biezacy()).sAktywny);

    // After the add the rows are Alfa 0, Beta 1 and "Ćma i Syn" 2, so row 1 is Beta.
    m.ustawBiezacy(1);
    ASSERT_TRUE(m.Wybierz());
    EXPECT_EQ(m.Wynik, beta);
    EXPECT_EQ(OstatniOdbiorca(), beta);

    // A later opening, in either mode, starts on the one chosen last.
    ModelOknaOdbiorcow znowu(dm, firma, false);
    // A different model in the other mode still starts on Beta, because the last choice is not
    // kept in the model.
    znowu.Otworz();
    EXPECT_EQ(biezacy(znowu), "Beta");
    // An identifier that matches no row: the list opens on its first row instead of without a
    // cursor.
    OstatniOdbiorca() = 999999;
    ModelOknaOdbiorcow brak(dm, firma, true);
    brak.Otworz();
    EXPECT_EQ(brak.biezacy(), 0);
}

TEST_F(OknoOdbiorcow, PoprawDezaktywacjaIPokaz)
{
    const int alfa = odbiorca("Alfa");
    odbiorca("Beta");
    ModelOknaOdbiorcow m(dm, firma, false);
    m.Otworz();
    ui.edycjaOdbiorcy = [](RekordOdbiorcy& r, bool, bool) {
        r.Aktywny = false;
        r.ULICA = "Źródlana";
        return true;
    };
    m.Popraw();
    ASSERT_EQ(ui.edycjeOdbiorcy.size(), 1);
    EXPECT_FALSE(ui.edycjeOdbiorcy[0].ukryjAktywny);
    EXPECT_EQ(ui.edycjeOdbiorcy[0].dane.NAZWA1, "Alfa");
    // Management also lists inactive recipients, so the one just deactivated stays in the list and
    // under the cursor. A list opened for choosing leaves it out.
    EXPECT_EQ(m.wiersz(m.biezacy()).IDKONTRAHENT, alfa);
    EXPECT_FALSE(m.wiersz(m.biezacy()).sAktywny);
    EXPECT_EQ(m.wiersz(m.biezacy()).dane.ULICA, "Źródlana");
    EXPECT_EQ(m.liczba(), 2);

    ModelOknaOdbiorcow wybor(dm, firma, true);
    wybor.Otworz();
    EXPECT_EQ(nazwy(wybor), QStringList({"Beta"}));

    m.Pokaz();
    ASSERT_EQ(ui.edycjeOdbiorcy.size(), 2);
    EXPECT_TRUE(ui.edycjeOdbiorcy[1].podglad);
}

TEST_F(OknoOdbiorcow, SzukanieFrazy)
{
    odbiorca("ŁÓDZKIE ZAKŁADY");
    odbiorca("Łódzka Spółka", false);
    odbiorca("Warszawa");
    odbiorca("Łódź obca", true, inna);
    ModelOknaOdbiorcow m(dm, firma, true);
    m.Otworz();
    // The inactive recipient and the one of the other company are left out, which leaves two.
    EXPECT_EQ(m.liczba(), 2);

    // A null string means the prompt was cancelled, so the query stays the same. The empty but
    // non-null string at the end of this test is an accepted phrase and does start a search.
    ui.odpowiedziTekstu = {QString()};  // Cancel
    m.Szukaj();
    EXPECT_EQ(m.sqlListy(), ModelOknaOdbiorcow::SqlWyboru());

    ui.odpowiedziTekstu = {"łódz"};
    m.Szukaj();
    // The cancelled prompt counts as well. Its phrase was not remembered, so the third text, the
    // phrase offered, is still empty.
    ASSERT_EQ(ui.wprowadzenia.size(), 2);
    EXPECT_EQ(ui.wprowadzenia[1],
              QStringList({"Filtrowanie wg zadanej frazy", "Fraza z nazwy firmy, ulicy, miasta lub NIP", ""}));
    // Both cases, Polish letters included; the inactive one too; the
    // cursor on the last row found; the other company's left out. In Polish
    // order: "Łódzka" before "ŁÓDZKIE" (a before i), whatever the case.
    EXPECT_EQ(nazwy(m), QStringList({"Łódzka Spółka", "ŁÓDZKIE ZAKŁADY"}));
    EXPECT_EQ(m.biezacy(), 1);
    // Kept as it was typed, although the search ignores case.
    EXPECT_EQ(FrazaOdbiorcy(), "łódz");
    EXPECT_EQ(ui.zajetosc, 0);
    ASSERT_TRUE(m.Wybierz());
    EXPECT_NE(m.Wynik, 0);

    // The street and the town are searched as well (the fixture's town).
    ui.odpowiedziTekstu = {"GDAŃ"};
    m.Szukaj();
    // All three recipients of this company have that town, the inactive one included. The fourth
    // belongs to the other company.
    EXPECT_EQ(m.liczba(), 3);

    // Offered again, also in a later opening.
    ModelOknaOdbiorcow drugi(dm, firma, false);
    drugi.Otworz();
    ui.odpowiedziTekstu = {"nic takiego"};
    drugi.Szukaj();
    EXPECT_EQ(ui.wprowadzenia.last()[2], "GDAŃ");
    // Nothing found: the commands stay as they were and act on no record.
    EXPECT_EQ(drugi.liczba(), 0);
    // Unlike a list opened without a company, a search without hits leaves the commands on, so
    // each of them has to cope with having no current row.
    EXPECT_TRUE(drugi.akcje().popraw && drugi.akcje().szukaj && drugi.akcje().kasuj);
    ui.edycjaOdbiorcy = [](RekordOdbiorcy& r, bool, bool) {
        r.NAZWA1 = "Nie zapisuj";
        return true;
    };
    drugi.Popraw();
    // With no current row the dialog gets a blank, inactive record. The reply accepts the edit,
    // yet nothing may be written.
    EXPECT_EQ(ui.edycjeOdbiorcy.last().dane, (RekordOdbiorcy{{}, {}, {}, {}, {}, {}, {}, {}, {}, false}));
    ui.odpowiedzi = {kIdTak};
    drugi.Kasuj();
    // A new model reads the table afresh. All three names are still there, so neither the accepted
    // edit nor the confirmed delete touched a row.
    ModelOknaOdbiorcow wszyscy(dm, firma, false);
    wszyscy.Otworz();
    EXPECT_EQ(nazwy(wszyscy), QStringList({"Łódzka Spółka", "ŁÓDZKIE ZAKŁADY", "Warszawa"}));

    // An empty phrase finds every recipient of the company.
    ui.odpowiedziTekstu = {""};
    wszyscy.Szukaj();
    EXPECT_EQ(wszyscy.liczba(), 3);
}

TEST_F(OknoOdbiorcow, WyborPoPustymSzukaniuDajeZero)
{
    odbiorca("Alfa");
    ModelOknaOdbiorcow m(dm, firma, true);
    m.Otworz();
    ui.odpowiedziTekstu = {"zzz"};
    m.Szukaj();
    // The choice is accepted even with no row found, and the result is 0. A caller therefore has
    // to read 0 as no recipient, not rely on the returned true alone.
    ASSERT_TRUE(m.Wybierz());
    EXPECT_EQ(m.Wynik, 0);
    EXPECT_EQ(OstatniOdbiorca(), 0);
}

TEST_F(OknoOdbiorcow, KasowanieIPozycjaKursora)
{
    const int alfa = odbiorca("Alfa");
    for (const char* n : {"Beta", "Delta", "Gamma"})
        odbiorca(n);
    // The note refers to Alfa, which makes the database refuse to delete that recipient further
    // down.
    DodajNote(dm, firma, alfa, 45356, 1, 10000, 0);
    ModelOknaOdbiorcow m(dm, firma, false);
    m.Otworz();

    m.ustawBiezacy(1);
    ui.odpowiedzi = {kIdNie};
    m.Kasuj();
    EXPECT_EQ(ui.teksty(), QStringList({"Czy usunąć zaznaczonego odbiorcę ?"}));
    EXPECT_EQ(m.liczba(), 4);

    ui.odpowiedzi = {kIdTak};
    m.Kasuj();
    EXPECT_EQ(nazwy(m), QStringList({"Alfa", "Delta", "Gamma"}));
    // Beta was in row 1 and Delta has moved up into its place. Deleting the last row next puts the
    // cursor on the new last one, which is Delta again.
    EXPECT_EQ(biezacy(m), "Delta");

    m.ustawBiezacy(2);
    ui.odpowiedzi = {kIdTak};
    m.Kasuj();
    EXPECT_EQ(biezacy(m), "Delta");

    // A recipient named by a note: refused, nothing changes.
    ui.komunikaty.clear();
    m.ustawBiezacy(0);
    ui.odpowiedzi = {kIdTak};
    m.Kasuj();
    // The question comes first and the refusal second: the database is only asked after the user
    // has said Yes.
    ASSERT_EQ(ui.komunikaty.size(), 2);
    EXPECT_EQ(ui.komunikaty[1].tekst, "Nie można usunąć tego odbiorcę !");
    EXPECT_EQ(ui.komunikaty[1].tytul, " BŁĄD !");
    EXPECT_EQ(nazwy(m), QStringList({"Alfa", "Delta"}));
    EXPECT_EQ(biezacy(m), "Alfa");

    // Down to an empty list: only Dodaj and Wyjście.
    m.ustawBiezacy(1);
    ui.odpowiedzi = {kIdTak};
    m.Kasuj();
    // With the note gone nothing refers to Alfa any more. It is the only recipient left and may
    // still be deleted, unlike the last company.
    WykonajSql(dm, "delete from NOTA");
    ui.odpowiedzi = {kIdTak};
    m.Kasuj();
    EXPECT_EQ(m.liczba(), 0);
    // An empty list has no current row, shown as -1 and not 0, so code that reads the current row
    // has to test for it.
    EXPECT_EQ(m.biezacy(), -1);
    EXPECT_FALSE(m.akcje().popraw || m.akcje().kasuj || m.akcje().szukaj || m.akcje().pokaz);
}

TEST_F(OknoOdbiorcow, SzukaniePrzyrostowe)
{
    // In list order Kołacz comes first (ł before t).
    for (const char* n : {"Kołacz", "kot i pies", "Nowak"})
        odbiorca(n);
    ModelOknaOdbiorcow m(dm, firma, false);
    m.Otworz();
    // "k" and "ko" both match Kołacz in row 0; only "kot" moves the cursor to row 1. Taking the
    // "t" away searches from the top again and goes back to Kołacz.
    m.ZnakWSiatce('K');
    m.ZnakWSiatce('o');
    m.ZnakWSiatce('t');
    EXPECT_EQ(m.tytul(), "Odbiorcy - kot");
    EXPECT_EQ(biezacy(m), "kot i pies");
    m.CofnijWSiatce();
    EXPECT_EQ(m.tytul(), "Odbiorcy - ko");
    EXPECT_EQ(biezacy(m), "Kołacz");
}

TEST_F(OknoOdbiorcow, DlugaFrazaSzukaniaINieudaneSzukanie)
{
    // NIP is the narrowest column searched (20 characters): phrases of 19
    // and 21 characters are found in the longer name and never reach the
    // statement's text.
    odbiorca("Przedsiębiorstwo Handlowo-Usługowe Kowalski");
    // A second recipient that matches none of the phrases, so a search that returned everything
    // would be noticed.
    odbiorca("Alfa");
    ModelOknaOdbiorcow m(dm, firma, false);
    m.Otworz();
    // The phrases have 19, 21 and 26 characters, one below the width of 20 and two above it.
    for (const QString& fraza : {QStringLiteral("handlowo-usługowe k"), QStringLiteral("przedsiębiorstwo hand"),
                                QStringLiteral("handlowo-usługowe kowalski")}) {
        ui.odpowiedziTekstu = {fraza};
        // An error thrown inside Bezpiecznie ends up as a message to the user, so an empty message
        // list means the search went through.
        Bezpiecznie([&] { m.Szukaj(); });
        EXPECT_TRUE(ui.komunikaty.isEmpty()) << ui.teksty().join('\n').toStdString();
        EXPECT_EQ(nazwy(m), QStringList({"Przedsiębiorstwo Handlowo-Usługowe Kowalski"})) << fraza.toStdString();
        // The phrase is looked for both in upper case and as typed, since the search ignores case
        // and either form could have been pasted into the query.
        EXPECT_FALSE(m.sqlListy().contains(fraza.toUpper()));
        EXPECT_FALSE(m.sqlListy().contains(fraza));
    }

    // A search the database refuses: the list, its cursor and its query
    // stay as they were, and the next add neither reports an error after
    // its commit nor loses its row.
    ModelOknaOdbiorcow zarzadzanie(dm, firma, false);
    zarzadzanie.Otworz();
    // Set away from row 0, so that a cursor reset by the failed search would be seen.
    zarzadzanie.ustawBiezacy(1);
    ui.odpowiedziTekstu = {QString(9000, u'x')};
    Bezpiecznie([&] { zarzadzanie.Szukaj(); });
    ASSERT_EQ(ui.komunikaty.size(), 1);
    // Back at zero even though the search ended in an error.
    EXPECT_EQ(ui.zajetosc, 0);
    EXPECT_EQ(nazwy(zarzadzanie), QStringList({"Alfa", "Przedsiębiorstwo Handlowo-Usługowe Kowalski"}));
    EXPECT_EQ(zarzadzanie.biezacy(), 1);
    // The model must not keep the refused query: the add below reloads the list, and reloading
    // with that query would fail again after the row was stored.
    EXPECT_EQ(zarzadzanie.sqlListy(), ModelOknaOdbiorcow::SqlZarzadzania());
    ui.edycjaOdbiorcy = [](RekordOdbiorcy& r, bool, bool) {
        r.NAZWA1 = "Beta";
        return true;
    };
    Bezpiecznie([&] { zarzadzanie.Dodaj(); });
    // Still the single message from the failed search; the add brought no second one.
    EXPECT_EQ(ui.komunikaty.size(), 1) << ui.teksty().join('\n').toStdString();
    EXPECT_EQ(nazwy(zarzadzanie), QStringList({"Alfa", "Beta", "Przedsiębiorstwo Handlowo-Usługowe Kowalski"}));
    EXPECT_EQ(biezacy(zarzadzanie), "Beta");
}
