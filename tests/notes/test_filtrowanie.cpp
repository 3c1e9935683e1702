/*
 * Runs the filter through the main window's model on a database and checks which rows stay, in
 * what order, and what the totals below the list say. A scripted answer changes the offered filter
 * and returns 1 for OK or 2 to remove it; with no answer queued the dialog counts as cancelled.
 * Accepted values are offered again at the next opening, so the steps within a test build on each
 * other. Totals are computed from the rows of the loaded list.
 */
#include "UkladNot.h"

#include "notes/FiltrowanieNot.h"
#include "notes/SumyListy.h"

#include <limits>

namespace {

class Filtrowanie : public UkladNot {
protected:
    // One filter answer: the changes, then OK.
    void filtruj(const std::function<void(FiltrNot&)>& zmiany)
    {
        // The changes are copied into the answer, which outlives the argument's reference.
        ui.odpowiedziFiltru << [zmiany](FiltrNot& f) {
            zmiany(f);
            return 1;
        };
        FiltrowanieNot(model).actFiltr();
    }
    QStringList tresci() const
    {
        QStringList t;
        for (int i = 0; i < model.lista().liczba(); ++i)
            t << model.lista().TRESC(i);
        return t;
    }
};

}  // namespace

TEST_F(Filtrowanie, GraniceDatIKwot)
{
    // The defaults: 61 days before 31 March 2024 is 30 January.
    DodajNote(dm, firma, odbiorca, DzienBazy(QDate(2024, 1, 29)), 1, 10000, 0, "przed");
    DodajNote(dm, firma, odbiorca, DzienBazy(QDate(2024, 1, 30)), 2, 10000, 0, "pierwszy dzień");
    // Zero in the first column lies within its default lower bound, so this row passes.
    DodajNote(dm, firma, odbiorca, DzienBazy(QDate(2024, 3, 31)), 3, 0, 5000000, "ostatni dzień");
    DodajNote(dm, firma, odbiorca, DzienBazy(QDate(2024, 4, 1)), 4, 10000, 0, "po");
    DodajNote(dm, firma, odbiorca, DzienBazy(QDate(2024, 2, 10)), 5, -10000, 0, "ujemna");
    // 999999999.0001, one ten-thousandth above the default upper bound of 999999999.
    DodajNote(dm, firma, odbiorca, DzienBazy(QDate(2024, 2, 11)), 6, 9999999990001LL, 0, "ponad górną granicą");
    start();
    EXPECT_EQ(model.lista().liczba(), 6);

    filtruj([](FiltrNot&) {});
    // Both end days belong to the range, and the negative amount falls below the lower bound of 0.
    EXPECT_EQ(tresci(), QStringList({"pierwszy dzień", "ostatni dzień"}));
    EXPECT_EQ(model.panelFiltru(), " Filtrowane");
    // A filtered list cannot be added to or reordered, but its rows can still be corrected.
    EXPECT_FALSE(model.akcje().dodaj);
    EXPECT_FALSE(model.akcje().up);
    EXPECT_FALSE(model.akcje().down);
    EXPECT_TRUE(model.akcje().popraw);
    EXPECT_TRUE(SqlListyNot().contains("nota.data>="));

    // Both ranges always apply: raising the first column's lower bound
    // hides the row with 0.00 there.
    filtruj([](FiltrNot& f) { f.ObciazylismyOd = 1; });
    EXPECT_EQ(tresci(), QStringList({"pierwszy dzień"}));
    filtruj([](FiltrNot& f) {
        f.ObciazylismyOd = -10000;
        f.ObciazylismyDo = 9999999990001LL;
        f.DataOd = QDate(1899, 12, 30);
    });
    // Date goes before number: notes 5 and 6 of February precede note 3 of March. "po" stays out
    // because the upper date is unchanged.
    EXPECT_EQ(tresci(), QStringList({"przed", "pierwszy dzień", "ujemna", "ponad górną granicą", "ostatni dzień"}));

    // A range in the wrong order gives an empty list, not an error.
    filtruj([](FiltrNot& f) {
        f.DataOd = QDate(2024, 3, 31);
        f.DataDo = QDate(2024, 3, 1);
    });
    EXPECT_EQ(model.lista().liczba(), 0);
    EXPECT_TRUE(ui.komunikaty.isEmpty());

    // Cancel changes nothing; "Usuń filtr" brings back the whole list and
    // the next opening offers the values of the last OK.
    FiltrowanieNot(model).actFiltr();
    EXPECT_EQ(model.panelFiltru(), " Filtrowane");
    ui.odpowiedziFiltru << [](FiltrNot& f) {
        f.Tresc = "nie zapisane";
        return 2;
    };
    FiltrowanieNot(model).actFiltr();
    EXPECT_EQ(model.lista().liczba(), 6);
    EXPECT_EQ(model.panelFiltru(), " ");
    // Removing the filter restores the base statement exactly, not one with wide bounds.
    EXPECT_EQ(SqlListyNot(), BazowySqlListyNot());
    EXPECT_TRUE(model.akcje().dodaj);
    EXPECT_TRUE(model.akcje().up);
    FiltrowanieNot(model).actFiltr();
    EXPECT_EQ(ui.edycjeFiltru.last().first, firma);
    EXPECT_EQ(ui.edycjeFiltru.last().second.DataOd, QDate(2024, 3, 31));
}

