#include "BazaTestowa.h"
#include "Czekaj.h"
#include "FalszywyUzytkownik.h"

#include "app/Formaty.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "notes/FiltrNot.h"
#include "notes/FiltrowanieNot.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/SqlListyNot.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

const int k5Marca2024 = 45356;

// A workstation's list and a second connection that commits as another
// workstation would, through the server where the run has one.
class OdswiezanieWTle : public ::testing::Test {
protected:
    void SetUp() override
    {
        UstawUstawienia(Ustawienia{});
        SqlListyNot() = BazowySqlListyNot();
        filtrNot() = FiltrNot::domyslny(QDate(2024, 3, 31));
        UstawFormaty();
        f = DodajFirme(dm, "F");
        k = DodajOdbiorce(dm, f, "K");
        a = DodajNote(dm, f, k, k5Marca2024, 1, 10000, 0, "X a");
        b = DodajNote(dm, f, k, k5Marca2024, 2, 20000, 0, "X b");
        DodajNote(dm, f, k, k5Marca2024, 3, 0, 40000, "inna");
        ustawienia().IDFirma = f;
        m.WybierzFirmeNaStarcie();
        m.WczytajListeNot();
        // Every time the rows are replaced, what they held.
        QObject::connect(&m, &ModelOknaGlownego::listaWczytana, [this] {
            QStringList t;
            for (int i = 0; i < m.lista().liczba(); ++i)
                t << m.lista().TRESC(i);
            pokazane << t;
        });
    }
    void TearDown() override
    {
        SqlListyNot() = BazowySqlListyNot();
        filtrNot() = FiltrNot::domyslny(QDate(2024, 3, 31));
    }
    void filtruj(const QString& tresc)
    {
        FiltrNot filtr = FiltrNot::domyslny(QDate(2024, 3, 31));
        filtr.DataOd = QDate(2000, 1, 1);
        filtr.Tresc = tresc;
        filtrNot() = filtr;
        SqlListyNot() = FiltrowanieNot::SqlFiltrowany(filtr);
    }
    QStringList tresci() const
    {
        QStringList t;
        for (int i = 0; i < m.lista().liczba(); ++i)
            t << m.lista().TRESC(i);
        return t;
    }
    bool odswiez()
    {
        m.OdswiezNota();
        return czekaj([&] { return !m.odczytWToku(); });
    }
    static QString nazwa(const BazaTestowa& b) { return BazaTestowa::jestSerwer() ? b.przezSerwer() : b.plik(); }

