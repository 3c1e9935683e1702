/*
 * Checks what happens when a company or recipient cannot simply be saved: another workstation
 * changed or deleted the row, the database refuses the values, or a change of numbering needs an
 * answer first. The conflict tests replace the dialogs with callbacks that are called again after
 * each refusal. The others open the real dialogs and run a script inside their modal loop. Results
 * are read from the recorded messages, the lists and the database itself. A script or an answer
 * has to be set up before the call that opens the dialog, because that call returns only when the
 * dialog has closed.
 */
#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "app/Komunikaty.h"
#include "data/DM.h"
#include "parties/EditFirma_Vok.h"
#include "parties/EditKontrahent_Vok.h"
#include "parties/ModelOknaFirm.h"
#include "parties/ModelOknaOdbiorcow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The scripted seam with the real company and recipient dialogs; their
// messages are recorded, not shown, so the dialog under them can be
// looked at.
class ZOknamiStron : public FalszywyUzytkownik {
public:
    // Notes the record as it was offered before the real dialog gets it, since the dialog works on
    // the same object. The save function is passed on unchanged, so a refused save can keep the
    // dialog open.
    bool EdytujFirme(RekordFirmy& dane, bool podglad, const ZapisDialogu<RekordFirmy>& zapisz) override
    {
        edycjeFirmy << qMakePair(dane, podglad);
        return TfrmEditFirma::EdytujFirme(dane, podglad, zapisz);
    }
    bool EdytujOdbiorce(RekordOdbiorcy& dane, bool ukryjAktywny, bool podglad,
                        const ZapisDialogu<RekordOdbiorcy>& zapisz) override
    {
        edycjeOdbiorcy << EdycjaOdbiorcy{dane, ukryjAktywny, podglad};
        return TfrmEditKontrahent::EdytujOdbiorce(dane, ukryjAktywny, podglad, zapisz);
    }
};

// Runs the script on the dialog once it is open; a dialog the script left
// open is closed as a failure, so the test never hangs.
template <class Okno>
void wDialogu(const std::function<void(Okno*)>& skrypt)
{
    // The timer only queues the script; it runs when the dialog opened later starts its own event
    // loop. By then wDialogu has returned, hence the copy of skrypt. The locals a script captures
    // by reference must still be alive, so the dialog has to be opened in the same scope. If no
    // dialog of the expected type is active, the cast gives null and the test fails.
    QTimer::singleShot(0, [skrypt] {
        auto* okno = qobject_cast<Okno*>(QApplication::activeModalWidget());
        if (!okno) {
            ADD_FAILURE() << "no dialog open";
            return;
        }
        skrypt(okno);
        // A failed ASSERT inside the script leaves only the script, not the test, and can do so
        // before the dialog was closed. Rejecting it here ends the modal loop.
        if (okno->isVisible()) {
            ADD_FAILURE() << "the script left the dialog open";
            okno->reject();
        }
    });
}

// Replaces the whole text of the field by typing, so the field's own handling of input takes part.
// Each character is carried as the text of a key event, not as a key code, so Polish letters such
// as ł get through.
void wpisz(QLineEdit* pole, const QString& tekst)
{
    pole->setFocus();
    pole->selectAll();
    for (QChar z : tekst)
        QTest::sendKeyEvent(QTest::Click, pole, Qt::Key_unknown, QString(z), Qt::NoModifier);
}

// Returns the first column of every row, trimmed. To check several columns, callers join them in
// SQL with '|'; joining with a null gives null for the whole row, so an expected "Nowa||N" also
// says that the middle value is empty text. The query is closed before the shared transaction is
// committed.
QStringList wierszeBazy(TDataModule1& dm, const QString& sql)
{
    QStringList w;
    FbZapytanie q(dm.IBTransaction1, sql);
    q.otworz();
    while (q.nastepny())
        w << q.tekstPrzyciety(0);
    q.zamknij();
    dm.IBTransaction1.zatwierdz();
    return w;
}

