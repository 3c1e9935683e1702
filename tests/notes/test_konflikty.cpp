// Two workstations on the same position at once: a second connection holds
// or removes the row while this one saves.

#include "UkladNot.h"

#include "app/Komunikaty.h"
#include "data/FbTransakcja.h"
#include "notes/EdycjaNot.h"
#include "notes/PrzesuwaniePozycji.h"

#include <chrono>
#include <memory>
#include <thread>

namespace {

const QString kKonflikt = QStringLiteral(
    "Te same dane zmieniono w międzyczasie na innym stanowisku albo są właśnie zmieniane, więc zmiany nie "
    "wykonano. Proszę otworzyć listę ponownie i powtórzyć zmianę.");

const QString kNiePrzesunieto =
    QStringLiteral("Pozycji nie przesunięto: jedną z nich zmieniono lub usunięto w międzyczasie na innym stanowisku.");

class Konflikty : public UkladNot {
protected:
    void SetUp() override
    {
        UkladNot::SetUp();
        x = DodajNote(dm, firma, odbiorca, k5Marca2024, 1, 10000, 0, "X");
        y = DodajNote(dm, firma, odbiorca, k5Marca2024, 1, 20000, 0, "Y");
        z = DodajNote(dm, firma, drugi, k5Marca2024, 2, 30000, 0, "Z");
        start();
    }
    // The other workstation changes X and Z in one transaction, left open;
    // it commits a moment later, while this one waits for the row.
    void drugieTrzymaX()
    {
        trzyma = std::make_unique<FbTransakcja>(drugie.IBDatabase1);
        for (const auto& [id, tresc] : {std::pair{x, "X drugiego"}, std::pair{z, "Z drugiego"}}) {
            FbZapytanie q(*trzyma, "update NOTA set TRESC=:t where IDNOTA=:id");
            q.ustaw("t", FbWartosc::napis(tresc));
            q.ustaw("id", FbWartosc::calkowita(id));
            q.wykonaj();
        }
        watek = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            trzyma->zatwierdz();
        });
    }
    void TearDown() override
    {
        if (watek.joinable())
            watek.join();
        UkladNot::TearDown();
    }
    // What a fresh read of the database holds, in the list's form.
    QStringList wBazie()
    {
        ModelOknaGlownego swiezy(dm);
        swiezy.WybierzFirmeNaStarcie();
        swiezy.WczytajListeNot();
        QStringList w;
        for (int i = 0; i < swiezy.lista().liczba(); ++i)
            w << QStringLiteral("%1:%2").arg(swiezy.lista().wiersz(i).NUMER).arg(swiezy.lista().TRESC(i));
        return w;
    }
    int wiersz(int idNoty) const { return static_cast<int>(idNot().indexOf(idNoty)); }

    TDataModule1 drugie{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    std::unique_ptr<FbTransakcja> trzyma;
    std::thread watek;
    int x = 0, y = 0, z = 0;
};

}  // namespace

// Both change X: this one's save waits for the other's and is refused with
// the Polish reason and the database's words; the dialog stays with what was
// typed, the other's work stays, and OK again stores it.
TEST_F(Konflikty, PoprawianaPozycjaZmienionaWTejChwiliGdzieIndziej)
{
    model.ustawBiezacy(wiersz(x));
    ui.odpowiedziPozycji << [](PozycjaNoty& p) {
        p.Tresc = "X moje";
        p.Obciazylismy = 55000;
        return true;
    };
    ui.odpowiedziPozycji << [this](PozycjaNoty& p) {
        EXPECT_EQ(p.Tresc, "X moje");
        EXPECT_EQ(p.Obciazylismy, 55000);
        watek.join();
        return true;
    };
    drugieTrzymaX();
    Bezpiecznie([&] { EdycjaNot(model).actPopraw(); });

    ASSERT_EQ(ui.komunikaty.size(), 1);
    const QStringList linie = ui.komunikaty[0].tekst.split("\r\n");
    ASSERT_EQ(linie.size(), 4) << linie.join('|').toStdString();
    EXPECT_EQ(linie[0], kKonflikt);
    EXPECT_EQ(linie[2], "Komunikat serwera bazy danych:");
    EXPECT_TRUE(linie[3].contains("concurrent update")) << linie[3].toStdString();
    EXPECT_TRUE(ui.odpowiedziPozycji.isEmpty()) << "OK pressed again in the dialog left open";
    EXPECT_EQ(wBazie(), QStringList({"1:X moje", "1:Y", "2:Z drugiego"}));
    EXPECT_EQ(lista(), QStringList({"1/45356:X moje", "1/45356:Y", "2/45356:Z drugiego"}));
}

