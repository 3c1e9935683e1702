/*
 * Drives the company, recipient and main windows and the two edit dialogs with simulated keys and
 * clicks, then checks what the widgets show. GoogleTest builds a new fixture for each test, so
 * each one starts with its own test database, data module and fake user. The fake user is handed
 * to no window, yet it records the questions and edit requests they raise and replies from values
 * the test has set. A reply therefore has to be set before the key, click or constructor that
 * needs it, and the recorded lists are read afterwards. The last chosen recipient and the search
 * phrase live outside the fixture and are reset by hand.
 */
#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "app/Komunikaty.h"
#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "program/Main.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/SqlListyNot.h"
#include "parties/EditFirma_Vok.h"
#include "parties/EditKontrahent_Vok.h"
#include "parties/Firma_Vok.h"
#include "parties/Kontrahent_Vok.h"
#include "parties/ModelEdycjiFirmy.h"
#include "parties/ModelEdycjiOdbiorcy.h"
#include "parties/ModelOknaFirm.h"
#include "parties/ModelOknaOdbiorcow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

class OknaStron : public ::testing::Test {
protected:
    // The members are already constructed when this runs, so the temporary directory has a path to
    // hand over. The last recipient and the search phrase outlive a window and a test; without the
    // reset, an earlier test could decide which row a recipient window starts on.
    void SetUp() override
    {
        Srodowisko s;
        s.folderRoboczy = roboczy.path();
        UstawSrodowisko(s);
        OstatniOdbiorca() = 0;
        FrazaOdbiorcy().clear();
    }
    QTemporaryDir roboczy;
    BazaTestowa baza;
    // Built from the file of baza, so baza has to stay declared above it. Members are destroyed in
    // reverse order, which means the data module goes before the database it uses.
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    FalszywyUzytkownik ui;
};

// Every input control and button carries a name for the accessibility bus.
void nazwaneKontrolki(QWidget* okno)
{
    // findChildren searches the whole widget tree, so controls nested in panels are covered too.
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        // The grid's own corner button has no name of ours and no role.
        if (w->objectName().isEmpty())
            continue;
        // QAbstractButton takes in push buttons, tool buttons, radio buttons and check boxes. The
        // check does not abort, so one run reports all unnamed controls of a window by their
        // object names.
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QTableView*>(w)) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
    }
}

}  // namespace

TEST_F(OknaStron, OknoFirmKlawisze)
{
    // The rows have to exist before the window opens, as nothing below asks it to reload. In list
    // order they are Alfa 0, Beta 1 and Bez 2, and the row numbers below rely on that.
    for (const char* n : {"Alfa", "Beta", "Bez"})
        DodajFirme(dm, n);
    TfrmFirma okno(dm);
    okno.show();
    // Aborts the test when the window never appears, because the focus and visibility checks that
    // follow would mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    nazwaneKontrolki(&okno);
    QTableView* siatka = okno.siatka();
    siatka->setFocus();
    EXPECT_EQ(okno.windowTitle(), "Firmy");
    EXPECT_EQ(siatka->currentIndex().row(), 0);
    EXPECT_TRUE(okno.findChild<QToolButton*>("bbtnWybierz")->font().bold());

    // Each letter extends one search text: "b" and "be" stop at Beta in row 1, and "bez" moves on
    // to row 2. The E is sent with Shift, yet the title shows the text in lower case. Backspace
    // searches again with "be" and returns to the first match, row 1.
    QTest::keyClick(siatka, Qt::Key_B);
    QTest::keyClick(siatka, Qt::Key_E, Qt::ShiftModifier);
    QTest::keyClick(siatka, Qt::Key_Z);
    EXPECT_EQ(okno.windowTitle(), "Firmy - bez");
    EXPECT_EQ(siatka->currentIndex().row(), 2);
    QTest::keyClick(siatka, Qt::Key_Backspace);
    EXPECT_EQ(okno.windowTitle(), "Firmy - be");
    EXPECT_EQ(siatka->currentIndex().row(), 1);

    QTest::keyClick(siatka, Qt::Key_Insert);
    // A size check that aborts comes before each indexed access, since reading past the end of the
    // list would crash the run instead of failing one test.
    ASSERT_EQ(ui.edycjeFirmy.size(), 1);
    // The second member of the pair is the view flag, false when the company is opened for
    // editing.
    EXPECT_FALSE(ui.edycjeFirmy[0].second);
    QTest::keyClick(siatka, Qt::Key_F5);
    ASSERT_EQ(ui.edycjeFirmy.size(), 2);
    EXPECT_EQ(ui.edycjeFirmy[1].first.NAZWA1, "Beta");
    // With No as the answer Beta stays, so Down below goes from row 1 to row 2 and Enter picks
    // that row.
    ui.odpowiedzi = {kIdNie};
    QTest::keyClick(siatka, Qt::Key_Delete);
    EXPECT_EQ(ui.teksty(), QStringList({"Czy usunąć zaznaczoną firmę ?"}));

    // Arrow keys still move; Enter chooses the current company.
    QTest::keyClick(siatka, Qt::Key_Down);
    QTest::keyClick(siatka, Qt::Key_Return);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    EXPECT_EQ(okno.model().Wynik, okno.model().wiersz(2).IDFIRMA);
}