    FalszywyUzytkownik ui;
    BazaTestowa baza;
    TDataModule1 dm{nazwa(baza), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    TDataModule1 drugie{nazwa(baza), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    ModelOknaGlownego m{dm};
    int f = 0, k = 0, a = 0, b = 0;
    QList<QStringList> pokazane;
};

}  // namespace

// Another workstation's change shows after the read in the background; the
// list is not touched before it is read, the filter still holds, the
// current row stays on its note though rows came in before it, and the
// sums are those of the new rows.
TEST_F(OdswiezanieWTle, ZmianaInnegoStanowiskaZFiltremBiezacymISumami)
{
    filtruj("X");
    m.WczytajListeNot();
    ASSERT_EQ(tresci(), (QStringList{"X a", "X b"}));
    ASSERT_TRUE(m.PrzejdzDoNoty(b));
    pokazane.clear();

    DodajNote(drugie, f, k, k5Marca2024 - 40, 1, 5000, 0, "X nowa");
    DodajNote(drugie, f, k, k5Marca2024 - 40, 2, 0, 0, "pominięta");
    WykonajSql(drugie, QString("update NOTA set OBCIAZYLISMY=3 where IDNOTA=%1").arg(a));
    m.OdswiezNota();
    EXPECT_EQ(tresci(), (QStringList{"X a", "X b"})) << "the window's thread does not wait for the read";
    ASSERT_TRUE(czekaj([&] { return !m.odczytWToku(); }));

    EXPECT_EQ(tresci(), (QStringList{"X nowa", "X a", "X b"}));
    EXPECT_EQ(pokazane.size(), 1);
    EXPECT_EQ(m.IDNOTABiezacej(), b) << "the current row stays on its note";
    EXPECT_EQ(m.sumy().liczba, 3);
    EXPECT_EQ(m.sumy().tekst(), SumyListy::policz(m.lista()).tekst());
    EXPECT_EQ(m.sumy().obciazylismy, 5000 + 30000 + 20000);
    EXPECT_TRUE(m.akcje().popraw);

    // The current note gone, the row at its place is current.
    WykonajSql(drugie, QString("delete from NOTA where IDNOTA=%1").arg(a));
    ASSERT_TRUE(m.PrzejdzDoNoty(a));
    ASSERT_TRUE(odswiez());
    EXPECT_EQ(tresci(), (QStringList{"X nowa", "X b"}));
    EXPECT_EQ(m.IDNOTABiezacej(), b);
}

// A read made here after a background read was asked for wins: the older
// result never replaces it, whenever it comes. A save done here meanwhile
// shows and stays.
TEST_F(OdswiezanieWTle, StarszyOdczytNieZastepujeNowszego)
{
    m.OdswiezNota();
    filtruj("INNA");
    m.WczytajListeNot();
    ASSERT_EQ(tresci(), QStringList{"inna"});
    // Reads run in order: when this one is in, the first one was dropped.
    ASSERT_TRUE(odswiez());
    for (const QStringList& t : pokazane)
        if (t != QStringList{"inna"})
            ADD_FAILURE() << t.join('|').toStdString();
    EXPECT_EQ(tresci(), QStringList{"inna"});

    // The user's own save while a refresh runs.
    filtruj("");
    SqlListyNot() = BazowySqlListyNot();
    m.WczytajListeNot();
    m.OdswiezNota();
    pokazane.clear();
    m.ZapiszPozycje(a, 1, k5Marca2024, k, 10000, 0, "zapisana");
    EXPECT_EQ(tresci().value(0), "zapisana");
    m.OdswiezNota();
    ASSERT_TRUE(czekaj([&] { return !m.odczytWToku(); }));
    for (const QStringList& t : pokazane)
        EXPECT_EQ(t.value(0), "zapisana") << t.join('|').toStdString();
    EXPECT_EQ(tresci(), (QStringList{"zapisana", "X b", "inna"}));
}

// Events during a read make one more read after it, which sees what was
// committed meanwhile.
TEST_F(OdswiezanieWTle, ZdarzeniaWCzasieOdczytuDajaJedenNastepny)
{
    m.OdswiezNota();
    DodajNote(drugie, f, k, k5Marca2024, 4, 0, 0, "czwarta");
    m.OdswiezNota();
    DodajNote(drugie, f, k, k5Marca2024, 5, 0, 0, "piąta");
    m.OdswiezNota();
    ASSERT_TRUE(czekaj([&] { return !m.odczytWToku(); }));
    EXPECT_EQ(tresci(), (QStringList{"X a", "X b", "inna", "czwarta", "piąta"}));
    EXPECT_LE(pokazane.size(), 2) << "the events were read as one";
}

// A read the database refuses shows its message, as any failed operation
// does, and leaves the list and the sums as they were; the next one reads.
TEST_F(OdswiezanieWTle, NieudanyOdczytPokazujeBladIZostawiaListe)
{
    m.ustawBiezacy(1);
    const QString sumy = m.sumy().tekst();
    SqlListyNot() = QStringLiteral("select BRAK_TAKIEJ from NOTA where IDFIRMA=:idfirma");
    m.OdswiezNota();
    ASSERT_TRUE(czekaj([&] { return !ui.komunikaty.isEmpty(); }));
    EXPECT_FALSE(m.odczytWToku());
    EXPECT_EQ(ui.komunikaty[0].tytul, "Kalvet");
    EXPECT_TRUE(ui.komunikaty[0].tekst.contains("BRAK_TAKIEJ")) << ui.komunikaty[0].tekst.toStdString();
    EXPECT_EQ(tresci(), (QStringList{"X a", "X b", "inna"}));
    EXPECT_EQ(m.sumy().tekst(), sumy);
    EXPECT_EQ(m.biezacy(), 1);
    EXPECT_TRUE(pokazane.isEmpty());

    SqlListyNot() = BazowySqlListyNot();
    DodajNote(drugie, f, k, k5Marca2024, 4, 0, 0, "czwarta");
    ASSERT_TRUE(odswiez());
    EXPECT_EQ(tresci(), (QStringList{"X a", "X b", "inna", "czwarta"}));
    EXPECT_EQ(ui.komunikaty.size(), 1);
}

// A read that takes long says so while it runs and stops saying so at its
// end; a connection released (the database is to be replaced) comes back
// at the next refresh.
TEST_F(OdswiezanieWTle, PostepDlugiegoOdczytuIZwolnienie)
{
    QList<bool> postep;
    QObject::connect(&m, &ModelOknaGlownego::postepOdczytu, [&](bool trwa) { postep << trwa; });
    m.ustawOpoznieniePostepu(0);
    ASSERT_TRUE(odswiez());
    ASSERT_TRUE(czekaj([&] { return !postep.isEmpty() && !postep.last(); }));
    EXPECT_EQ(postep, (QList<bool>{true, false}));

    m.zwolnijOdczyt();
    DodajNote(drugie, f, k, k5Marca2024, 4, 0, 0, "czwarta");
    ASSERT_TRUE(odswiez());
    EXPECT_EQ(tresci().value(3), "czwarta");
}
