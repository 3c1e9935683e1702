#include "Czekaj.h"
#include "UkladNot.h"

#include "app/Komunikaty.h"
#include "data/FbZdarzenia.h"
#include "notes/EdycjaNot.h"
#include "notes/ModelEdycjiNoty.h"
#include "notes/PrzesuwaniePozycji.h"
#include "parties/ModelOknaFirm.h"
#include "parties/ModelOknaOdbiorcow.h"

namespace {

class ZapisNot : public UkladNot {
protected:
    // A dialog answer: the recipient, the amount and the text, then OK.
    static std::function<bool(PozycjaNoty&)> wpisz(int idOdbiorcy, int64_t kwota, const QString& tresc)
    {
        return [=](PozycjaNoty& p) {
            if (p.Numer == 0)
                p.Numer = 1;
            p.IDKontrahent = idOdbiorcy;
            p.Obciazylismy = kwota;
            p.Tresc = tresc;
            return true;
        };
    }
    // The recipients window adds one through its dialog; its IDKONTRAHENT.
    int dodajOdbiorce(ModelOknaOdbiorcow& okno, const QString& nazwa)
    {
        ui.edycjaOdbiorcy = [nazwa](RekordOdbiorcy& r, bool, bool) {
            r.NAZWA1 = nazwa;
            return true;
        };
        okno.Dodaj();
        ui.edycjaOdbiorcy = nullptr;
        return okno.biezacy() < 0 ? 0 : okno.wiersz(okno.biezacy()).IDKONTRAHENT;
    }
};

}  // namespace

// The list's snapshot is older than a recipient the recipients window
// commits; the note for that recipient must still be stored.
TEST_F(ZapisNot, NowyOdbiorcaPrzyjmujePierwszaNote)
{
    start();

    // "Listy" / "Odbiorcy" / "Dodaj", then a note for that recipient.
    ModelOknaOdbiorcow zarzadzanie(dm, firma, false);
    zarzadzanie.Otworz();
    const int nowy = dodajOdbiorce(zarzadzanie, "Nowy odbiorca");
    ASSERT_GT(nowy, 0);
    ui.odpowiedziPozycji << wpisz(nowy, 10000, "pierwsza");
    Bezpiecznie([&] { EdycjaNot(model).actDodaj(); });
    EXPECT_TRUE(ui.teksty().isEmpty()) << ui.teksty().join(" | ").toStdString();
    ASSERT_EQ(model.lista().liczba(), 1);
    EXPECT_EQ(model.lista().wiersz(0).IDKONTRAHENT, nowy);

    // "Lista" / "Dodaj" inside the note dialog, chosen at once.
    ui.odpowiedziWyboru << 1;
    ui.odpowiedziPozycji << [&](PozycjaNoty& p) {
        ModelOknaOdbiorcow wybor(dm, firma, true);
        wybor.Otworz();
        dodajOdbiorce(wybor, "Z dialogu noty");
        wybor.Wybierz();
        p.Numer = 2;
        return wpisz(wybor.Wynik, 20000, "druga")(p);
    };
    Bezpiecznie([&] { EdycjaNot(model).actDodaj(); });
    EXPECT_TRUE(ui.teksty().isEmpty()) << ui.teksty().join(" | ").toStdString();
    ASSERT_EQ(model.lista().liczba(), 2);
    EXPECT_EQ(model.lista().NAZWA1(1), "Z dialogu noty");
}