TEST_F(OknaStron, OknoFirmEscIPustaLista)
{
    TfrmFirma okno(dm);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_TRUE(okno.actDodaj->isEnabled());
    // The || chain is false only if all four actions are off. They need a current row; adding does
    // not.
    EXPECT_FALSE(okno.actPopraw->isEnabled() || okno.actKasuj->isEnabled() || okno.actPokaz->isEnabled() ||
                 okno.actWybierz->isEnabled());
    // Enter on an empty list does nothing; Esc closes without a choice.
    QTest::keyClick(okno.siatka(), Qt::Key_Enter);
    EXPECT_TRUE(okno.isVisible());
    QTest::keyClick(okno.siatka(), Qt::Key_Escape);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(okno.result(), QDialog::Rejected);
}

TEST_F(OknaStron, OknoOdbiorcowZarzadzanieIWybor)
{
    // Only the identifier of Beta is kept, because the second block compares the chosen result
    // with it.
    const int f = DodajFirme(dm, "Firma");
    DodajOdbiorce(dm, f, "Alfa");
    const int beta = DodajOdbiorce(dm, f, "Beta");
    {
        // The third argument selects the mode: false manages the list, true lets the user choose
        // from it. Each window sits in its own block, so the first is destroyed before the second
        // is built.
        TfrmKontrahent okno(dm, f, false);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        nazwaneKontrolki(&okno);
        EXPECT_FALSE(okno.findChild<QToolButton*>("bbtnWybierz")->isVisible());
        QTableView* siatka = okno.siatka();
        siatka->setFocus();
        QTest::keyClick(siatka, Qt::Key_B);
        EXPECT_EQ(okno.windowTitle(), "Odbiorcy - b");
        // Management mode: Enter chooses nothing; Esc does not close.
        QTest::keyClick(siatka, Qt::Key_Return);
        QTest::keyClick(siatka, Qt::Key_Escape);
        // One check covers both keys above: had either Return or Escape closed the window, it
        // would be hidden by now.
        EXPECT_TRUE(okno.isVisible());
        QTest::keyClick(siatka, Qt::Key_Insert);
        ASSERT_EQ(ui.edycjeOdbiorcy.size(), 1);
        // In management mode the edit request leaves the active flag visible, so a recipient can
        // be deactivated here.
        EXPECT_FALSE(ui.edycjeOdbiorcy[0].ukryjAktywny);
        QTest::keyClick(siatka, Qt::Key_F5);
        ASSERT_EQ(ui.edycjeOdbiorcy.size(), 2);
        // The typed "b" had moved the cursor to Beta, and the add that was not accepted left it
        // there.
        EXPECT_EQ(ui.edycjeOdbiorcy[1].dane.NAZWA1, "Beta");
        ui.odpowiedzi = {kIdNie};
        QTest::keyClick(siatka, Qt::Key_Delete);
        EXPECT_EQ(ui.teksty(), QStringList({"Czy usunąć zaznaczonego odbiorcę ?"}));
        // Escape is ignored in this mode, so the exit action is used to close the window.
        okno.actWyjscie->trigger();
        EXPECT_FALSE(okno.isVisible());
    }
    {
        TfrmKontrahent okno(dm, f, true);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        EXPECT_TRUE(okno.findChild<QToolButton*>("bbtnWybierz")->isVisible());
        QTest::keyClick(okno.siatka(), Qt::Key_B);
        // Qt reports the keypad key as Key_Enter and the main one as Key_Return. The block above
        // sends Return and this one Enter, so a handler has to deal with both codes.
        QTest::keyClick(okno.siatka(), Qt::Key_Enter);
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(okno.model().Wynik, beta);
    }
}

