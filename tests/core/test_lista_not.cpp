/*
 * Drives the main window's model, ModelOknaGlownego, without a window: notes go into a test
 * database, the model reads them, and the tests check rows, texts, permitted actions and the
 * current position. A model first takes its company from the settings with WybierzFirmeNaStarcie
 * and then loads the list with WczytajListeNot. The settings, the list's SQL text and the formats
 * are shared by the whole process, so the fixture resets them before each test. The later tests
 * connect FbZdarzenia to OdswiezNota to see one connection's commit refresh another's list.
 */
#include "BazaTestowa.h"
#include "Czekaj.h"
#include "FalszywyUzytkownik.h"

#include "app/Formaty.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "data/DataDnia.h"
#include "data/FbZdarzenia.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/SqlListyNot.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>

namespace {

// The date as a day number counted from 30 December 1899, the form in which DodajNote takes it:
// 45292 is 1 January 2024, and 64 days later comes 5 March.
const int k5Marca2024 = 45356;

class ListaNotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UstawUstawienia(Ustawienia{});
        SqlListyNot() = BazowySqlListyNot();
        // Has to follow any change of the default locale, because the formats are set up by this
        // call; it is repeated below after each QLocale::setDefault.
        UstawFormaty();
    }
    BazaTestowa baza;
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    FalszywyUzytkownik ui;
};


}  // namespace

TEST(SqlListyNot, GlowaIOgonBazowegoTekstu)
{
    // Twenty pieces mean nineteen line ends and none after the last line. The widths include
    // trailing spaces, so trimming or re-indenting the SQL breaks the test. The head has to end in
    // "and " plus a line end, so that a further condition can be put between it and the ordering.
    const QStringList linie = BazowySqlListyNot().split("\r\n");
    ASSERT_EQ(linie.size(), 20);
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(linie[i].size(), 50) << i;
    EXPECT_EQ(linie[19].size(), 65);
    EXPECT_EQ(linie[17], "    nota.idkontrahent=kontrahent.idkontrahent and ");
    EXPECT_TRUE(GlowaSqlListyNot().endsWith("and \r\n"));
    EXPECT_EQ(linie[19].trimmed(), "order by nota.rok,nota.miesiac,nota.numer,nota.idnota");
    EXPECT_FALSE(BazowySqlListyNot().contains("nota.data>="));
}