// A company added in this run, its first recipient and its first note.
TEST_F(ZapisNot, NowaFirmaNowyOdbiorcaNowaNota)
{
    start();
    ModelOknaFirm firmy(dm);
    firmy.Otworz();
    ui.edycjaFirmy = [](RekordFirmy& r, bool) {
        r.NAZWA1 = "Nowa firma";
        return true;
    };
    firmy.Dodaj();
    ASSERT_GE(firmy.biezacy(), 0);
    const int nowaFirma = firmy.wiersz(firmy.biezacy()).IDFIRMA;
    ui.wybranaFirma = nowaFirma;
    model.ZmianaFirmy();
    ASSERT_EQ(model.AktualnaFirma.IDFIRMA, nowaFirma);

    ModelOknaOdbiorcow odbiorcy(dm, nowaFirma, false);
    odbiorcy.Otworz();
    const int nowy = dodajOdbiorce(odbiorcy, "Odbiorca nowej firmy");
    ASSERT_GT(nowy, 0);
    ui.odpowiedziPozycji << wpisz(nowy, 10000, "pierwsza nowej firmy");
    Bezpiecznie([&] { EdycjaNot(model).actDodaj(); });
    ASSERT_EQ(model.lista().liczba(), 1);
    EXPECT_EQ(model.lista().wiersz(0).IDFIRMA, nowaFirma);
    EXPECT_EQ(ui.teksty(), QStringList({"Wybrano firmę: Nowa firma"}));
}

// Number and date of another recipient's note: asked before they merge;
// No keeps the dialog, Yes joins.
TEST_F(ZapisNot, DolaczenieDoNotyInnegoOdbiorcyPytaPrzedZapisem)
{
    DodajNote(dm, firma, drugi, k5Marca2024, 5, 10000, 0, "cudza");
    const int moja = DodajNote(dm, firma, odbiorca, k5Marca2024 + 1, 6, 10000, 0, "moja");
    start();
    const QString pytanie = "Nota nr 5/03/2024 z dnia 05.03.2024 jest wystawiona dla odbiorcy Drugi odbiorca. "
                            "Czy dołączyć pozycję do tej noty ?";

    // "Popraw": the date moved onto the other note. No, then Anuluj.
    model.ustawBiezacy(1);
    ui.odpowiedzi << kIdNie;
    ui.odpowiedziPozycji << [](PozycjaNoty& p) {
        p.Numer = 5;
        p.Data = QDate(2024, 3, 5);
        return true;
    };
    ui.odpowiedziPozycji << [](PozycjaNoty& p) {
        // The dialog is still open, with the values typed.
        EXPECT_EQ(p.Numer, 5);
        EXPECT_EQ(p.Data, QDate(2024, 3, 5));
        return false;
    };
    Bezpiecznie([&] { EdycjaNot(model).actPopraw(); });
    ASSERT_EQ(ui.teksty(), QStringList({pytanie}));
    EXPECT_EQ(ui.komunikaty.last().flagi, kFlagiPytanieNie);
    EXPECT_TRUE(ui.odpowiedziPozycji.isEmpty());
    EXPECT_EQ(lista(), QStringList({"5/45356:cudza", "6/45357:moja"}));

    // A new note with that number typed: Yes joins it.
    ui.odpowiedziWyboru << 1;
    ui.odpowiedzi << kIdTak;
    ui.odpowiedziPozycji << [&](PozycjaNoty& p) {
        p.Numer = 5;
        p.Data = QDate(2024, 3, 5);
        return wpisz(odbiorca, 30000, "nowa")(p);
    };
    Bezpiecznie([&] { EdycjaNot(model).actDodaj(); });
    EXPECT_EQ(ui.teksty(), QStringList({pytanie, pytanie}));
    EXPECT_EQ(lista(), QStringList({"5/45356:cudza", "5/45356:nowa", "6/45357:moja"}));

    // Own recipient's note, the position itself, a further position: no question.
    model.ustawBiezacy(2);
    ASSERT_EQ(model.IDNOTABiezacej(), moja);
    ui.odpowiedziPozycji << [](PozycjaNoty& p) {
        p.Tresc = "moja poprawiona";
        return true;
    };
    Bezpiecznie([&] { EdycjaNot(model).actPopraw(); });
    model.ustawBiezacy(0);
    ui.odpowiedziWyboru << 2;
    ui.odpowiedziPozycji << wpisz(drugi, 1, "kolejna cudzej");
    Bezpiecznie([&] { EdycjaNot(model).actDodaj(); });
    EXPECT_EQ(ui.teksty().size(), 2) << ui.teksty().join(" | ").toStdString();
    EXPECT_EQ(lista(), QStringList({"5/45356:cudza", "5/45356:nowa", "5/45356:kolejna cudzej",
                                    "6/45357:moja poprawiona"}));
}