// Deleting X while the other holds it: refused with the program's line,
// the Polish reason and the database's words; nothing of either is lost.
TEST_F(Konflikty, KasowanaPozycjaZmienionaWTejChwiliGdzieIndziej)
{
    model.ustawBiezacy(wiersz(x));
    ui.odpowiedzi << kIdTak;
    drugieTrzymaX();
    Bezpiecznie([&] { EdycjaNot(model).actKasuj(); });

    ASSERT_EQ(ui.komunikaty.size(), 2);
    const QStringList linie = ui.komunikaty[1].tekst.split("\r\n");
    ASSERT_EQ(linie.size(), 5) << linie.join('|').toStdString();
    EXPECT_EQ(linie[0], "Ta pozycja noty nie może być usunięta !");
    EXPECT_EQ(linie[1], kKonflikt);
    EXPECT_EQ(linie[3], "Komunikat serwera bazy danych:");
    EXPECT_TRUE(linie[4].contains("concurrent update")) << linie[4].toStdString();
    EXPECT_EQ(wBazie(), QStringList({"1:X drugiego", "1:Y", "2:Z drugiego"}));
    EXPECT_EQ(lista(), QStringList({"1/45356:X drugiego", "1/45356:Y", "2/45356:Z drugiego"}));
}

// X was deleted on the other workstation while this one's dialog stood
// open: OK says so and the dialog stays with what was typed, instead of
// closing as if the change had been stored.
TEST_F(Konflikty, PoprawianaPozycjaUsunietaGdzieIndziej)
{
    model.ustawBiezacy(wiersz(x));
    ui.odpowiedziPozycji << [this](PozycjaNoty& p) {
        WykonajSql(drugie, QStringLiteral("delete from NOTA where IDNOTA=%1").arg(x));
        p.Tresc = "X moje";
        return true;
    };
    ui.odpowiedziPozycji << [](PozycjaNoty& p) {
        EXPECT_EQ(p.Tresc, "X moje");
        return false;
    };
    Bezpiecznie([&] { EdycjaNot(model).actPopraw(); });
    EXPECT_EQ(ui.teksty(), QStringList({"Tej pozycji noty już nie ma: usunięto ją na innym stanowisku. Zmian nie "
                                        "zapisano."}));
    EXPECT_TRUE(ui.odpowiedziPozycji.isEmpty()) << "the dialog stayed open";
    EXPECT_EQ(wBazie(), QStringList({"1:Y", "2:Z"}));
}

// Y, the neighbour X is moved past, was deleted on the other workstation:
// the move is refused whole, instead of X taking Y's contents and its own
// being lost.
TEST_F(Konflikty, PrzesuniecieObokPozycjiUsunietejGdzieIndziej)
{
    WykonajSql(drugie, QStringLiteral("delete from NOTA where IDNOTA=%1").arg(y));
    model.ustawBiezacy(wiersz(x));
    Bezpiecznie([&] { PrzesuwaniePozycji(model).actDown(); });
    EXPECT_EQ(ui.teksty(), QStringList({kNiePrzesunieto}));
    EXPECT_EQ(wBazie(), QStringList({"1:X", "2:Z"}));
}

