/*
 * Tests adding, correcting, viewing and deleting note positions against a database, with scripted
 * answers in place of the dialogs. Answers are queued in ui before the action that asks for them,
 * and ui also records what each dialog was offered. The later tests drive ModelEdycjiNoty
 * directly, checking its numbering, its messages and its rule for enabling OK. Amounts are whole
 * numbers of ten-thousandths, so 10000 is 1,00.
 */
#include "UkladNot.h"

#include "app/Komunikaty.h"
#include "app/Srodowisko.h"
#include "data/Kwerendy.h"
#include "notes/EdycjaNot.h"
#include "notes/ModelEdycjiNoty.h"
#include "notes/PozycjaNoty.h"

namespace {

class EdycjaNotTest : public UkladNot {};

// A dialog answer: the recipient, the amount and the text, then OK.
std::function<bool(PozycjaNoty&)> wpisz(int idOdbiorcy, int64_t kwota, const QString& tresc)
{
    // Captured by value, because the answer runs from the queue after this function has returned.
    return [=](PozycjaNoty& p) {
        // 0 means that no number has been given yet; a number already offered is kept.
        if (p.Numer == 0)
            p.Numer = 1;
        p.IDKontrahent = idOdbiorcy;
        p.Obciazylismy = kwota;
        p.Tresc = tresc;
        return true;
    };
}

}  // namespace

TEST_F(EdycjaNotTest, DodajNaPustejLiscieIDwaRazyZRzedu)
{
    start();
    ui.odpowiedziPozycji << [&](PozycjaNoty& p) {
        p.Numer = 1;
        p.Data = QDate(2024, 2, 10);
        p.IDKontrahent = odbiorca;
        p.Uznalismy = -15000;  // a negative amount is a valid amount
        p.Tresc = "  Pierwsza\r\ndruga linia  ";
        return true;
    };
    EdycjaNot(model).actDodaj();
    EXPECT_TRUE(ui.pytaniaWyboru.isEmpty()) << "an empty list asks nothing";
    ASSERT_EQ(ui.edycjePozycji.size(), 1);
    const auto& e = ui.edycjePozycji[0];
    EXPECT_EQ(e.idFirmy, firma);
    EXPECT_EQ(e.tryb, 1);
    EXPECT_FALSE(e.podglad);
    // The record holds the position as it was offered, before the answer filled it in: no number,
    // no recipient and zero amounts.
    EXPECT_EQ(e.pozycja, (PozycjaNoty{0, QDate(2024, 3, 5), 0, 0, 0, {}}));
    // The date accepted in the dialog, not the one offered, is remembered for the next note.
    EXPECT_EQ(OstatniaData(), QDate(2024, 2, 10));
    ASSERT_EQ(model.lista().liczba(), 1);
    const ListaNot::Wiersz& w = model.lista().wiersz(0);
    EXPECT_EQ(w.DATA, DzienBazy(QDate(2024, 2, 10)));
    // Month and year are stored beside the date and have to agree with it.
    EXPECT_EQ(w.MIESIAC, 2);
    EXPECT_EQ(w.ROK, 2024);
    EXPECT_EQ(w.UZNALISMY, -15000);
    // The ends of the text are trimmed, while the line break inside stays.
    EXPECT_EQ(model.lista().TRESC(0), "Pierwsza\r\ndruga linia");

    // The second new note is offered the date of the first.
    ui.odpowiedziWyboru << 1;
    ui.odpowiedziPozycji << wpisz(odbiorca, 10000, "druga");
    EdycjaNot(model).actDodaj();
    ASSERT_EQ(ui.edycjePozycji.size(), 2);
    EXPECT_EQ(ui.edycjePozycji[1].pozycja.Data, QDate(2024, 2, 10));
    EXPECT_EQ(ui.edycjePozycji[1].pozycja.Numer, 0);
    EXPECT_EQ(model.lista().liczba(), 2);

    // Cancelling the dialog or the choice adds nothing.
    ui.odpowiedziWyboru << 1;
    EdycjaNot(model).actDodaj();
    ui.odpowiedziWyboru << 0;
    EdycjaNot(model).actDodaj();
    // Two dialogs were accepted and the third, with no answer queued, was cancelled. Choice 0
    // opened no dialog at all.
    EXPECT_EQ(ui.edycjePozycji.size(), 3);
    EXPECT_EQ(model.lista().liczba(), 2);
}