// The number the dialog proposed was taken by another workstation while
// the dialog stood open: the new note gets the next free number, neither
// merged silently into the other's note (same recipient) nor asked to join
// it (another recipient).
TEST_F(ZapisNot, ProponowanyNumerZajetyWMiedzyczasieBierzeKolejny)
{
    start();
    QStringList stany;
    QObject::connect(&model, &ModelOknaGlownego::komunikatStanu, [&](const QString& t) { stany << t; });
    const auto dialog = [&](int idOdbiorcyInnej, const QString& tresc) {
        return [=, this](PozycjaNoty& p) {
            ModelEdycjiNoty d(dm, model.AktualnaFirma, 1, false, p);
            const int proponowany = d.numer();
            DodajNote(dm, firma, idOdbiorcyInnej, k5Marca2024, proponowany, 10000, 0, "inne stanowisko");
            d.IDKontrahent = odbiorca;
            d.ustawObciazylismy("12,50");
            d.ustawTresc(tresc);
            EXPECT_TRUE(d.okWlaczony());
            p = d.wynik();
            return true;
        };
    };
    ui.odpowiedziPozycji << dialog(odbiorca, "moja");
    Bezpiecznie([&] { EdycjaNot(model).actDodaj(); });
    ui.odpowiedziWyboru << 1;
    ui.odpowiedziPozycji << dialog(drugi, "druga moja");
    Bezpiecznie([&] { EdycjaNot(model).actDodaj(); });

    EXPECT_TRUE(ui.teksty().isEmpty()) << ui.teksty().join(" | ").toStdString();
    EXPECT_EQ(lista(), QStringList({"1/45356:inne stanowisko", "2/45356:moja", "3/45356:inne stanowisko",
                                    "4/45356:druga moja"}));
    EXPECT_EQ(model.lista().wiersz(model.biezacy()).NUMER, 4) << "the new note is current";
    EXPECT_EQ(stany, QStringList({"Numer 1/03/2024 nadano w międzyczasie na innym stanowisku: nota otrzymała "
                                  "numer 2/03/2024.",
                                  "Numer 3/03/2024 nadano w międzyczasie na innym stanowisku: nota otrzymała "
                                  "numer 4/03/2024."}));
}