TEST_F(ListaNotTest, ListaFirmyWKolejnosciZOstatnimWierszemBiezacym)
{
    const int f = DodajFirme(dm, "Firma Łódź", "NN/MM/RRRR");
    const int inna = DodajFirme(dm, "Inna");
    const int k = DodajOdbiorce(dm, f, "Odbiorca Żółw");
    const int ki = DodajOdbiorce(dm, inna, "Cudzy");
    // Inserted out of order: the list sorts by year, month, number, IDNOTA.
    const int n3 = DodajNote(dm, f, k, DzienBazy(QDate(2024, 3, 5)), 2, 12345678900, 0, "  trzecia  ");
    // The notes n3 and n4 share year, month and number, so IDNOTA decides: n3 comes first because
    // it was stored first, although its date, 5 March, is later than 1 March. The 2023 note leads
    // in spite of its number 9.
    const int n1 = DodajNote(dm, f, k, DzienBazy(QDate(2023, 12, 31)), 9, 0, 50000, "pierwsza");
    const int n4 = DodajNote(dm, f, k, DzienBazy(QDate(2024, 3, 1)), 2, 10000, 10000, "czwarta");
    const int n2 = DodajNote(dm, f, k, DzienBazy(QDate(2024, 2, 29)), 1, 0, 0, "druga");
    DodajNote(dm, inna, ki, k5Marca2024, 1, 1, 1, "cudza");
    ustawienia().IDFirma = f;

    ModelOknaGlownego m(dm);
    m.WybierzFirmeNaStarcie();
    m.WczytajListeNot();
    const ListaNot& l = m.lista();
    ASSERT_EQ(l.liczba(), 4);
    EXPECT_EQ(l.wiersz(0).IDNOTA, n1);
    EXPECT_EQ(l.wiersz(1).IDNOTA, n2);
    EXPECT_EQ(l.wiersz(2).IDNOTA, n3);
    EXPECT_EQ(l.wiersz(3).IDNOTA, n4);
    // Loading puts the current row on the last one, index 3 of four.
    EXPECT_EQ(m.biezacy(), 3);
    EXPECT_EQ(m.IDNOTABiezacej(), n4);
    EXPECT_EQ(l.NAZWA1(0), "Odbiorca Żółw");
    EXPECT_EQ(l.TRESC(2), "trzecia");
    EXPECT_EQ(l.sData(1), QDate(2024, 2, 29));
    EXPECT_EQ(m.sNumer(0), "9/12/2023");
    EXPECT_EQ(m.sNumer(2), "2/03/2024");
    // A zero amount is shown as dashes, not as 0.00.
    EXPECT_EQ(l.sObciazylismy(0), "---");
    EXPECT_EQ(l.sUznalismy(1), "---");
    EXPECT_EQ(l.wiersz(3).MIESIAC, 3);
    EXPECT_EQ(l.wiersz(3).ROK, 2024);
    EXPECT_EQ(m.panelFirmy(), " Firma Łódź");
    EXPECT_FALSE(m.brakFirmy());
    EXPECT_EQ(ui.zajetosc, 0);
    EXPECT_EQ(ustawienia().IDFirma, f);

    // The same amount under a Polish and under the C locale.
    const QString nbsp(QChar(0x00A0));
    // The list is not read again: the same stored amount is formatted anew at each call. Amounts
    // are held in ten-thousandths, so 12345678900 is 1234567.89. Only the decimal mark follows the
    // locale; the groups keep their no-break space even under the C locale.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormaty();
    EXPECT_EQ(l.sObciazylismy(2), "1" + nbsp + "234" + nbsp + "567,89");
    // However large, whole.
    EXPECT_EQ(KwotaListy(12345678901200LL), "1" + nbsp + "234" + nbsp + "567" + nbsp + "890,12");
    EXPECT_EQ(KwotaListy(-999999999999999900LL), "-99" + nbsp + "999" + nbsp + "999" + nbsp + "999" + nbsp + "999,99");
    QLocale::setDefault(QLocale::c());
    UstawFormaty();
    EXPECT_EQ(l.sObciazylismy(2), "1" + nbsp + "234" + nbsp + "567.89");
    EXPECT_EQ(l.sUznalismy(0), "5.00");
    // The default locale belongs to the process and SetUp does not restore it, so later tests
    // would otherwise run under the C locale.
    QLocale::setDefault(QLocale::system());
}

TEST_F(ListaNotTest, FirmaNaStarcieIStanBezFirmy)
{
    ModelOknaGlownego pusta(dm);
    pusta.WybierzFirmeNaStarcie();
    pusta.WczytajListeNot();
    EXPECT_TRUE(pusta.brakFirmy());
    EXPECT_EQ(pusta.panelFirmy(), " BRAK WYBRANEJ FIRMY");
    EXPECT_EQ(pusta.lista().liczba(), 0);
    EXPECT_EQ(pusta.biezacy(), -1);
    EXPECT_EQ(ustawienia().IDFirma, 0);
    // No note can be confirmed without a company: Dodaj is off.
    EXPECT_FALSE(pusta.akcje().dodaj);
    EXPECT_TRUE(pusta.akcje().up);
    EXPECT_FALSE(pusta.akcje().popraw);

    const int pierwsza = DodajFirme(dm, "Pierwsza");
    DodajFirme(dm, "Druga");
    ustawienia().IDFirma = 999;  // stale
    ModelOknaGlownego m(dm);
    m.WybierzFirmeNaStarcie();
    // The remembered id 999 matches no company, so the one added first is taken, even though
    // "Druga" would come first by name.
    EXPECT_EQ(m.AktualnaFirma.IDFIRMA, pierwsza);
    m.WczytajListeNot();
    EXPECT_EQ(m.panelFirmy(), " Pierwsza");
    EXPECT_FALSE(dm.IBTransaction1.aktywna());

    // Deleted elsewhere: the next read turns into the no-company state.
    WykonajSql(dm, QStringLiteral("delete from FIRMA where IDFIRMA=%1").arg(pierwsza));
    // WczytajListeNot looks the company up again along with the notes; finding it gone, it also
    // clears the remembered id.
    m.WczytajListeNot();
    EXPECT_TRUE(m.brakFirmy());
    EXPECT_EQ(ustawienia().IDFirma, 0);
}