class ZapisStron : public ::testing::Test {
protected:
    // These two values are reached through functions and written in place, so they outlast a
    // single test. Clearing them keeps the recipient or phrase left by one test from affecting the
    // list in the next.
    void SetUp() override
    {
        OstatniOdbiorca() = 0;
        FrazaOdbiorcy().clear();
    }
    BazaTestowa baza;
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    FalszywyUzytkownik ui;
};

}  // namespace

// The lists were read before another workstation changed their rows: a
// change made here is refused once, naming what the other changed, and
// goes through when OK is pressed again; the delete goes through.
TEST_F(ZapisStron, ZapisPoZmianieZInnegoStanowiska)
{
    const int f = DodajFirme(dm, "Firma");
    DodajFirme(dm, "Druga firma");
    const int k = DodajOdbiorce(dm, f, "Odbiorca");
    const int usuwany = DodajOdbiorce(dm, f, "Usuwany");
    ModelOknaFirm firmy(dm);
    firmy.Otworz();
    ModelOknaOdbiorcow odbiorcy(dm, f, false);
    odbiorcy.Otworz();

    // The second data module works on the same database file and plays the other workstation. It
    // writes after both lists were opened, so their rows still hold the old, empty phone numbers.
    TDataModule1 drugie(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    WykonajSql(drugie, QStringLiteral("update FIRMA set TELEFON='111' where IDFIRMA=%1").arg(f));
    WykonajSql(drugie, QStringLiteral("update KONTRAHENT set TELEFON='222' where IDKONTRAHENT in (%1, %2)")
                           .arg(k)
                           .arg(usuwany));

    // Another field is changed here than the one changed outside. The save is refused all the
    // same: the whole row is compared, not just the edited field. After the refusal the same
    // callback runs again and its true is the second OK.
    ui.edycjaFirmy = [](RekordFirmy& r, bool) {
        r.NAZWA2 = "po zmianie";
        return true;
    };
    // The rows come in order of name, so "Druga firma" is row 0 and "Firma" row 1; the next line
    // makes sure of it before anything is edited.
    firmy.ustawBiezacy(1);
    ASSERT_EQ(firmy.wiersz(1).IDFIRMA, f);
    Bezpiecznie([&] { firmy.Popraw(); });
    ui.edycjaOdbiorcy = [](RekordOdbiorcy& r, bool, bool) {
        r.NAZWA2 = "też po zmianie";
        return true;
    };
    Bezpiecznie([&] { odbiorcy.Popraw(); });
    // The answer Yes has to be waiting before Kasuj asks its question. The recipient being deleted
    // was changed outside too, yet no conflict is reported for it.
    ui.odpowiedzi << kIdTak;
    odbiorcy.ustawBiezacy(1);
    Bezpiecznie([&] { odbiorcy.Kasuj(); });

    const QString dalej = "\r\nZmian nie zapisano. Proszę sprawdzić wpisane wartości: ponowne OK zapisze je w miejsce "
                          "tamtych zmian.";
    EXPECT_EQ(ui.teksty(),
              QStringList({"Dane tej firmy zmieniono w międzyczasie na innym stanowisku:\r\n"
                           "  Telefon (kontakt): 111 (było (puste))" + dalej,
                           "Dane tego odbiorcy zmieniono w międzyczasie na innym stanowisku:\r\n"
                           "  Telefon (kontakt): 222 (było (puste))" + dalej,
                           "Czy usunąć zaznaczonego odbiorcę ?"}));
    // One refusal for the company and one for the recipient; the delete adds none.
    EXPECT_EQ(ui.nieudaneZapisy, 2);
    EXPECT_EQ(firmy.wiersz(1).dane.NAZWA2, "po zmianie");
    ASSERT_EQ(odbiorcy.liczba(), 1);
    EXPECT_EQ(odbiorcy.wiersz(0).dane.NAZWA2, "też po zmianie");
}

// Two workstations through the server edit one company and one recipient.
// The second saves while the first's dialog stands open; the first's save
// is refused, naming the other's change, instead of writing its old values
// back; OK again overwrites knowingly. A row deleted meanwhile is said so.
TEST(ZapisStronSerwer, ZmianaZInnegoStanowiskaOdmowionaINazwana)
{
    if (!BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    // This test does not use the ZapisStron fixture, so it has to clear the remembered recipient
    // and phrase itself.
    OstatniOdbiorca() = 0;
    FrazaOdbiorcy().clear();
    FalszywyUzytkownik ui;
    BazaTestowa baza;
    TDataModule1 dm1(baza.przezSerwer(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    TDataModule1 dm2(baza.przezSerwer(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    const int f = DodajFirme(dm1, "Firma", "NN", false);
    DodajOdbiorce(dm1, f, "Odbiorca");
    ModelOknaFirm firmy1(dm1), firmy2(dm2);
    firmy1.Otworz();
    firmy2.Otworz();
    // Both windows share one callback, and this counter tells their calls apart. It goes up before
    // the switch, so the nested call made inside case 1 lands in case 2.
    int wywolanie = 0;
    ui.edycjaFirmy = [&](RekordFirmy& r, bool) {
        switch (++wywolanie) {
        case 1:  // the first's OK; the second saves just before it
            // The second window opens, saves and closes while the first one's dialog is still
            // waiting for its answer. Only then does case 1 return true, and the first save meets
            // a row that has changed since it was read.
            Bezpiecznie([&] { firmy2.Popraw(); });
            r.ULICA = "Nowa";
            return true;
        case 2:  // the second's dialog
            r.NIP = "123";
            r.NrMiesieczna = true;
            r.SYSTEMNUMERACJI = "NN/MM/RRRR";
            return true;
        default:  // the first's OK again, with what was typed
            // After the refusal the record comes back with the street typed before and with the
            // old, empty NIP: the other's values are reported in the message but not put into the
            // dialog.
            EXPECT_EQ(r.ULICA, "Nowa");
            EXPECT_EQ(r.NIP, "");
            return true;
        }
    };
    Bezpiecznie([&] { firmy1.Popraw(); });
    const QString dalej = "\r\nZmian nie zapisano. Proszę sprawdzić wpisane wartości: ponowne OK zapisze je w miejsce "
                          "tamtych zmian.";
    EXPECT_EQ(ui.teksty(), QStringList({"Dane tej firmy zmieniono w międzyczasie na innym stanowisku:\r\n"
                                        "  NIP: 123 (było (puste))\r\n"
                                        "  System numeracji: miesięczny (było roczny)\r\n"
                                        "  Szablon numeracji: NN/MM/RRRR (było NN)" + dalej}));
    EXPECT_EQ(wywolanie, 3);
    // The second OK writes the whole record, so the NIP 123 and the monthly series saved by the
    // other window are replaced by an empty value and N.
    EXPECT_EQ(wierszeBazy(dm1, "select trim(ULICA) || '|' || trim(NIP) || '|' || NRMIESIECZNA from FIRMA"),
              QStringList({"Nowa||N"}));

    // Emptied so that the next comparison covers the recipient's messages alone.
    ui.komunikaty.clear();
    ModelOknaOdbiorcow odbiorcy1(dm1, f, false), odbiorcy2(dm2, f, false);
    odbiorcy1.Otworz();
    odbiorcy2.Otworz();
    wywolanie = 0;
    // The same sequence for a recipient: call 1 is the first window, call 2 the second one nested
    // in it, call 3 the repeated OK. The recipient ends up active again, as the first window still
    // held that value.
    ui.edycjaOdbiorcy = [&](RekordOdbiorcy& r, bool, bool) {
        switch (++wywolanie) {
        case 1:
            Bezpiecznie([&] { odbiorcy2.Popraw(); });
            r.TELEFON = "600";
            return true;
        case 2:
            r.Aktywny = false;
            return true;
        case 3:
            return true;
        default:  // after the other deleted it: Anuluj
            return false;
        }
    };
    Bezpiecznie([&] { odbiorcy1.Popraw(); });
    EXPECT_EQ(ui.teksty(), QStringList({"Dane tego odbiorcy zmieniono w międzyczasie na innym stanowisku:\r\n"
                                        "  Aktywny: nie (było tak)" + dalej}));
    EXPECT_EQ(wierszeBazy(dm1, "select trim(TELEFON) || '|' || AKTYWNY from KONTRAHENT"), QStringList({"600|Y"}));

    ui.komunikaty.clear();
    // Starting from 2, the next opening is call 3, which answers OK on a row already deleted. The
    // dialog then comes back as call 4, where the default branch cancels; answering OK there would
    // repeat the save.
    wywolanie = 2;
    WykonajSql(dm2, "delete from KONTRAHENT");
    Bezpiecznie([&] { odbiorcy1.Popraw(); });
    EXPECT_EQ(ui.teksty(), QStringList({"Tego odbiorcy już nie ma: usunięto go na innym stanowisku. Zmian nie zapisano."}));
}

// The database refuses the values: the company and the recipient dialogs
// stay open with everything typed and the message over them.
TEST_F(ZapisStron, NieudanyZapisZostawiaDialogZWpisanymi)
{
    ZOknamiStron okna;
    // The exception has to exist before the triggers that raise it. The company trigger guards
    // inserts and the recipient one updates, matching the Dodaj and Popraw used below. Both look
    // only at the start of the name, so correcting the name is enough for the second attempt.
    WykonajSql(dm, "create exception ODMOWA 'odmowa zapisu'");
    WykonajSql(dm, "create trigger FIRMA_ODMOWA for FIRMA before insert as begin "
                   "if (NEW.NAZWA1 starting with 'Zła') then exception ODMOWA; end");
    WykonajSql(dm, "create trigger KONTRAHENT_ODMOWA for KONTRAHENT before update as begin "
                   "if (NEW.NAZWA1 starting with 'Zły') then exception ODMOWA; end");
    ModelOknaFirm firmy(dm);
    firmy.Otworz();
    // Return in a field works as OK. The first attempt is refused by the trigger, and the dialog
    // must still be visible with the typed values; the second, with a corrected name, closes it.
    // Messages are read from okna, which serves the dialogs in this test.
    wDialogu<TfrmEditFirma>([&](TfrmEditFirma* okno) {
        wpisz(okno->edtNazwa1, "Zła firma");
        wpisz(okno->edtUlica, "Długa");
        wpisz(okno->edtSystemNumeracji, "nn/rrrr");
        QTest::keyClick(okno->edtUlica, Qt::Key_Return);
        ASSERT_TRUE(okno->isVisible());
        ASSERT_EQ(okna.komunikaty.size(), 1);
        EXPECT_TRUE(okna.teksty()[0].contains("odmowa zapisu")) << okna.teksty()[0].toStdString();
        EXPECT_EQ(okno->edtNazwa1->text(), "Zła firma");
        EXPECT_EQ(okno->edtUlica->text(), "Długa");
        // The template was typed in small letters as nn/rrrr; the field shows it in capitals, and
        // it is stored that way.
        EXPECT_EQ(okno->edtSystemNumeracji->text(), "NN/RRRR");
        wpisz(okno->edtNazwa1, "Dobra firma");
        QTest::keyClick(okno->edtNazwa1, Qt::Key_Return);
        EXPECT_FALSE(okno->isVisible());
    });
    firmy.Dodaj();
    EXPECT_EQ(wierszeBazy(dm, "select trim(NAZWA1) || '|' || trim(ULICA) || '|' || trim(SYSTEMNUMERACJI) from FIRMA"),
              QStringList({"Dobra firma|Długa|NN/RRRR"}));
    ASSERT_EQ(firmy.liczba(), 1);

    const int f = firmy.wiersz(0).IDFIRMA;
    DodajOdbiorce(dm, f, "Odbiorca");
    ModelOknaOdbiorcow odbiorcy(dm, f, false);
    odbiorcy.Otworz();
    wDialogu<TfrmEditKontrahent>([&](TfrmEditKontrahent* okno) {
        wpisz(okno->edtNazwa1, "Zły odbiorca");
        wpisz(okno->edtTelefon, "600 100 200");
        QTest::keyClick(okno->edtTelefon, Qt::Key_Return);
        ASSERT_TRUE(okno->isVisible());
        // The count goes on from the company part: one message from there and one from this
        // refusal.
        ASSERT_EQ(okna.komunikaty.size(), 2);
        EXPECT_EQ(okno->edtNazwa1->text(), "Zły odbiorca");
        EXPECT_EQ(okno->edtTelefon->text(), "600 100 200");
        wpisz(okno->edtNazwa1, "Dobry odbiorca");
        QTest::keyClick(okno->edtNazwa1, Qt::Key_Return);
        EXPECT_FALSE(okno->isVisible());
    });
    odbiorcy.Popraw();
    EXPECT_EQ(wierszeBazy(dm, "select trim(NAZWA1) || '|' || trim(TELEFON) from KONTRAHENT"),
              QStringList({"Dobry odbiorca|600 100 200"}));
}

// A new template or series of a company with notes is asked about first;
// No keeps the dialog open. Without notes nothing is asked.
TEST_F(ZapisStron, ZmianaNumeracjiFirmyZNotamiPyta)
{
    ZOknamiStron okna;
    const int f = DodajFirme(dm, "Z notami", "NN/MM/RRRR", true);
    // This single note makes the difference: the first company gets the question about numbering,
    // the other one, without notes, does not.
    DodajNote(dm, f, DodajOdbiorce(dm, f, "K"), 45356, 1, 10000, 0);
    DodajFirme(dm, "Zupełnie bez not", "NN", false);
    ModelOknaFirm firmy(dm);
    firmy.Otworz();
    // The steps below reach the companies by row number, so the order of the list is checked
    // first.
    ASSERT_EQ(firmy.wiersz(0).IDFIRMA, f);

    wDialogu<TfrmEditFirma>([&](TfrmEditFirma* okno) {
        wpisz(okno->edtSystemNumeracji, "nnn/mm/rrrr");
        // No answer was queued, so the question gets its default, No, and the save is given up.
        // Escape then closes the dialog, and the stored template stays as it was.
        QTest::keyClick(okno->edtSystemNumeracji, Qt::Key_Return);
        ASSERT_TRUE(okno->isVisible()) << "No is the default answer";
        EXPECT_EQ(okna.teksty(), QStringList({ModelOknaFirm::PytanieOZmianeNumeracji()}));
        EXPECT_EQ(okna.komunikaty[0].flagi, kFlagiPytanieNie);
        EXPECT_EQ(okno->edtSystemNumeracji->text(), "NNN/MM/RRRR");
        QTest::keyClick(okno->edtSystemNumeracji, Qt::Key_Escape);
    });
    firmy.Popraw();
    EXPECT_EQ(firmy.wiersz(0).dane.SYSTEMNUMERACJI, "NN/MM/RRRR");

    // The series alone, answered Yes.
    okna.odpowiedzi << kIdTak;
    wDialogu<TfrmEditFirma>([&](TfrmEditFirma* okno) {
        // The company was created with the monthly series. Switching to the yearly one while the
        // template stays the same is already enough to bring up the question.
        okno->rbRoczna->setFocus();
        QTest::keyClick(okno->rbRoczna, Qt::Key_Space);
        ASSERT_TRUE(okno->rbRoczna->isChecked());
        QTest::keyClick(okno->edtNazwa1, Qt::Key_Return);
        EXPECT_FALSE(okno->isVisible());
    });
    firmy.Popraw();
    // Two questions in all: the one answered No and this one answered Yes. The count stays at 2
    // after the last part, which proves that the company without notes was not asked about.
    EXPECT_EQ(okna.teksty().size(), 2);
    EXPECT_FALSE(firmy.wiersz(0).dane.NrMiesieczna);

    // A company without notes changes its numbering without a question.
    firmy.ustawBiezacy(1);
    wDialogu<TfrmEditFirma>([&](TfrmEditFirma* okno) {
        wpisz(okno->edtSystemNumeracji, "rrrr-nnnn");
        QTest::keyClick(okno->edtSystemNumeracji, Qt::Key_Return);
        EXPECT_FALSE(okno->isVisible());
    });
    firmy.Popraw();
    EXPECT_EQ(okna.teksty().size(), 2);
    EXPECT_EQ(firmy.wiersz(1).dane.SYSTEMNUMERACJI, "RRRR-NNNN");
}
