#include "Aktywacja.h"
#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"
#include "StanMarca2024.h"

#include "app/Formaty.h"
#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "data/DataDnia.h"
#include "data/Numeracja.h"
#include "notes/FiltrNot.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/SqlListyNot.h"
#include "program/Main.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The main window over a company with monthly numbering and two notes of
// March 2024: 5/03/2024 with two positions and 6/03/2024.
class OknoListyNot : public ::testing::Test {
protected:
    void SetUp() override
    {
        UstawStanMarca2024(roboczy.path());
        firma = DodajFirme(dm, "Firma", "NN/MM/RRRR", true);
        odbiorca = DodajOdbiorce(dm, firma, "Alfa");
        drugi = DodajOdbiorce(dm, firma, "Żółw Spółka");
        ustawienia().IDFirma = firma;
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        UstawFormaty();
    }
    void dwieNoty()
    {
        DodajNote(dm, firma, odbiorca, kDzien, 5, 10000, 0, "pierwsza");
        DodajNote(dm, firma, odbiorca, kDzien, 5, 0, 20000, "druga");
        DodajNote(dm, firma, drugi, kDzien, 6, 30000, 0, "szósta");
    }
    // The window shown and active, the grid focused on this row.
    void pokaz(TfrmMain& okno, int wiersz)
    {
        okno.resize(900, 500);
        okno.show();
        ASSERT_TRUE(uaktywnij(&okno));
        okno.siatka()->setFocus();
        okno.siatka()->setCurrentIndex(okno.siatka()->model()->index(wiersz, 0));
        ASSERT_EQ(okno.model().biezacy(), wiersz);
    }
    // In the menu just opened: down to the action, Enter.
    static void wybierzZMenu(QAction* akcja)
    {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (int i = 0; i < menu->actions().size() && menu->activeAction() != akcja; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        ASSERT_EQ(menu->activeAction(), akcja);
        QTest::keyClick(menu, Qt::Key_Return);
    }
    QString numerBiezacego(TfrmMain& okno) const
    {
        return okno.model().sNumer(okno.siatka()->currentIndex().row());
    }

    static constexpr int kDzien = 45356;  // 5 March 2024
    QTemporaryDir roboczy;
    BazaTestowa baza;
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    FalszywyUzytkownik ui;
    int firma = 0, odbiorca = 0, drugi = 0;
};

}  // namespace

// "Kopiuj notę" from the Noty menu and from the grid's context menu: a new note of today under the month's next number, current in
// the grid.
TEST_F(OknoListyNot, KopiujNoteZMenuNotyIKontekstowego)
{
    dwieNoty();
    TfrmMain okno(dm);
    pokaz(okno, 1);
    const QDate dzis = QDate::currentDate();

    QTest::keyClick(&okno, Qt::Key_N, Qt::AltModifier);
    wybierzZMenu(okno.actKopiuj);
    ASSERT_EQ(okno.siatka()->model()->rowCount(), 5);
    EXPECT_EQ(okno.siatka()->currentIndex().row(), 3);
    EXPECT_EQ(okno.model().biezacy(), 3);
    EXPECT_EQ(numerBiezacego(okno), FormatujNumer("NN/MM/RRRR", 1, dzis));
    EXPECT_EQ(okno.model().lista().sData(3), dzis);
    EXPECT_EQ(okno.model().lista().TRESC(3), "pierwsza");
    EXPECT_EQ(okno.model().lista().TRESC(4), "druga");

    // The context menu of the third note (the desktop turns the menu key
    // into this event): its one position again.
    QTableView* siatka = okno.siatka();
    QTest::keyClick(siatka, Qt::Key_Up);
    ASSERT_EQ(okno.model().biezacy(), 2);
    const QPoint miejsce = siatka->visualRect(siatka->currentIndex()).center();
    QContextMenuEvent menuKlawisz(QContextMenuEvent::Keyboard, miejsce, siatka->mapToGlobal(miejsce));
    QApplication::sendEvent(siatka, &menuKlawisz);
    wybierzZMenu(okno.actKopiuj);
    ASSERT_EQ(okno.siatka()->model()->rowCount(), 6);
    EXPECT_EQ(numerBiezacego(okno), FormatujNumer("NN/MM/RRRR", 2, dzis));
    EXPECT_EQ(okno.model().lista().TRESC(okno.model().biezacy()), "szósta");
    EXPECT_EQ(okno.model().lista().NAZWA1(okno.model().biezacy()), "Żółw Spółka");
    EXPECT_TRUE(ui.teksty().isEmpty()) << ui.teksty().join(" | ").toStdString();
    okno.hide();
}