TEST_F(Filtrowanie, FragmentTresciJestParametrem)
{
    // 240 letters and 10 more characters make a fragment of 250. It is stored in lower case and
    // searched in upper case, so the Polish letters have to match across case too.
    const QString dlugi = QString(240, u'X') + "ĘŚĄĆŻŹŁÓŃ.";
    for (const QString& t : {QStringLiteral("Faktura O'Brien"), QStringLiteral("rabat 50% stały"),
                             QStringLiteral("rabat 50 zł"), QStringLiteral("kod A_B"), QStringLiteral("kod AXB"),
                             QStringLiteral("zażółć gęślą jaźń"), dlugi.toLower()})
        DodajNote(dm, firma, odbiorca, k5Marca2024, 1, 10000, 0, t);
    start();
    // The column is upper-cased for the comparison and the fragments are in capitals. "  50%  " is
    // trimmed to "50%", whose % also matches the space in "50 zł"; the _ in "A_B" matches the X as
    // well.
    const struct {
        QString fragment;
        QStringList znalezione;
    } przypadki[] = {
        {"O'BRIEN", {"Faktura O'Brien"}},
        {"'", {"Faktura O'Brien"}},
        {"  50%  ", {"rabat 50% stały", "rabat 50 zł"}},  // % keeps its LIKE meaning
        {"A_B", {"kod A_B", "kod AXB"}},                   // and so does _
        {"GĘŚLĄ", {"zażółć gęślą jaźń"}},
        {"'; delete from NOTA; --", {}},
        {dlugi, {dlugi.toLower()}},
    };
    for (const auto& p : przypadki) {
        filtruj([&](FiltrNot& f) {
            // Each pass overwrites the fragment of the one before, which would otherwise still be
            // offered.
            f.Tresc = p.fragment;
            f.DataOd = QDate(2024, 1, 1);
        });
        EXPECT_EQ(tresci(), p.znalezione) << p.fragment.toStdString();
    }
    filtruj([](FiltrNot& f) { f.Tresc.clear(); });
    EXPECT_EQ(model.lista().liczba(), 7) << "the delete attempt stayed text";
}

TEST_F(Filtrowanie, OdbiorcaPoprzedniejFirmy)
{
    DodajNote(dm, firma, odbiorca, k5Marca2024, 1, 10000, 0, "pierwszy");
    DodajNote(dm, firma, drugi, k5Marca2024, 2, 10000, 0, "drugi");
    const int inna = DodajFirme(dm, "Inna firma");
    const int jejOdbiorca = DodajOdbiorce(dm, inna, "Jej odbiorca");
    DodajNote(dm, inna, jejOdbiorca, k5Marca2024, 1, 10000, 0, "innej firmy");
    start();
    filtruj([&](FiltrNot& f) { f.IDKontrahent = drugi; });
    EXPECT_EQ(tresci(), QStringList({"drugi"}));
    ui.wybranaFirma = inna;
    model.ZmianaFirmy();
    EXPECT_EQ(model.panelFiltru(), " Filtrowane") << "the filter stays for the other company";
    // The filter still names a recipient of the first company, and no note of the new one has that
    // recipient.
    EXPECT_EQ(model.lista().liczba(), 0);
    // Recipient 0 means all of them.
    filtruj([](FiltrNot& f) { f.IDKontrahent = 0; });
    EXPECT_EQ(tresci(), QStringList({"innej firmy"}));
}