// Y was changed on the other workstation after the list was read: moving
// X past it is refused, instead of writing Y's old contents over the
// change.
TEST_F(Konflikty, PrzesuniecieObokPozycjiZmienionejGdzieIndziej)
{
    WykonajSql(drugie, QStringLiteral("update NOTA set TRESC='Y drugiego' where IDNOTA=%1").arg(y));
    model.ustawBiezacy(wiersz(x));
    Bezpiecznie([&] { PrzesuwaniePozycji(model).actDown(); });
    EXPECT_EQ(ui.teksty(), QStringList({kNiePrzesunieto}));
    EXPECT_EQ(wBazie(), QStringList({"1:X", "1:Y drugiego", "2:Z"}));

    // Read again, the move goes through: the contents change rows. A text
    // stored with blanks around it, as the list trims it, is no change.
    WykonajSql(dm, QStringLiteral("update NOTA set TRESC=' X' || ascii_char(13) || ascii_char(10) "
                                  "where IDNOTA=%1").arg(x));
    model.WczytajListeNot();
    model.ustawBiezacy(wiersz(x));
    Bezpiecznie([&] { PrzesuwaniePozycji(model).actDown(); });
    EXPECT_EQ(ui.komunikaty.size(), 1) << ui.teksty().join(" | ").toStdString();
    EXPECT_EQ(wBazie(), QStringList({"1:Y drugiego", "1:X", "2:Z"}));
}