TEST_F(EdycjaNotTest, KolejnaPozycjaSortujeSiePoPozycjachNoty)
{
    DodajNote(dm, firma, odbiorca, k5Marca2024, 5, 10000, 0, "A");
    DodajNote(dm, firma, odbiorca, k5Marca2024, 5, 20000, 0, "B");
    DodajNote(dm, firma, drugi, k5Marca2024 + 1, 6, 30000, 0, "C");
    start();
    // A date unlike that of the current note, to show that a further position takes its date from
    // the note and not from here.
    OstatniaData() = QDate(2024, 1, 1);
    // Row 1 is "B", so the question has to name note 5.
    model.ustawBiezacy(1);
    ui.odpowiedziWyboru << 2;
    ui.odpowiedziPozycji << [](PozycjaNoty& p) {
        p.Obciazylismy = 40000;
        p.Tresc = "nowa";
        return true;
    };
    EdycjaNot(model).actDodaj();
    ASSERT_EQ(ui.pytaniaWyboru.size(), 1);
    EXPECT_EQ(ui.pytaniaWyboru[0], QStringList({"Utworzyć:", "Dodawanie nowej noty lub pozycji",
                                                "Nową notę#Kolejną pozycję noty nr 5/03/2024", "14"}));
    ASSERT_EQ(ui.edycjePozycji.size(), 1);
    EXPECT_EQ(ui.edycjePozycji[0].tryb, 2);
    // Number, date and recipient come from the current note; the amounts and the text start empty.
    EXPECT_EQ(ui.edycjePozycji[0].pozycja, (PozycjaNoty{5, QDate(2024, 3, 5), odbiorca, 0, 0, {}}));
    // The new position follows the others of note 5 and stands before note 6, although it was
    // added last.
    EXPECT_EQ(lista(), QStringList({"5/45356:A", "5/45356:B", "5/45356:nowa", "6/45357:C"}));
    EXPECT_EQ(model.biezacy(), 2) << "the new position is current";
    EXPECT_EQ(model.lista().wiersz(2).IDKONTRAHENT, odbiorca);
    // Every position added takes the date offered next with it.
    EXPECT_EQ(OstatniaData(), QDate(2024, 3, 5));
}

TEST_F(EdycjaNotTest, PoprawPokazKasuj)
{
    // The id is kept to show later that the correction changed this row and did not replace it.
    const int a = DodajNote(dm, firma, odbiorca, k5Marca2024, 5, 10000, 0, "A");
    DodajNote(dm, firma, odbiorca, k5Marca2024, 7, 20000, 0, "B");
    start();
    model.ustawBiezacy(0);

    // Only the text changes: number, date and recipient stay.
    ui.odpowiedziPozycji << [](PozycjaNoty& p) {
        p.Tresc = "A poprawione";
        return true;
    };
    EdycjaNot(model).actPopraw();
    ASSERT_EQ(ui.edycjePozycji.size(), 1);
    EXPECT_EQ(ui.edycjePozycji[0].tryb, 1);
    EXPECT_EQ(ui.edycjePozycji[0].pozycja, (PozycjaNoty{5, QDate(2024, 3, 5), odbiorca, 10000, 0, "A"}));
    EXPECT_EQ(lista(), QStringList({"5/45356:A poprawione", "7/45356:B"}));
    EXPECT_EQ(model.biezacy(), 0);
    EXPECT_EQ(model.IDNOTABiezacej(), a);

    // View mode stores nothing even when the dialog says OK.
    ui.odpowiedziPozycji << [](PozycjaNoty& p) {
        p.Tresc = "nie";
        return true;
    };
    EdycjaNot(model).actPokaz();
    EXPECT_TRUE(ui.edycjePozycji.last().podglad);
    EXPECT_EQ(lista(), QStringList({"5/45356:A poprawione", "7/45356:B"}));

    // No keeps the row; Yes deletes it and the list stays on its place.
    ui.odpowiedzi << kIdNie;
    EdycjaNot(model).actKasuj();
    EXPECT_EQ(ui.komunikaty.last().tekst, "Czy usunąć zaznaczoną pozycję ?");
    EXPECT_EQ(ui.komunikaty.last().flagi, 292);
    EXPECT_EQ(model.lista().liczba(), 2);
    ui.odpowiedzi << kIdTak;
    EdycjaNot(model).actKasuj();
    EXPECT_EQ(lista(), QStringList({"7/45356:B"}));
    // Index 0 is kept, and it now points at note 7, which moved up.
    EXPECT_EQ(model.biezacy(), 0);
}