TEST_F(Filtrowanie, SumyListy)
{
    DodajNote(dm, firma, odbiorca, k5Marca2024, 1, 1000, 0);
    DodajNote(dm, firma, odbiorca, k5Marca2024, 2, 2000, -50000);
    DodajNote(dm, firma, odbiorca, k5Marca2024, 3, 9999999999900LL, 0, "duża");
    start();
    SumyListy s = SumyListy::policz(model.lista());
    EXPECT_EQ(s.liczba, 3);
    // The charges are 1000 + 2000 + 9999999999900 = 10000000002900, or 1 000 000 000,29. Taking
    // away credits of -5,00 raises the balance to 1 000 000 005,29. The groups of digits are
    // joined by no-break spaces.
    EXPECT_EQ(s.tekst(), " Pozycji: 3   Obciążyliśmy: 1\u00A0000\u00A0000\u00A0000,29   Uznaliśmy: -5,00   "
                         "Do zapłaty: 1\u00A0000\u00A0000\u00A0005,29 zł ");
    filtruj([](FiltrNot& f) {
        f.Tresc = "DUŻA";
        f.UznalismyOd = -999999999999999999LL;
        // The default upper bound of 999999999 would hide this row, which is 0,99 above it.
        f.ObciazylismyDo = 9999999999900LL;
    });
    EXPECT_EQ(SumyListy::policz(model.lista()).tekst(),
              " Pozycji: 1   Obciążyliśmy: 999\u00A0999\u00A0999,99   Uznaliśmy: 0,00   Do zapłaty: 999\u00A0999\u00A0999,99 zł ");
    filtruj([](FiltrNot& f) { f.Tresc = "NIC TAKIEGO"; });
    EXPECT_EQ(SumyListy::policz(model.lista()).tekst(),
              " Pozycji: 0   Obciążyliśmy: 0,00   Uznaliśmy: 0,00   Saldo zerowe ");
}

TEST_F(Filtrowanie, SaldoListyPozaZakresemGdySumyPrzekraczajaKolumne)
{
    // Each row holds the column's largest value; their sums cannot.
    const int64_t max = std::numeric_limits<int64_t>::max();
    // Two rows overflow the sum of charges, while the credits come from one row and would fit by
    // themselves.
    DodajNote(dm, firma, odbiorca, k5Marca2024, 1, max, 0);
    DodajNote(dm, firma, odbiorca, k5Marca2024, 2, max, 0);
    DodajNote(dm, firma, odbiorca, k5Marca2024, 3, 0, max);
    start();
    const SumyListy s = SumyListy::policz(model.lista());
    EXPECT_TRUE(s.przekroczone);
    EXPECT_EQ(s.saldo().rodzaj, Saldo::PozaZakresem);
    // One overflowing sum marks the whole result: both totals and the balance are reported as out
    // of range, not wrapped round.
    EXPECT_EQ(s.tekst(), " Pozycji: 3   Obciążyliśmy: poza zakresem   Uznaliśmy: poza zakresem   Saldo: poza zakresem ");

    // Credits alone near the top still sum; the balance is what is returned.
    filtruj([max](FiltrNot& f) {
        f.ObciazylismyDo = 0;
        f.UznalismyDo = max;
    });
    // With charges limited to 0, the third row alone is left.
    ASSERT_EQ(model.lista().liczba(), 1);
    // The largest value is 922337203685477.5807, shown rounded to the grosz as ,58.
    EXPECT_EQ(SumyListy::policz(model.lista()).saldo().tekst(),
              "Do zwrotu: 922\u00A0337\u00A0203\u00A0685\u00A0477,58 zł");
}

TEST_F(Filtrowanie, SumyToSumyPokazanychWierszyTakzeDlaKwotZaDokladnych)
{
    // Half a grosz each, as another program may have stored it.
    DodajNote(dm, firma, odbiorca, k5Marca2024, 1, 50, -50);
    DodajNote(dm, firma, odbiorca, k5Marca2024, 2, 50, -49);
    start();
    // Half a grosz is rounded away from zero: 50 shows as 0,01 and -50 as -0,01. -49 shows as
    // 0,00, without a minus.
    EXPECT_EQ(model.lista().sObciazylismy(0), "0,01");
    EXPECT_EQ(model.lista().sObciazylismy(1), "0,01");
    EXPECT_EQ(model.lista().sUznalismy(0), "-0,01");
    EXPECT_EQ(model.lista().sUznalismy(1), "0,00");
    // The rounded rows are added: 0,01 + 0,01 = 0,02, where the stored 50 + 50 would show 0,01.
    // The balance is 0,02 - (-0,01) = 0,03, so it agrees with the totals beside it.
    EXPECT_EQ(SumyListy::policz(model.lista()).tekst(), " Pozycji: 2   Obciążyliśmy: 0,02   Uznaliśmy: -0,01   Do zapłaty: 0,03 zł ");
}