TEST_F(OknaStron, OknoOdbiorcowBezFirmyNieDodaje)
{
    // Opened with no company selected (the note filter can do so): nothing
    // to list, and a recipient added would belong to no company.
    for (const bool wybor : {false, true}) {
        // Zero stands for no company. Both modes are tried, since adding has to be blocked in
        // either.
        TfrmKontrahent okno(dm, 0, wybor);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        EXPECT_FALSE(okno.actDodaj->isEnabled());
        EXPECT_FALSE(okno.findChild<QToolButton*>("bbtnDodaj")->isEnabled());
        okno.siatka()->setFocus();
        // The key is tried as well as the button, because a shortcut could reach the add command
        // by another path. The recorded lists are shared by both passes of the loop, so they have
        // to stay empty throughout.
        QTest::keyClick(okno.siatka(), Qt::Key_Insert);
        EXPECT_TRUE(ui.edycjeOdbiorcy.isEmpty());
        EXPECT_TRUE(ui.komunikaty.isEmpty());
        okno.actWyjscie->trigger();
    }
    // The counterpart with a real company: the same key now does raise an edit request. This shows
    // that the empty lists above come from the missing company and not from a key that never
    // arrived.
    TfrmKontrahent zFirma(dm, DodajFirme(dm, "Firma"), false);
    zFirma.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&zFirma));
    EXPECT_TRUE(zFirma.actDodaj->isEnabled());
    zFirma.siatka()->setFocus();
    QTest::keyClick(zFirma.siatka(), Qt::Key_Insert);
    EXPECT_EQ(ui.edycjeOdbiorcy.size(), 1);
    zFirma.actWyjscie->trigger();
}

TEST_F(OknaStron, DialogFirmyPodgladIPytaniePrzedPokazaniem)
{
    RekordFirmy r;
    r.NAZWA1 = "Żuk";
    r.NrMiesieczna = true;
    // The check digit is wrong on purpose. With the weights 6, 5, 7, 2, 3, 4, 5, 6, 7 the first
    // nine digits give 30+10+42+0+0+0+5+12+28 = 127, and 127 mod 11 is 6, while the number ends in
    // 7.
    r.NIP = "5260001247";
    ModelEdycjiFirmy model(r, true);
    // Has to be set before the dialog is constructed, because the constructor already asks. The
    // record is set to monthly numbering but given no template; after the Yes the field shows
    // NN/MM/RRRR.
    ui.odpowiedzi = {kIdTak};
    TfrmEditFirma okno(model);
    // Asked while the dialog is built, before it shows.
    ASSERT_EQ(ui.komunikaty.size(), 1);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    nazwaneKontrolki(&okno);
    EXPECT_EQ(okno.windowTitle(), " Podgląd danych firmy");
    EXPECT_EQ(okno.edtSystemNumeracji->text(), "NN/MM/RRRR");
    EXPECT_TRUE(okno.rbMiesieczna->isChecked());
    // View mode turns the inputs off but keeps Cancel usable, and the remark on the tax number is
    // still shown.
    EXPECT_FALSE(okno.edtNazwa1->isEnabled());
    EXPECT_FALSE(okno.rbRoczna->isEnabled());
    EXPECT_TRUE(okno.bbtnAnuluj->isEnabled());
    EXPECT_EQ(okno.lblUwagaNip->text(), "Błędna cyfra kontrolna NIP");
}