TEST_F(ListaNotTest, AkcjeZaleznieOdWierszyIFiltra)
{
    const int f = DodajFirme(dm, "F");
    ustawienia().IDFirma = f;
    ModelOknaGlownego m(dm);
    m.WybierzFirmeNaStarcie();
    m.WczytajListeNot();
    struct Stan {
        bool popraw, dodaj;
    };
    // Each flag folds several actions into one: popraw is true only with all four row actions on,
    // dodaj only with adding and both moves on.
    auto stan = [&] { return Stan{m.akcje().popraw && m.akcje().pokaz && m.akcje().kasuj && m.akcje().drukuj,
                                  m.akcje().dodaj && m.akcje().up && m.akcje().down}; };
    EXPECT_FALSE(stan().popraw);
    EXPECT_TRUE(stan().dodaj);
    DodajNote(dm, f, DodajOdbiorce(dm, f, "K"), k5Marca2024, 1, 1, 0);
    m.WczytajListeNot();
    EXPECT_TRUE(stan().popraw);
    // Any text other than a single space in this panel counts as a filter, which blocks adding and
    // moving but not editing. The actions change only once UstawAkcje is called.
    m.ustawPanelFiltru(" Filtrowane");
    m.UstawAkcje();
    EXPECT_TRUE(stan().popraw);
    EXPECT_FALSE(stan().dodaj);
    EXPECT_FALSE(m.akcje().up);
    m.ustawPanelFiltru(" ");
    m.UstawAkcje();
    EXPECT_TRUE(stan().dodaj);

    m.UstawWierszPodwojny(false);
    EXPECT_FALSE(ustawienia().WierszPodwojny);
    EXPECT_FALSE(m.wierszPodwojny());
}

TEST_F(ListaNotTest, ZapiszPozycjeIPowrotDoPozycji)
{
    const int f = DodajFirme(dm, "F", "NNN/RR");
    const int k = DodajOdbiorce(dm, f, "K");
    const int k2 = DodajOdbiorce(dm, f, "Drugi");
    for (int i = 1; i <= 5; ++i)
        DodajNote(dm, f, k, k5Marca2024, i, i * 10000, 0);
    ustawienia().IDFirma = f;
    ModelOknaGlownego m(dm);
    m.WybierzFirmeNaStarcie();
    m.WczytajListeNot();
    m.ustawBiezacy(1);
    const int pozycja = m.ZapamietajPozycje();
    const int id = m.IDNOTABiezacej();
    // The note at index 1 moves to January 2025, so the order by number becomes 1, 3, 4, 5, 2 and
    // the note lands on index 4. With the template NNN/RR it then reads 002/25.
    m.ZapiszPozycje(id, 2, DzienBazy(QDate(2025, 1, 31)), k2, 123450000, 5000, "  nowa treść  ");
    EXPECT_EQ(m.biezacy(), 4) << "the list is re-opened on its last row";
    EXPECT_EQ(m.IDNOTABiezacej(), id) << "moved to the end of the order: 2025";
    const ListaNot::Wiersz& w = m.lista().wiersz(4);
    EXPECT_EQ(w.MIESIAC, 1);
    EXPECT_EQ(w.ROK, 2025);
    EXPECT_EQ(w.IDKONTRAHENT, k2);
    EXPECT_EQ(w.OBCIAZYLISMY, 123450000);
    EXPECT_EQ(m.lista().TRESC(4), "nowa treść");
    EXPECT_EQ(m.lista().NAZWA1(4), "Drugi");
    EXPECT_EQ(m.sNumer(4), "002/25");
    // The remembered position is a row index and not a note: row 1 now holds note number 3.
    m.WrocDoPozycji(pozycja);
    EXPECT_EQ(m.biezacy(), 1);
    m.WrocDoPozycji(99);
    EXPECT_EQ(m.biezacy(), 4) << "past the end: the last row";
}

