#include "StanMarca2024.h"
#include "BazaTestowa.h"
#include "Czekaj.h"
#include "FalszywyUzytkownik.h"
#include "Isql.h"
#include "SerwerPrywatny.h"

#include "app/Formaty.h"
#include "app/Komunikaty.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "data/DataDnia.h"
#include "data/FbZdarzenia.h"
#include "notes/EdycjaNot.h"
#include "notes/FiltrNot.h"
#include "notes/FiltrowanieNot.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/SqlListyNot.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <functional>
#include <memory>

namespace {

constexpr int k5Marca2024 = 45356;

// The first line of the database messages a stopped server brings.
bool komunikatSerwera(const QString& tekst)
{
    return tekst.startsWith(QStringLiteral("Połączenie z bazą danych zostało przerwane.")) ||
           tekst.startsWith(QStringLiteral("Serwer bazy danych nie odpowiada."));
}

// The main window's model on a database of a private server, its refresh on
// the database event wired as the window wires it.
class SerwerZatrzymany : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString brak = SerwerPrywatny::niedostepny();
        if (!brak.isEmpty())
            GTEST_SKIP() << brak.toStdString();
        ASSERT_TRUE(serwer.uruchom()) << serwer.blad().toStdString();
        UstawStanNot();
        dm = std::make_unique<TDataModule1>(adres(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        firma = DodajFirme(*dm, "Pierwsza");
        druga = DodajFirme(*dm, "Druga");
        odbiorca = DodajOdbiorce(*dm, firma, "Odbiorca");
        DodajNote(*dm, firma, odbiorca, k5Marca2024, 1, 10000, 0, "przed awarią");
        ustawienia().IDFirma = firma;
        model = std::make_unique<ModelOknaGlownego>(*dm);
        model->WybierzFirmeNaStarcie();
        model->WczytajListeNot();
        zdarzenia = std::make_unique<FbZdarzenia>(dm->IBDatabase1, "OdswiezNota");
        QObject::connect(zdarzenia.get(), &FbZdarzenia::zdarzenie, model.get(),
                         [this] { Bezpiecznie([this] { model->OdswiezNota(); }); });
        zdarzenia->zarejestruj();
        ASSERT_TRUE(czekaj([&] { return zdarzenia->uzbrojone(); }, 10000));
    }
    void TearDown() override
    {
        zdarzenia.reset();
        model.reset();
        dm.reset();
        QLocale::setDefault(QLocale::system());
        UstawFormaty();
    }
    QString adres() const { return serwer.adres(baza.plik()); }
    QStringList tresci() const
    {
        QStringList w;
        for (int i = 0; i < model->lista().liczba(); ++i)
            w << model->lista().TRESC(i);
        return w;
    }
    // "Dodaj" / "Nową notę" with the number and text given, then OK.
    void dodaj(int numer, const QString& tresc)
    {
        if (model->lista().liczba() > 0)
            ui.odpowiedziWyboru << 1;
        ui.odpowiedziPozycji << [=, this](PozycjaNoty& p) {
            p.Numer = numer;
            p.IDKontrahent = odbiorca;
            p.Obciazylismy = 50000;
            p.Tresc = tresc;
            return true;
        };
        EdycjaNot(*model).actDodaj();
    }

    SerwerPrywatny serwer;
    BazaTestowa baza;
    std::unique_ptr<TDataModule1> dm;
    FalszywyUzytkownik ui;
    std::unique_ptr<ModelOknaGlownego> model;
    std::unique_ptr<FbZdarzenia> zdarzenia;
    int firma = 0, druga = 0, odbiorca = 0;
};

}  // namespace

// The server stops while the main window is open: every command tells the
// user so in Polish and the program goes on; nothing of them reaches the
// database. Started again, the next command simply works, and the changes
// of another workstation show again through the database event.
TEST_F(SerwerZatrzymany, KazdePolecenieMowiCoSieStaloAPoPowrocieSerweraDzialaDalej)
{
    serwer.zatrzymaj();

    const struct {
        const char* nazwa;
        std::function<void()> polecenie;
    } polecenia[] = {
        {"Dodaj", [&] { dodaj(2, "w czasie awarii"); }},
        {"Popraw",
         [&] {
             model->ustawBiezacy(0);
             ui.odpowiedziPozycji << [](PozycjaNoty& p) {
                 p.Tresc = "poprawiona w czasie awarii";
                 return true;
             };
             EdycjaNot(*model).actPopraw();
         }},
        {"Kasuj",
         [&] {
             model->ustawBiezacy(0);
             ui.odpowiedzi << kIdTak;
             EdycjaNot(*model).actKasuj();
         }},
        {"Odśwież", [&] { model->WczytajListeNot(); }},
        {"Filtr",
         [&] {
             ui.odpowiedziFiltru << [](FiltrNot&) { return 1; };
             FiltrowanieNot(*model).actFiltr();
         }},
        {"Zmiana firmy",
         [&] {
             ui.wybranaFirma = druga;
             model->ZmianaFirmy();
         }},
    };
    for (const auto& p : polecenia) {
        SCOPED_TRACE(p.nazwa);
        ui.komunikaty.clear();
        ui.odpowiedzi.clear();
        ui.odpowiedziPozycji.clear();
        EXPECT_NO_THROW(Bezpiecznie(p.polecenie));
        const QStringList t = ui.teksty();
        EXPECT_TRUE(std::any_of(t.begin(), t.end(), komunikatSerwera)) << t.join(" | ").toStdString();
    }

    ASSERT_TRUE(serwer.uruchom()) << serwer.blad().toStdString();
    // The first command after the restart: the program finds the database
    // again by itself.
    ui.komunikaty.clear();
    ui.wybranaFirma = firma;
    Bezpiecznie([&] { model->ZmianaFirmy(); });
    EXPECT_EQ(ui.teksty(), QStringList({"Wybrano firmę: Pierwsza"}));
    EXPECT_EQ(tresci(), QStringList({"przed awarią"}));
    ui.komunikaty.clear();
    Bezpiecznie([&] { dodaj(3, "po powrocie serwera"); });
    EXPECT_TRUE(ui.teksty().isEmpty()) << ui.teksty().join(" | ").toStdString();

    // Another workstation adds a note: the list shows it without a command.
    {
        TDataModule1 inne(adres(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        DodajNote(inne, firma, odbiorca, k5Marca2024, 4, 20000, 0, "z innego stanowiska");
    }
    EXPECT_TRUE(czekaj([&] { return tresci().contains("z innego stanowiska"); }, 15000))
        << tresci().join(" | ").toStdString();

    // In the database: the note from before, unchanged, and the two added
    // after the restart; nothing of the commands given meanwhile.
    zdarzenia.reset();
    model.reset();
    dm.reset();
    EXPECT_EQ(zapytanieIsql(adres(), "select NUMER || '|' || trim(TRESC) from NOTA order by NUMER;"),
              QStringList({"1|przed awarią", "3|po powrocie serwera", "4|z innego stanowiska"}));
}