TEST_F(OknaStron, DialogFirmyPisanie)
{
    // The dialog works on a model owned by the test, which is why the entered data can be read
    // from model.dane after the dialog has been accepted.
    ModelEdycjiFirmy model(RekordFirmy{}, false);
    TfrmEditFirma okno(model);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_EQ(okno.windowTitle(), " Edycja firmy - szczegóły");
    EXPECT_TRUE(okno.rbRoczna->isChecked());
    EXPECT_EQ(okno.edtSystemNumeracji->text(), "NN");
    EXPECT_FALSE(okno.bbtnOK->isEnabled());
    // Three characters are typed, but the leading space does not count, so the name has length 2
    // and OK stays off. The next two keys make it "Abc" with a space on each side: length 3, and
    // OK comes on.
    QTest::keyClicks(okno.edtNazwa1, " Ab");
    EXPECT_FALSE(okno.bbtnOK->isEnabled());
    QTest::keyClicks(okno.edtNazwa1, "c ");
    EXPECT_TRUE(okno.bbtnOK->isEnabled());
    // The limit stops typing at the column's width.
    QTest::keyClicks(okno.edtUlica, QString(45, u'x'));
    // keyClicks goes through the same path as real typing, so the field's limit applies: of the 45
    // characters only the first kUlica remain.
    EXPECT_EQ(okno.edtUlica->text().size(), ModelEdycjiFirmy::kUlica);
    okno.edtSystemNumeracji->clear();
    // Typed in lower case and expected in upper case: the field converts letters as they arrive.
    QTest::keyClicks(okno.edtSystemNumeracji, "nn/rr");
    EXPECT_EQ(okno.edtSystemNumeracji->text(), "NN/RR");
    ui.odpowiedzi = {kIdNie};
    // Switching to monthly numbering raises a question about the template. No keeps the typed
    // NN/RR, but the switch itself still takes effect, as model.dane.NrMiesieczna shows at the
    // end.
    okno.rbMiesieczna->click();
    EXPECT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(okno.edtSystemNumeracji->text(), "NN/RR");
    // Dashes are accepted and left out of the check. The last digit 7 brings up the remark;
    // replacing it with 6, the correct check digit, clears it.
    QTest::keyClicks(okno.edtNIP, "526-000-12-47");
    EXPECT_FALSE(okno.lblUwagaNip->text().isEmpty());
    QTest::keyClick(okno.edtNIP, Qt::Key_Backspace);
    QTest::keyClick(okno.edtNIP, Qt::Key_6);
    EXPECT_TRUE(okno.lblUwagaNip->text().isEmpty());
    QTest::keyClick(okno.edtNazwa1, Qt::Key_Return);
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    // The spaces around the name count for nothing in the length check, but they are not removed
    // from the data. The tax number likewise keeps its dashes.
    EXPECT_EQ(model.dane.NAZWA1, " Abc ");
    EXPECT_EQ(model.dane.SYSTEMNUMERACJI, "NN/RR");
    EXPECT_TRUE(model.dane.NrMiesieczna);
    EXPECT_EQ(model.dane.NIP, "526-000-12-46");
}

TEST_F(OknaStron, DialogOdbiorcy)
{
    RekordOdbiorcy r;
    r.NAZWA1 = "Ab";
    // The second argument hides the active check box and the third asks for a view. The two models
    // in this test set one of them each.
    ModelEdycjiOdbiorcy ukryty(r, true, false);
    TfrmEditKontrahent okno(ukryty);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    nazwaneKontrolki(&okno);
    // The test gave no country, so the field shows the default.
    EXPECT_EQ(okno.edtKraj->text(), "Polska");
    EXPECT_FALSE(okno.cbAktywny->isVisible());
    EXPECT_FALSE(okno.bbtnOK->isEnabled());
    // Enter with OK unavailable keeps the dialog open; Esc cancels.
    QTest::keyClick(okno.edtNazwa1, Qt::Key_Return);
    EXPECT_TRUE(okno.isVisible());
    QTest::keyClick(okno.edtNazwa1, Qt::Key_Escape);
    EXPECT_EQ(okno.result(), QDialog::Rejected);

    ModelEdycjiOdbiorcy podglad(r, false, true);
    TfrmEditKontrahent widok(podglad);
    widok.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widok));
    EXPECT_EQ(widok.windowTitle(), " Podgląd danych odbiorcy");
    // In a view the check box is shown so that the state can be read, but it cannot be changed.
    EXPECT_TRUE(widok.cbAktywny->isVisible());
    EXPECT_FALSE(widok.cbAktywny->isEnabled());
    EXPECT_FALSE(widok.edtTelefon->isEnabled());
}

