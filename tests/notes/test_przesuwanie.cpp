/*
 * Checks that moving a position up or down swaps the contents of two neighbouring NOTA rows while
 * each IDNOTA stays in place, and that a move is refused at the edge of the list or of a note. The
 * tests insert notes through dm, load them into model, make a row current and call actUp() or
 * actDown(). The outcome is read from lista(), as number/day:text, and from the messages collected
 * in ui.
 */
#include "UkladNot.h"

#include "data/FbBlad.h"
#include "notes/PrzesuwaniePozycji.h"

namespace {
class Przesuwanie : public UkladNot {};
}  // namespace

TEST_F(Przesuwanie, TrzyPozycjeICzteryKomunikaty)
{
    const int a = DodajNote(dm, firma, odbiorca, k5Marca2024, 5, 10000, 0, "A");
    const int b = DodajNote(dm, firma, drugi, k5Marca2024, 5, 20000, 0, "B");
    const int c = DodajNote(dm, firma, odbiorca, k5Marca2024, 5, 0, 30000, "C");
    DodajNote(dm, firma, odbiorca, k5Marca2024 + 1, 6, 10000, 0, "D");
    start();
    PrzesuwaniePozycji p(model);

    // C up: A, C, B with C selected; the rows keep their IDNOTA.
    model.ustawBiezacy(2);
    p.actUp();
    EXPECT_TRUE(ui.komunikaty.isEmpty());
    EXPECT_EQ(lista(), QStringList({"5/45356:A", "5/45356:C", "5/45356:B", "6/45357:D"}));
    EXPECT_EQ(model.biezacy(), 1);
    // Row 1 now shows C's text, amount and recipient but is still record b: the selection follows
    // the contents, not the id.
    EXPECT_EQ(model.IDNOTABiezacej(), b);
    EXPECT_EQ(model.lista().wiersz(1).IDKONTRAHENT, odbiorca);
    EXPECT_EQ(model.lista().wiersz(1).UZNALISMY, 30000);
    EXPECT_EQ(model.lista().wiersz(2).IDKONTRAHENT, drugi);
    EXPECT_EQ(idNot().mid(0, 3), QList<int>({a, b, c}));

    // ... and back down.
    p.actDown();
    EXPECT_EQ(lista(), QStringList({"5/45356:A", "5/45356:B", "5/45356:C", "6/45357:D"}));
    EXPECT_EQ(model.biezacy(), 2);

    // Row 0 is also the first of note 5 yet gets the whole-list message, so the list's edge takes
    // precedence over the note's. Row 2 has D below it, but D belongs to note 6, so the move is
    // refused. Row 3 is alone in note 6: up meets the note's edge, down the list's.
    model.ustawBiezacy(0);
    p.actUp();
    model.ustawBiezacy(2);
    p.actDown();
    model.ustawBiezacy(3);
    p.actUp();
    p.actDown();
    EXPECT_EQ(ui.teksty(), QStringList({"To jest pierwsza pozycja. Nie można przesunąć.",
                                        "To jest już ostatnia pozycja noty księgowej numer 5/03/2024 !",
                                        "To jest już pierwsza pozycja noty księgowej numer 6/03/2024 !",
                                        "To jest ostatnia pozycja. Nie można przesunąć."}));
    for (const auto& k : ui.komunikaty)
        EXPECT_EQ(k.flagi, 16);
    EXPECT_EQ(model.biezacy(), 3) << "a refused move keeps the selection";
    EXPECT_EQ(lista(), QStringList({"5/45356:A", "5/45356:B", "5/45356:C", "6/45357:D"}));
}

TEST_F(Przesuwanie, PustaListaIRoznyMiesiacTegoSamegoNumeru)
{
    start();
    PrzesuwaniePozycji p(model);
    p.actUp();
    p.actDown();
    EXPECT_EQ(ui.teksty(), QStringList({"To jest pierwsza pozycja. Nie można przesunąć.",
                                        "To jest ostatnia pozycja. Nie można przesunąć."}));

    // Same number in two months counts as one note: the contents change
    // rows, the list order puts them back, the selection moves.
    DodajNote(dm, firma, odbiorca, k5Marca2024, 1, 10000, 0, "marzec");
    DodajNote(dm, firma, odbiorca, DzienBazy(QDate(2024, 4, 2)), 1, 10000, 0, "kwiecień");
    // These notes were inserted after start(), so the list is read again before one can be made
    // current.
    model.WczytajListeNot();
    model.ustawBiezacy(1);
    p.actUp();
    EXPECT_EQ(ui.teksty().size(), 2);
    EXPECT_EQ(lista(), QStringList({"1/45356:marzec", "1/45384:kwiecień"}));
    EXPECT_EQ(model.biezacy(), 0);
}

TEST_F(Przesuwanie, NieudanaDrugaZmianaCofaPierwsza)
{
    DodajNote(dm, firma, odbiorca, k5Marca2024, 5, 10000, 0, "A");
    const int b = DodajNote(dm, firma, odbiorca, k5Marca2024, 5, 20000, 0, "B");
    WykonajSql(dm, "create exception NIE_ZMIENIAJ 'zablokowana'");
    // The current row is written second; the database refuses it.
    WykonajSql(dm, QStringLiteral("create trigger NOTA_NIE_ZMIENIAJ for NOTA before update as begin "
                                  "if (OLD.IDNOTA = %1) then exception NIE_ZMIENIAJ; end")
                       .arg(b));
    start();
    model.ustawBiezacy(1);
    EXPECT_THROW(PrzesuwaniePozycji(model).actUp(), BladBazy);
    // Read back from the database, because the model's memory would not prove the rollback. Had
    // the first write survived, both rows would read 5/45356:B.
    model.WczytajListeNot();
    EXPECT_EQ(lista(), QStringList({"5/45356:A", "5/45356:B"})) << "never two rows with equal contents";
}