// Like "Dodaj": not while a filter is applied, nor with nothing listed.
TEST_F(OknoListyNot, KopiujNoteDostepnaJakDodawanie)
{
    {
        TfrmMain okno(dm);
        pokaz(okno, -1);
        EXPECT_FALSE(okno.actKopiuj->isEnabled());
        EXPECT_TRUE(okno.actDodaj->isEnabled());
        okno.hide();
    }
    dwieNoty();
    TfrmMain okno(dm);
    pokaz(okno, 0);
    EXPECT_TRUE(okno.actKopiuj->isEnabled());
    okno.model().ustawPanelFiltru(" Filtrowane");
    okno.model().UstawAkcje();
    EXPECT_FALSE(okno.actKopiuj->isEnabled());
    EXPECT_FALSE(okno.actDodaj->isEnabled());
    EXPECT_TRUE(okno.actPopraw->isEnabled());
    okno.hide();
}

// Enter (either key) or a double-click on a row edits that position; where
// editing is not allowed it is shown. A double-click beside the rows and
// Enter on an empty list open nothing.
TEST_F(OknoListyNot, EnterIPodwojneKliknieciePoprawiajaLubPokazuja)
{
    {
        TfrmMain pusty(dm);
        pokaz(pusty, -1);
        QTest::keyClick(pusty.siatka(), Qt::Key_Return);
        QTest::mouseDClick(pusty.siatka()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QApplication::processEvents();
        EXPECT_TRUE(ui.edycjePozycji.isEmpty());
        pusty.hide();
    }
    dwieNoty();
    TfrmMain okno(dm);
    pokaz(okno, 0);
    QTableView* siatka = okno.siatka();

    QTest::keyClick(siatka, Qt::Key_Down);
    ui.odpowiedziPozycji << [](PozycjaNoty& p) {
        p.Tresc = "druga poprawiona";
        return true;
    };
    QTest::keyClick(siatka, Qt::Key_Return);
    ASSERT_EQ(ui.edycjePozycji.size(), 1);
    EXPECT_FALSE(ui.edycjePozycji[0].podglad);
    EXPECT_EQ(ui.edycjePozycji[0].tryb, 1);
    EXPECT_EQ(ui.edycjePozycji[0].pozycja.Tresc, "druga");
    EXPECT_EQ(okno.model().lista().TRESC(1), "druga poprawiona");
    EXPECT_EQ(siatka->currentIndex().row(), 1);

    QTest::keyClick(siatka, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(ui.edycjePozycji.size(), 2);
    EXPECT_EQ(ui.edycjePozycji[1].pozycja.Tresc, "druga poprawiona");

    // A double-click (its first click makes the row current) on the third
    // row: that row, for editing.
    const QPoint trzeci = siatka->visualRect(siatka->model()->index(2, 5)).center();
    QTest::mouseClick(siatka->viewport(), Qt::LeftButton, {}, trzeci);
    QTest::mouseDClick(siatka->viewport(), Qt::LeftButton, {}, trzeci);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.edycjePozycji.size() == 3; }));
    EXPECT_FALSE(ui.edycjePozycji[2].podglad);
    EXPECT_EQ(ui.edycjePozycji[2].pozycja.Tresc, "szósta");

    // Beside the rows: nothing.
    const QPoint podWierszami(trzeci.x(), siatka->visualRect(siatka->model()->index(2, 5)).bottom() + 20);
    ASSERT_LT(podWierszami.y(), siatka->viewport()->height());
    QTest::mouseClick(siatka->viewport(), Qt::LeftButton, {}, podWierszami);
    QTest::mouseDClick(siatka->viewport(), Qt::LeftButton, {}, podWierszami);
    QApplication::processEvents();
    EXPECT_EQ(ui.edycjePozycji.size(), 3);

    // Where "Popraw" is not available, "Pokaż".
    okno.actPopraw->setEnabled(false);
    QTest::keyClick(siatka, Qt::Key_Return);
    ASSERT_EQ(ui.edycjePozycji.size(), 4);
    EXPECT_TRUE(ui.edycjePozycji[3].podglad);
    QTest::mouseClick(siatka->viewport(), Qt::LeftButton, {}, trzeci);
    QTest::mouseDClick(siatka->viewport(), Qt::LeftButton, {}, trzeci);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.edycjePozycji.size() == 5; }));
    EXPECT_TRUE(ui.edycjePozycji[4].podglad);
    EXPECT_EQ(ui.edycjePozycji[4].pozycja.Tresc, "szósta");
    EXPECT_TRUE(ui.teksty().isEmpty()) << ui.teksty().join(" | ").toStdString();
    okno.hide();
}