TEST_F(ListaNotTest, ZmianaFirmyZWyboremIBez)
{
    const int a = DodajFirme(dm, "Alfa");
    const int b = DodajFirme(dm, "Beta", "RRRR-NNNN");
    DodajNote(dm, b, DodajOdbiorce(dm, b, "K"), k5Marca2024, 7, 1, 0);
    ustawienia().IDFirma = a;
    ModelOknaGlownego m(dm);
    m.WybierzFirmeNaStarcie();
    m.WczytajListeNot();
    m.ustawPanelFiltru(" Filtrowane");

    // A choice of 0 means that no company was picked; the current one stays and no message
    // appears.
    ui.wybranaFirma = 0;
    m.ZmianaFirmy();
    EXPECT_EQ(m.AktualnaFirma.IDFIRMA, a);
    EXPECT_TRUE(ui.komunikaty.isEmpty());

    ui.wybranaFirma = b;
    m.ZmianaFirmy();
    EXPECT_EQ(m.AktualnaFirma.IDFIRMA, b);
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tytul, " INFORMACJA");
    EXPECT_EQ(ui.komunikaty[0].tekst, "Wybrano firmę: Beta");
    ASSERT_EQ(m.lista().liczba(), 1);
    EXPECT_EQ(m.sNumer(0), "2024-0007");
    EXPECT_EQ(m.panelFiltru(), " Filtrowane") << "a filter in force stays";
    EXPECT_EQ(ustawienia().IDFirma, b);
}

TEST_F(ListaNotTest, PytanieOWyjscie)
{
    ModelOknaGlownego m(dm);
    // The answers are used up in order: 7 keeps the program open and 6 lets it close.
    ui.odpowiedzi = {7, 6};
    EXPECT_FALSE(m.PotwierdzWyjscie());
    EXPECT_TRUE(m.PotwierdzWyjscie());
    ASSERT_EQ(ui.komunikaty.size(), 2);
    EXPECT_EQ(ui.komunikaty[0].tytul, "Wyjście z programu");
    EXPECT_EQ(ui.komunikaty[0].tekst, "Czy na pewno opuścić program ?");
    EXPECT_EQ(ui.komunikaty[0].flagi, 36);
}