TEST_F(OknaStron, UwagiPodPolamiGdyOkCzekaLubTekstDoszedlDoLimitu)
{
    ModelEdycjiFirmy model(RekordFirmy{}, false);
    TfrmEditFirma okno(model);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    // OK off for a short name, and the reason right under the name.
    EXPECT_FALSE(okno.bbtnOK->isEnabled());
    // isHidden reports whether the label itself was hidden, whatever the state of its parents, so
    // it separates a remark switched off from one not yet painted.
    EXPECT_FALSE(okno.lblUwagaNazwy->isHidden());
    EXPECT_EQ(okno.lblUwagaNazwy->text(), "Nazwa: co najmniej 3 znaki, dopiero wtedy OK.");
    // Places the remark between the two name fields. geometry() is relative to the parent widget,
    // so these comparisons hold only while the label and both fields share one parent.
    EXPECT_GE(okno.lblUwagaNazwy->geometry().top(), okno.edtNazwa1->geometry().bottom());
    EXPECT_LT(okno.lblUwagaNazwy->geometry().bottom(), okno.edtNazwa2->geometry().top());
    okno.edtNazwa1->setFocus();
    QTest::keyClicks(okno.edtNazwa1, " Ab");
    EXPECT_FALSE(okno.lblUwagaNazwy->isHidden());
    QTest::keyClicks(okno.edtNazwa1, "c");
    EXPECT_TRUE(okno.bbtnOK->isEnabled());
    EXPECT_TRUE(okno.lblUwagaNazwy->isHidden());
    // Typing that stops at a limit says why, under its row.
    for (QLabel* l : {okno.lblUwagaNazwy2, okno.lblUwagaUlicy, okno.lblUwagaKodu, okno.lblUwagaTelefonu,
                      okno.lblUwagaSzablonu})
        EXPECT_TRUE(l->isHidden()) << l->objectName().toStdString();
    okno.edtUlica->setFocus();
    // With 29 characters the field is one short of its limit of 30, so no remark yet. Of the next
    // two, "y" fills the last place and "z" is refused.
    QTest::keyClicks(okno.edtUlica, QString(29, u'x'));
    EXPECT_TRUE(okno.lblUwagaUlicy->isHidden());
    QTest::keyClicks(okno.edtUlica, "yz");
    EXPECT_EQ(okno.edtUlica->text().size(), ModelEdycjiFirmy::kUlica);
    EXPECT_FALSE(okno.lblUwagaUlicy->isHidden());
    EXPECT_EQ(okno.lblUwagaUlicy->text(), "Ulica: osiągnięto limit 30 znaków.");
    // Street and house number share one label, so their remarks are joined by a space in the order
    // of the fields. Of the 20 digits typed, the limit lets 15 in.
    okno.edtNumerDomu->setFocus();
    QTest::keyClicks(okno.edtNumerDomu, QString(20, u'7'));
    EXPECT_EQ(okno.lblUwagaUlicy->text(),
              "Ulica: osiągnięto limit 30 znaków. Numer: osiągnięto limit 15 znaków.");
    // Brings the street down to 29 characters. Only its part of the shared remark may go; the
    // number is still at its limit.
    QTest::keyClick(okno.edtUlica, Qt::Key_Backspace);
    EXPECT_EQ(okno.lblUwagaUlicy->text(), "Numer: osiągnięto limit 15 znaków.");
    okno.edtSystemNumeracji->setFocus();
    // The field already holds a template, and typing over the selection replaces it. That way 31
    // characters are counted from zero and only the last is refused.
    okno.edtSystemNumeracji->selectAll();
    QTest::keyClicks(okno.edtSystemNumeracji, QString(31, u'n'));
    EXPECT_EQ(okno.lblUwagaSzablonu->text(), "Szablon numeracji: osiągnięto limit 30 znaków.");
    EXPECT_FALSE(okno.lblUwagaSzablonu->isHidden());

    RekordOdbiorcy r;
    r.NAZWA1 = "Ab";
    ModelEdycjiOdbiorcy odbiorca(r, false, false);
    TfrmEditKontrahent dialog(odbiorca);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The loaded name "Ab" is too short already, so the remark is there before any key is pressed.
    EXPECT_FALSE(dialog.lblUwagaNazwy->isHidden());
    dialog.edtTelefon->setFocus();
    // Exactly 30 digits: reaching the limit is enough for the remark, and no refused key is
    // needed.
    QTest::keyClicks(dialog.edtTelefon, QString(30, u'1'));
    EXPECT_EQ(dialog.lblUwagaTelefonu->text(), "Telefon (kontakt): osiągnięto limit 30 znaków.");
    dialog.edtNazwa1->setFocus();
    QTest::keyClicks(dialog.edtNazwa1, "c");
    EXPECT_TRUE(dialog.lblUwagaNazwy->isHidden());
    EXPECT_TRUE(dialog.bbtnOK->isEnabled());

    // A view says nothing: nothing can be typed there.
    ModelEdycjiOdbiorcy podglad(r, false, true);
    TfrmEditKontrahent widok(podglad);
    widok.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widok));
    EXPECT_TRUE(widok.lblUwagaNazwy->isHidden());
}