// Typing in the list: the first row whose number as shown or recipient
// begins with the text typed, without regard to case, Polish letters and
// the number's separators included; the text shows in the status bar,
// Backspace takes a character back, a text that matches nothing leaves the
// cursor, another row chosen starts afresh, Ctrl with a letter is no text.
TEST_F(OknoListyNot, PisanieWLisciePrzechodziDoNumeruLubOdbiorcy)
{
    dwieNoty();
    const int beta = DodajOdbiorce(dm, firma, "Beta");
    DodajNote(dm, firma, beta, kDzien, 12, 10000, 0, "dwunasta");
    DodajNote(dm, firma, odbiorca, DzienBazy(QDate(2024, 4, 2)), 1, 10000, 0, "kwietniowa");
    TfrmMain okno(dm);
    pokaz(okno, 4);
    QTableView* siatka = okno.siatka();
    auto* panel = okno.findChild<QLabel*>("panelSzukania");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    const auto piszZnak = [&](QChar z, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::sendKeyEvent(QTest::Click, siatka, Qt::Key_unknown, QString(z), m);
    };

    QTest::keyClick(siatka, Qt::Key_1);
    EXPECT_EQ(siatka->currentIndex().row(), 3) << "12/03/2024 comes first";
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->text(), " Szukane: 1");
    QTest::keyClick(siatka, Qt::Key_Slash);
    EXPECT_EQ(siatka->currentIndex().row(), 4) << "1/04/2024";
    EXPECT_EQ(okno.model().biezacy(), 4);
    QTest::keyClick(siatka, Qt::Key_Backspace);
    EXPECT_EQ(siatka->currentIndex().row(), 3);
    EXPECT_EQ(panel->text(), " Szukane: 1");
    QTest::keyClick(siatka, Qt::Key_Backspace);
    EXPECT_EQ(siatka->currentIndex().row(), 3) << "an empty text moves nothing";
    EXPECT_FALSE(panel->isVisible());

    // The recipient "Żółw Spółka", typed in capitals.
    piszZnak(u'Ż', Qt::ShiftModifier);
    piszZnak(u'Ó', Qt::ShiftModifier);
    EXPECT_EQ(siatka->currentIndex().row(), 2);
    EXPECT_EQ(panel->text(), " Szukane: żó");
    QTest::keyClicks(siatka, "x");
    EXPECT_EQ(siatka->currentIndex().row(), 2) << "no match: the cursor stays";
    EXPECT_EQ(panel->text(), " Szukane: żóx");

    // The arrow moves on and ends the search: "b" is searched alone.
    QTest::keyClick(siatka, Qt::Key_Up);
    EXPECT_EQ(siatka->currentIndex().row(), 1);
    EXPECT_FALSE(panel->isVisible());
    QTest::keyClick(siatka, Qt::Key_B);
    EXPECT_EQ(siatka->currentIndex().row(), 3) << "Beta";
    QTest::keyClick(siatka, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(panel->text(), " Szukane: b");
    EXPECT_EQ(siatka->currentIndex().row(), 3);
    // AltGr on some systems: Ctrl+Alt with the letter's text.
    piszZnak(u'e', Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(panel->text(), " Szukane: be");

    // A list read again starts afresh too.
    okno.model().WczytajListeNot();
    EXPECT_FALSE(panel->isVisible());
    QTest::keyClicks(siatka, "5");
    EXPECT_EQ(siatka->currentIndex().row(), 0);
    EXPECT_TRUE(ui.edycjePozycji.isEmpty());
    EXPECT_TRUE(ui.teksty().isEmpty()) << ui.teksty().join(" | ").toStdString();
    okno.hide();
}