TEST_F(EdycjaNotTest, OdmowaUsunieciaZostawiaDane)
{
    WykonajSql(dm, "create exception NIE_USUWAJ 'zablokowana'");
    // The trigger refuses by text, so a note with exactly this text cannot be deleted.
    WykonajSql(dm, "create trigger NOTA_NIE_USUWAJ for NOTA before delete as begin "
                   "if (OLD.TRESC = 'zablokowana') then exception NIE_USUWAJ; end");
    DodajNote(dm, firma, odbiorca, k5Marca2024, 5, 10000, 0, "zablokowana");
    start();
    ui.odpowiedzi << kIdTak;
    EdycjaNot(model).actKasuj();
    // The program's line, the database's reason below it.
    const QStringList linie = ui.teksty().last().split("\r\n");
    EXPECT_EQ(linie[0], "Ta pozycja noty nie może być usunięta !");
    EXPECT_TRUE(linie.last().contains("zablokowana")) << linie.join('|').toStdString();
    EXPECT_EQ(ui.komunikaty.last().flagi, 16);
    EXPECT_EQ(lista(), QStringList({"5/45356:zablokowana"}));
    // The window's transaction still works after the rollback.
    model.WczytajListeNot();
    EXPECT_EQ(model.lista().liczba(), 1);
}

TEST_F(EdycjaNotTest, NumerPodazaZaDataNowejNoty)
{
    // March ends at number 3 and April at 1, so the next numbers are 4 and 2.
    DodajNote(dm, firma, odbiorca, k5Marca2024, 3, 10000, 0);
    DodajNote(dm, firma, odbiorca, DzienBazy(QDate(2024, 4, 2)), 1, 10000, 0);
    // The last argument is false here, which numbers by year; the fixture's company passes true
    // and numbers by month.
    const int roczna = DodajFirme(dm, "Roczna", "NN/RRRR", false);
    const int odbRocznej = DodajOdbiorce(dm, roczna, "X");
    DodajNote(dm, roczna, odbRocznej, DzienBazy(QDate(2024, 1, 15)), 8, 10000, 0);
    start();

    // Monthly: each month its own sequence.
    ModelEdycjiNoty nowa(dm, model.AktualnaFirma, 1, false, PozycjaNoty{0, QDate(2024, 3, 5), 0, 0, 0, {}});
    EXPECT_TRUE(nowa.SzukajNumeru);
    EXPECT_EQ(nowa.numer(), 4);
    QList<int> zmiany;
    // Connected after the constructor has found number 4, so that first number is not among the
    // recorded changes.
    QObject::connect(&nowa, &ModelEdycjiNoty::numerZmieniony, [&](int n) { zmiany << n; });
    // A number typed by hand sends no signal, and the next change of date overrides it.
    nowa.ustawNumer(17);
    nowa.ustawDate(QDate(2024, 4, 30));
    nowa.ustawDate(QDate(2024, 5, 1));
    nowa.ustawDate(QDate(1899, 12, 30));
    // April gives 2, the empty month of May 1, and December 1899 again 1. The signal comes with
    // each new date, even when the number stays the same.
    EXPECT_EQ(zmiany, QList<int>({2, 1, 1}));
    EXPECT_EQ(nowa.wynik().Data, QDate(1899, 12, 30));

    // Yearly: continues across months, restarts in a new year.
    Firma r;
    DaneFirmy(dm, roczna, r);
    r.IDFIRMA = roczna;
    ModelEdycjiNoty wRoku(dm, r, 1, false, PozycjaNoty{0, QDate(2024, 11, 5), 0, 0, 0, {}});
    // The January note has number 8, so November of the same year continues with 9.
    EXPECT_EQ(wRoku.numer(), 9);
    wRoku.ustawDate(QDate(2025, 1, 1));
    EXPECT_EQ(wRoku.numer(), 1);

    // An existing position: the date never renumbers it.
    ModelEdycjiNoty zmiana(dm, model.AktualnaFirma, 1, false, PozycjaNoty{3, QDate(2024, 3, 5), odbiorca, 1, 0, {}});
    EXPECT_FALSE(zmiana.SzukajNumeru);
    EXPECT_TRUE(zmiana.fokusNaObciazylismy());
    zmiana.ustawDate(QDate(2024, 6, 1));
    EXPECT_EQ(zmiana.wynik().Numer, 3);
    EXPECT_EQ(zmiana.wynik().Data, QDate(2024, 6, 1));
}