namespace {

// Two workstations, each with its own connection, list and registration.
void dwaStanowiska(const QString& nazwaBazy)
{
    TDataModule1 dm1(nazwaBazy, BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    TDataModule1 dm2(nazwaBazy, BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    const int f = DodajFirme(dm1, "Wspólna");
    const int k = DodajOdbiorce(dm1, f, "K");
    for (int i = 1; i <= 3; ++i)
        DodajNote(dm1, f, k, k5Marca2024, i, i, 0);
    ustawienia().IDFirma = f;

    // Both models read the same process-wide settings, so the one IDFirma set above gives them the
    // same company.
    ModelOknaGlownego m1(dm1), m2(dm2);
    FbZdarzenia z1(dm1.IBDatabase1, "OdswiezNota"), z2(dm2.IBDatabase1, "OdswiezNota");
    int odswiezenia1 = 0, odswiezenia2 = 0;
    QObject::connect(&z1, &FbZdarzenia::zdarzenie, [&] { ++odswiezenia1; m1.OdswiezNota(); });
    QObject::connect(&z2, &FbZdarzenia::zdarzenie, [&] { ++odswiezenia2; m2.OdswiezNota(); });
    for (ModelOknaGlownego* m : {&m1, &m2}) {
        m->WybierzFirmeNaStarcie();
        m->WczytajListeNot();
    }
    z1.zarejestruj();
    z2.zarejestruj();
    // The change below must wait until both registrations are armed; an event posted earlier could
    // be missed, and the waits would then run out.
    ASSERT_TRUE(czekaj([&] { return z1.uzbrojone() && z2.uzbrojone(); }));
    // Row 1 is chosen because loading selects the last row, index 2; a refresh that simply
    // reloaded the list would be caught by the check on the current row.
    m2.ustawBiezacy(1);

    // Workstation 1 changes a position and commits.
    m1.ZapiszPozycje(m1.lista().wiersz(0).IDNOTA, 1, k5Marca2024, k, 777777, 0, "z pierwszego");
    EXPECT_TRUE(czekaj([&] { return m2.lista().liczba() == 3 && m2.lista().TRESC(0) == "z pierwszego"; }));
    EXPECT_EQ(m2.biezacy(), 1) << "the current row is kept";
    EXPECT_TRUE(czekaj([&] { return odswiezenia1 > 0; })) << "the changing workstation hears it too";

    // A new position from workstation 2 shows on workstation 1.
    DodajNote(dm2, f, k, k5Marca2024, 4, 4, 0, "nowa");
    EXPECT_TRUE(czekaj([&] { return m1.lista().liczba() == 4; }));
    EXPECT_EQ(m1.lista().TRESC(3), "nowa");
    // The handlers refer to local models and counters, so the registrations end before those go
    // out of scope.
    z1.wyrejestruj();
    z2.wyrejestruj();
}

}  // namespace

TEST_F(ListaNotTest, OdswiezenieNaZdarzenieMiedzyPolaczeniami)
{
    dwaStanowiska(baza.plik());
}

TEST_F(ListaNotTest, OdswiezenieDwochStanowiskPrzezSerwer)
{
    if (!BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    // A separate database, reached through the server rather than through the file that the
    // fixture's own connection has open.
    BazaTestowa wspolna;
    dwaStanowiska(wspolna.przezSerwer());
}

TEST_F(ListaNotTest, PustaListaWypelnianaZdarzeniemZDrugiegoPolaczenia)
{
    const int f = DodajFirme(dm, "F");
    const int k = DodajOdbiorce(dm, f, "K");
    ustawienia().IDFirma = f;
    ModelOknaGlownego m(dm);
    m.WybierzFirmeNaStarcie();
    m.WczytajListeNot();
    ASSERT_EQ(m.lista().liczba(), 0);
    FbZdarzenia z(dm.IBDatabase1, "OdswiezNota");
    QObject::connect(&z, &FbZdarzenia::zdarzenie, [&] { m.OdswiezNota(); });
    z.zarejestruj();
    ASSERT_TRUE(czekaj([&] { return z.uzbrojone(); }));

    TDataModule1 drugie(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    DodajNote(drugie, f, k, k5Marca2024, 1, 1, 0, "od sąsiada");
    // The first row arrives only through the event. It must also move the current row from none to
    // 0 and switch the row actions on.
    EXPECT_TRUE(czekaj([&] { return m.lista().liczba() == 1; }));
    EXPECT_EQ(m.lista().TRESC(0), "od sąsiada");
    EXPECT_EQ(m.biezacy(), 0);
    EXPECT_TRUE(m.akcje().popraw);
    z.wyrejestruj();
}

TEST_F(ListaNotTest, NieudanyOdczytFirmNaStarcieZostawiaUstawienie)
{
    DodajFirme(dm, "F");
    // A user without rights: the embedded engine checks SQL privileges too.
    TDataModule1 bezPraw(baza.plik(), QStringLiteral("NIKT"), QString());
    // A failed read must not be taken for an empty company table, which would reset the remembered
    // id to 0 and lose the user's choice.
    ustawienia().IDFirma = 7;
    ModelOknaGlownego m(bezPraw);
    EXPECT_ANY_THROW(m.WybierzFirmeNaStarcie());
    try {
        m.WczytajListeNot();
    } catch (const std::exception&) {
        // The list cannot be read either; the setting is what matters.
    }
    EXPECT_EQ(ustawienia().IDFirma, 7);
}