TEST_F(OknaStron, OknoGlowneOdbiorcyIPrzyciskZmianyFirmy)
{
    // The settings and the query of the note list are kept outside the window. They are set before
    // it is built, so nothing left by another test shapes what it loads.
    UstawUstawienia(Ustawienia{});
    SqlListyNot() = BazowySqlListyNot();
    TfrmMain okno(dm);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    // No company: the panel carries the way to the first one.
    auto* przycisk = okno.findChild<QPushButton*>("bbtnZmianaFirmy");
    // findChild returns null when no child has that name, and the lines below dereference the
    // pointer.
    ASSERT_NE(przycisk, nullptr);
    EXPECT_TRUE(przycisk->isVisible());
    EXPECT_EQ(przycisk->accessibleName(), "Zmiana firmy");
    // Nor a note nor a recipient can be added before a company is chosen.
    EXPECT_FALSE(okno.actDodaj->isEnabled());
    EXPECT_FALSE(okno.findChild<QToolButton*>("bbtnDodaj")->isEnabled());
    EXPECT_FALSE(okno.mnuOdbiorcy->isEnabled());
    okno.siatka()->setFocus();
    QTest::keyClick(okno.siatka(), Qt::Key_Insert);
    EXPECT_TRUE(ui.edycjePozycji.isEmpty());
    // The company is added while the window is already open, and the fake user is told to pick it.
    // Both have to happen before the click, which asks for the choice at once.
    const int f = DodajFirme(dm, "Pierwsza");
    ui.wybranaFirma = f;
    przycisk->click();
    EXPECT_EQ(ui.wyboryFirmy, 1);
    EXPECT_EQ(okno.model().AktualnaFirma.IDFIRMA, f);
    EXPECT_EQ(ui.teksty(), QStringList({"Wybrano firmę: Pierwsza"}));
    EXPECT_FALSE(przycisk->isVisible());
    EXPECT_TRUE(okno.actDodaj->isEnabled());
    okno.siatka()->setFocus();
    QTest::keyClick(okno.siatka(), Qt::Key_Insert);
    ASSERT_EQ(ui.edycjePozycji.size(), 1);
    // The request for a new note carries the company chosen a moment ago, not the zero from the
    // start.
    EXPECT_EQ(ui.edycjePozycji[0].idFirmy, f);

    // "Listy" / "Odbiorcy": the recipients of the current company, managed.
    ASSERT_TRUE(okno.mnuOdbiorcy->isEnabled());
    okno.mnuOdbiorcy->trigger();
    ASSERT_EQ(ui.wyboryOdbiorcy.size(), 1);
    // The pair holds the company's identifier and the choosing flag; false asks for management
    // mode.
    EXPECT_EQ(ui.wyboryOdbiorcy[0], qMakePair(f, false));
    // Set ahead of close(), so that a question raised while closing finds a Yes waiting.
    ui.odpowiedzi = {kIdTak};
    okno.close();
}