TEST_F(EdycjaNotTest, RegulaOkOdbiorcaKwotyIListy)
{
    start();
    ModelEdycjiNoty m(dm, model.AktualnaFirma, 1, false, PozycjaNoty{0, QDate(2024, 3, 5), 0, 0, 0, {}});
    EXPECT_EQ(m.tytul(), " Edycja pozycji noty księgowej");
    EXPECT_FALSE(m.okWlaczony());
    EXPECT_EQ(m.nazwaOdbiorcy(), "");

    // Three answers, taken in order by the three calls below: a recipient, a cancelled choice, and
    // the recipient again.
    ui.odpowiedziOdbiorcy << odbiorca << 0 << odbiorca;
    m.listaOdbiorcow();
    EXPECT_EQ(ui.wyboryOdbiorcy.last(), qMakePair(firma, true));
    EXPECT_EQ(m.nazwaOdbiorcy(), "Odbiorca ");
    EXPECT_FALSE(m.okWlaczony()) << "0 and 0 keep OK off";
    m.ustawObciazylismy("-0,01");
    // OK needs a recipient and at least one amount other than zero; a negative grosz is enough.
    EXPECT_TRUE(m.okWlaczony());
    // Cancelling the chooser removes the recipient.
    m.listaOdbiorcow();
    EXPECT_EQ(m.IDKontrahent, 0);
    EXPECT_EQ(m.nazwaOdbiorcy(), "");
    EXPECT_FALSE(m.okWlaczony());
    m.listaOdbiorcow();
    EXPECT_TRUE(m.okWlaczony());

    // An amount that does not fit is refused with a message, not stored.
    m.ustawUznalismy("100 000 000 000 000");
    // The refused amount would be 10^18 ten-thousandths. OK goes off although the other amount is
    // still valid.
    EXPECT_FALSE(m.okWlaczony());
    EXPECT_TRUE(m.uwagaUznalismy().startsWith("Kwota jest za duża")) << m.uwagaUznalismy().toStdString();
    m.ustawUznalismy("999 999 999,99");
    EXPECT_TRUE(m.uwagaUznalismy().isEmpty());
    m.ustawObciazylismy("0");
    // The first amount is now zero, and the second alone keeps OK on.
    EXPECT_TRUE(m.okWlaczony());
    // Spaces between groups are accepted: 999 999 999,99 times 10000 is 9999999999900.
    EXPECT_EQ(m.wynik().Uznalismy, 9999999999900LL);

    // A third decimal refused by the field is said under it until the next change.
    m.odrzuconoObciazylismy();
    EXPECT_EQ(m.uwagaObciazylismy(), "Najwyżej dwa miejsca po przecinku (grosze).");
    // The refused keystroke changed no stored amount, so OK is not affected.
    EXPECT_TRUE(m.okWlaczony());
    m.ustawObciazylismy("0,5");
    EXPECT_TRUE(m.uwagaObciazylismy().isEmpty());
    EXPECT_EQ(m.wynik().Obciazylismy, 5000);

    // A text that is no date keeps the last date and holds OK back.
    m.ustawDate(QDate());
    EXPECT_FALSE(m.okWlaczony());
    EXPECT_FALSE(m.uwagaDaty().isEmpty());
    EXPECT_EQ(m.wynik().Data, QDate(2024, 3, 5));
    m.ustawDate(QDate(2024, 3, 6));
    EXPECT_TRUE(m.okWlaczony());
    EXPECT_TRUE(m.uwagaDaty().isEmpty());

    // The picklist replaces the whole text with its trimmed choice.
    m.ustawTresc("stara\ntreść");
    // The second answer is nothing but spaces; trimmed, it is empty, and the text chosen before
    // stays.
    ui.odpowiedziListy << "  Za usługi transportowe  " << "   ";
    m.listaOpisow();
    EXPECT_EQ(ui.listyWyboru.last(), QStringList({"Opisy", srodowisko().folderProgramu + "Opisy.txt", "600", "400"}));
    EXPECT_EQ(m.tresc(), "Za usługi transportowe");
    m.listaOpisow();
    EXPECT_EQ(m.tresc(), "Za usługi transportowe");
    EXPECT_TRUE(m.uwagaTresci().isEmpty());
    m.ustawTresc(QString(250, u'x'));
    // Of 250 characters the first 200 are kept, and the message says that the limit was reached.
    EXPECT_EQ(m.tresc().size(), 200);
    EXPECT_EQ(m.uwagaTresci(), "Treść noty: osiągnięto limit 200 znaków.");
    m.ustawTresc("  raz\ndwa  ");
    // The result has its ends trimmed and a lone LF turned into CR LF.
    EXPECT_EQ(m.wynik().Tresc, "raz\r\ndwa");

    // Typing in the recipient field gives this message, as the recipient is set through the
    // chooser.
    m.klawiszWPoluOdbiorcy();
    EXPECT_EQ(ui.teksty().last(), "Dane w tym polu można wprowadzić tylko z pomocą przycisku LISTA.");

    ModelEdycjiNoty podglad(dm, model.AktualnaFirma, 1, true, PozycjaNoty{3, QDate(2024, 3, 5), odbiorca, 1, 0, {}});
    EXPECT_EQ(podglad.tytul(), " Podgląd pozycji noty księgowej");
    EXPECT_FALSE(podglad.fokusNaObciazylismy());
    // In mode 2 the number, date and recipient belong to the existing note, so they cannot be
    // changed and the focus goes straight to the amount.
    ModelEdycjiNoty kolejna(dm, model.AktualnaFirma, 2, false, PozycjaNoty{3, QDate(2024, 3, 5), odbiorca, 0, 0, {}});
    EXPECT_TRUE(kolejna.numerIDataTylkoDoOdczytu());
    EXPECT_FALSE(kolejna.listaOdbiorcowWidoczna());
    EXPECT_TRUE(kolejna.fokusNaObciazylismy());
}