namespace {

// Two workstations through the server, each with its own list, the
// one scripted seam answering for both.
class KonfliktySerwer : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!BazaTestowa::jestSerwer())
            GTEST_SKIP() << "no Firebird server in this run";
        UstawStanNot();
        dm1 = std::make_unique<TDataModule1>(baza.przezSerwer(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        dm2 = std::make_unique<TDataModule1>(baza.przezSerwer(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        firma = DodajFirme(*dm1, "Wspólna", "NN/MM/RRRR", true);
        odbiorca = DodajOdbiorce(*dm1, firma, "Odbiorca");
        ustawienia().IDFirma = firma;
        m1 = std::make_unique<ModelOknaGlownego>(*dm1);
        m2 = std::make_unique<ModelOknaGlownego>(*dm2);
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        UstawFormaty();
    }
    static void start(ModelOknaGlownego& m)
    {
        m.WybierzFirmeNaStarcie();
        m.WczytajListeNot();
    }
    // NUMER/DATA:TRESC:OBCIAZYLISMY of every position, as committed.
    QStringList wBazie()
    {
        QStringList w;
        FbZapytanie q(dm1->IBTransaction1, "select NUMER, DATA, trim(TRESC), OBCIAZYLISMY from NOTA order by IDNOTA");
        q.otworz();
        while (q.nastepny())
            w << QStringLiteral("%1/%2:%3:%4").arg(q.calkowita(0)).arg(q.calkowita(1)).arg(q.tekst(2)).arg(
                     q.kwota(3) / 10000);
        q.zamknij();
        dm1->IBTransaction1.zatwierdz();
        return w;
    }

    FalszywyUzytkownik ui;
    BazaTestowa baza;
    std::unique_ptr<TDataModule1> dm1, dm2;
    std::unique_ptr<ModelOknaGlownego> m1, m2;
    int firma = 0, odbiorca = 0;
};

}  // namespace

// Both open the same position; the second saves 290,00 while the first's
// dialog stands open. The first's 291,00 is refused, naming what the other
// changed, instead of writing it and its old text over that; the dialog
// keeps what was typed, and OK again overwrites knowingly.
TEST_F(KonfliktySerwer, ZapisNaPozycjiZmienionejOdOtwarciaDialoguJestOdmowionyRaz)
{
    DodajNote(*dm1, firma, odbiorca, k5Marca2024, 1, 2500000, 0, "treść");
    start(*m1);
    start(*m2);
    ui.odpowiedziPozycji << [&](PozycjaNoty& p) {
        Bezpiecznie([&] { EdycjaNot(*m2).actPopraw(); });
        p.Obciazylismy = 2910000;
        return true;
    };
    ui.odpowiedziPozycji << [](PozycjaNoty& p) {
        p.Obciazylismy = 2900000;
        p.Tresc = "treść z drugiego";
        return true;
    };
    ui.odpowiedziPozycji << [&](PozycjaNoty& p) {
        EXPECT_EQ(p.Obciazylismy, 2910000);
        EXPECT_EQ(p.Tresc, "treść");
        EXPECT_EQ(wBazie(), QStringList({"1/45356:treść z drugiego:290"}));
        return true;
    };
    Bezpiecznie([&] { EdycjaNot(*m1).actPopraw(); });

    EXPECT_EQ(ui.teksty(), QStringList({"Tę pozycję noty zmieniono w międzyczasie na innym stanowisku:\r\n"
                                        "  Obciążyliśmy: 290,00 (było 250,00)\r\n"
                                        "  Treść noty: treść z drugiego (było treść)\r\n"
                                        "Zmian nie zapisano. Proszę sprawdzić wpisane wartości: ponowne OK zapisze "
                                        "je w miejsce tamtych zmian."}));
    EXPECT_TRUE(ui.odpowiedziPozycji.isEmpty());
    EXPECT_EQ(wBazie(), QStringList({"1/45356:treść:291"}));
}

// The two rules meet: while this one edits a position's text, the other
// moves the whole note to another day. The save says the date changed;
// OK again with the old date in the dialog would move the note back, so
// that is asked first (No keeps the dialog); with the new date the text is
// stored and the note stays whole.
TEST_F(KonfliktySerwer, DataNotyZmienionaGdzieIndziejPodczasPoprawy)
{
    DodajNote(*dm1, firma, odbiorca, k5Marca2024, 1, 10000, 0, "a");
    DodajNote(*dm1, firma, odbiorca, k5Marca2024, 1, 20000, 0, "b");
    start(*m1);
    start(*m2);
    m1->ustawBiezacy(0);
    ui.odpowiedziPozycji << [&](PozycjaNoty& p) {
        ui.odpowiedzi << kIdTak;
        Bezpiecznie([&] { EdycjaNot(*m2).actPopraw(); });
        p.Tresc = "a moja";
        return true;
    };
    ui.odpowiedziPozycji << [](PozycjaNoty& p) {
        p.Data = QDate(2024, 3, 7);
        return true;
    };
    ui.odpowiedziPozycji << [&](PozycjaNoty& p) {
        EXPECT_EQ(p.Data, QDate(2024, 3, 5));
        ui.odpowiedzi << kIdNie;
        return true;
    };
    ui.odpowiedziPozycji << [](PozycjaNoty& p) {
        EXPECT_EQ(p.Tresc, "a moja");
        p.Data = QDate(2024, 3, 7);
        return true;
    };
    Bezpiecznie([&] { EdycjaNot(*m1).actPopraw(); });

    const QStringList t = ui.teksty();
    ASSERT_EQ(t.size(), 3) << t.join(" | ").toStdString();
    EXPECT_TRUE(t[0].startsWith("Pozycja należy do noty nr 1/03/2024 z dnia 05.03.2024, która ma 2 pozycje."))
        << t[0].toStdString();
    EXPECT_TRUE(t[1].startsWith("Tę pozycję noty zmieniono w międzyczasie na innym stanowisku:\r\n"
                                "  Data: 07.03.2024 (było 05.03.2024)\r\n"))
        << t[1].toStdString();
    EXPECT_TRUE(t[2].contains("Czy zmienić datę na 05.03.2024 w całej nocie")) << t[2].toStdString();
    EXPECT_TRUE(ui.odpowiedziPozycji.isEmpty());
    EXPECT_EQ(wBazie(), QStringList({"1/45358:a moja:1", "1/45358:b:2"}));
}