// A failed save or move must not leave the list deaf to other
// workstations: two connections through the server.
TEST(ZapisNotSerwer, PoNieudanymZapisieListaSluchaInnychStanowisk)
{
    if (!BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    UstawUstawienia(Ustawienia{});
    SqlListyNot() = BazowySqlListyNot();
    filtrNot() = FiltrNot::domyslny(QDate(2024, 3, 31));
    FalszywyUzytkownik ui;
    BazaTestowa baza;
    TDataModule1 dm1(baza.przezSerwer(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    TDataModule1 dm2(baza.przezSerwer(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    const int f = DodajFirme(dm1, "Wspólna");
    const int k = DodajOdbiorce(dm1, f, "K");
    DodajNote(dm1, f, k, k5Marca2024, 1, 10000, 0, "zablokowana");
    DodajNote(dm1, f, k, k5Marca2024, 1, 20000, 0, "B");
    WykonajSql(dm1, "create exception NIE_ZMIENIAJ 'odmowa zapisu'");
    WykonajSql(dm1, "create trigger NOTA_NIE_ZMIENIAJ for NOTA before update as begin "
                    "if (NEW.TRESC = 'zablokowana') then exception NIE_ZMIENIAJ; end");
    ustawienia().IDFirma = f;

    ModelOknaGlownego m(dm1);
    m.WybierzFirmeNaStarcie();
    m.WczytajListeNot();
    FbZdarzenia z(dm1.IBDatabase1, "OdswiezNota");
    QObject::connect(&z, &FbZdarzenia::zdarzenie, [&] { Bezpiecznie([&] { m.OdswiezNota(); }); });
    z.zarejestruj();
    ASSERT_TRUE(czekaj([&] { return z.uzbrojone(); }));

    // A save the database refuses, then Anuluj.
    m.ustawBiezacy(1);
    ui.odpowiedziPozycji << [](PozycjaNoty& p) {
        p.Tresc = "zablokowana";
        return true;
    };
    Bezpiecznie([&] { EdycjaNot(m).actPopraw(); });
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_TRUE(ui.teksty()[0].contains("odmowa zapisu")) << ui.teksty()[0].toStdString();
    DodajNote(dm2, f, k, k5Marca2024, 2, 1, 0, "z drugiego");
    EXPECT_TRUE(czekaj([&] { return m.lista().liczba() == 3; })) << "heard after a failed save";

    // A move the database refuses.
    m.ustawBiezacy(0);
    Bezpiecznie([&] { PrzesuwaniePozycji(m).actDown(); });
    ASSERT_EQ(ui.komunikaty.size(), 2);
    DodajNote(dm2, f, k, k5Marca2024, 3, 1, 0, "znowu z drugiego");
    EXPECT_TRUE(czekaj([&] { return m.lista().liczba() == 4; })) << "heard after a failed move";
    z.wyrejestruj();
}

// The dialog's checks of the date on OK: an impossible day is refused with
// a message, a date more than a year away asked about (for a new note and
// a changed date only), and neither reaches the save.
TEST_F(ZapisNot, DataNiemozliwaIOdleglaNaOk)
{
    start();
    const QDate dzis = QDate::currentDate();
    int zapisy = 0;
    const ZapisDialogu<PozycjaNoty> zapisz = [&](const PozycjaNoty&) {
        ++zapisy;
        return true;
    };
    ModelEdycjiNoty nowa(dm, model.AktualnaFirma, 1, false, PozycjaNoty{0, dzis, 0, 0, 0, {}}, zapisz);
    ui.odpowiedziOdbiorcy << odbiorca;
    nowa.listaOdbiorcow();
    nowa.ustawObciazylismy("1");
    ASSERT_TRUE(nowa.okWlaczony());

    // 31.02 as the field hands it over: no proposal, refused on OK.
    const int numer = nowa.numer();
    nowa.ustawDate(QDate(2024, 2, 31));
    EXPECT_EQ(nowa.numer(), numer);
    EXPECT_FALSE(nowa.zatwierdz());
    EXPECT_EQ(ui.teksty(), QStringList({ModelEdycjiNoty::BladDaty()}));

    for (int dni : {-367, 367}) {
        nowa.ustawDate(dzis.addDays(dni));
        ui.odpowiedzi << kIdNie;
        EXPECT_FALSE(nowa.zatwierdz());
        ASSERT_FALSE(ui.komunikaty.isEmpty());
        EXPECT_EQ(ui.teksty().last(), ModelEdycjiNoty::PytanieODacie(dzis.addDays(dni)));
        EXPECT_EQ(ui.komunikaty.last().flagi, kFlagiPytanieNie);
    }
    nowa.ustawDate(dzis.addDays(-366));
    EXPECT_TRUE(nowa.zatwierdz()) << "366 days is still near";
    EXPECT_EQ(ui.komunikaty.size(), 3);
    EXPECT_EQ(zapisy, 1);

    // An old position changed only in its text keeps its date silently.
    const QDate stara = dzis.addYears(-3);
    ModelEdycjiNoty zmiana(dm, model.AktualnaFirma, 1, false, PozycjaNoty{3, stara, odbiorca, 1, 0, {}}, zapisz);
    zmiana.ustawTresc("inna");
    EXPECT_TRUE(zmiana.zatwierdz());
    EXPECT_EQ(zapisy, 2);
    zmiana.ustawDate(stara.addDays(1));
    ui.odpowiedzi << kIdTak;
    EXPECT_TRUE(zmiana.zatwierdz());
    ASSERT_FALSE(ui.komunikaty.isEmpty());
    EXPECT_EQ(ui.teksty().last(), ModelEdycjiNoty::PytanieODacie(stara.addDays(1)));
    EXPECT_EQ(zapisy, 3);
}