TEST_F(EdycjaNotTest, KwotyZostajaDokladne)
{
    start();
    for (const char* tekst : {"0,1", "0.2", "999 999 999,99"}) {
        // The scripted answer runs the dialog's model on the offered position, so the amount goes
        // from typed text to the database as in the program. The text pointer is copied, while the
        // objects of the test are reached by reference.
        ui.odpowiedziPozycji << [&, tekst](PozycjaNoty& p) {
            ModelEdycjiNoty m(dm, model.AktualnaFirma, 1, false, p);
            m.ustawObciazylismy(QString::fromUtf8(tekst));
            ui.odpowiedziOdbiorcy << odbiorca;
            m.listaOdbiorcow();
            p = m.wynik();
            // The answer is the model's own OK state, so an entry the model refuses would not be
            // stored and the count below would fail.
            return m.okWlaczony();
        };
        // An empty list asks nothing, so the choice of a new note is queued from the second round
        // on.
        if (model.lista().liczba() > 0)
            ui.odpowiedziWyboru << 1;
        EdycjaNot(model).actDodaj();
    }
    ASSERT_EQ(model.lista().liczba(), 3);
    EXPECT_EQ(model.lista().wiersz(2).OBCIAZYLISMY, 9999999999900LL);
    // The three notes are numbered 1 to 3, so this leaves out the large amount and adds 1000 and
    // 2000.
    FbZapytanie q(dm.IBTransaction1, "select sum(OBCIAZYLISMY) from NOTA where NUMER < 3");
    q.otworz();
    ASSERT_TRUE(q.nastepny());
    EXPECT_EQ(q.kwota(0), 3000) << "0.1 + 0.2 is 0.30 exactly";
    q.zamknij();
    dm.IBTransaction1.zatwierdz();
}
