/*
 * Checks the dialog that asks how to print: its look, the result of each way out of it, and the
 * extras offered for a note. A case starts the dialog through wykonaj, which lets a click or key
 * act inside the modal loop, then compares exec()'s return value with Wynik(). The two belong
 * together, since Wynik() is 0 both for direct printing and for a cancelled dialog. Shortcut cases
 * first make the window active with uaktywnij.
 */
#include "Aktywacja.h"
#include "printing/PytanieWydruk.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// Runs the dialog modally and acts on it once it shows.
int wykonaj(TfrmPytanieWydruk& okno, const std::function<void()>& akcja)
{
    // Queued before exec(), which blocks; the zero timer fires once the dialog's own event loop
    // runs. The action has to close the dialog, or exec() does not return.
    QTimer::singleShot(0, &okno, akcja);
    return okno.exec();
}

// A shortcut acts in the active window only, as on the screen.
void altKlawisz(TfrmPytanieWydruk& okno, Qt::Key klawisz)
{
    // Expected, not asserted: an assertion would return from here with the dialog still open, and
    // the reject() below would never end the modal loop.
    EXPECT_TRUE(uaktywnij(&okno));
    QTest::keyClick(&okno, klawisz, Qt::AltModifier);
    // A key that did nothing fails the case instead of hanging it.
    if (!QTest::qWaitFor([&] { return !okno.isVisible(); }, 2000))
        okno.reject();
}

}  // namespace

TEST(PytanieWydruk, WygladIPrzyciski)
{
    TfrmPytanieWydruk okno("Czy drukować notę księgową\r\nnr 7/03/2024 ?");
    EXPECT_EQ(okno.windowTitle(), "Drukowanie");
    EXPECT_EQ(okno.Wynik(), 0);
    // The text comes in with \r\n, and the label holds a plain \n.
    EXPECT_EQ(okno.lblTekst->text(), "Czy drukować notę księgową\nnr 7/03/2024 ?");
    QStringList napisy;
    for (QToolButton* b : {okno.sbPrzezEdytor, okno.sbBezposrednio, okno.sbPdf, okno.SpeedButton2}) {
        // The captions carry no ampersand, so the Alt keys tried in the next test do not come from
        // the button texts.
        napisy << b->text();
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(b->accessibleName(), b->text());
    }
    EXPECT_EQ(napisy, QStringList({"Wydruk z podglądu", "Wydruk bezpośredni", "Zapisz PDF", "Anuluj - nie drukuj"}));
    auto* status = okno.findChild<QLabel*>("StatusBar1");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), "Uwaga: wydruk bezpośredni może nie działać w przypadku niektórych edytorów tekstu");
    // Left to right in one row.
    okno.show();
    // Positions are compared only after show(), when the layout has placed the buttons.
    EXPECT_LT(okno.sbPrzezEdytor->x(), okno.sbBezposrednio->x());
    EXPECT_LT(okno.sbBezposrednio->x(), okno.sbPdf->x());
    EXPECT_LT(okno.sbPdf->x(), okno.SpeedButton2->x());
    EXPECT_EQ(okno.sbPrzezEdytor->y(), okno.SpeedButton2->y());
}

TEST(PytanieWydruk, WynikKazdejDrogi)
{
    struct Przypadek {
        const char* opis;
        std::function<void(TfrmPytanieWydruk&)> akcja;
        // What exec() returns. It has to be read before wynik: "Wydruk bezpośredni" and "Anuluj"
        // both give 0 there and differ only here.
        int rezultat;
        int wynik;
    };
    const QList<Przypadek> przypadki{
        {"Wydruk bezpośredni", [](TfrmPytanieWydruk& o) { QTest::mouseClick(o.sbBezposrednio, Qt::LeftButton); },
         QDialog::Accepted, 0},
        {"Wydruk z podglądu", [](TfrmPytanieWydruk& o) { QTest::mouseClick(o.sbPrzezEdytor, Qt::LeftButton); },
         QDialog::Accepted, 1},
        {"Zapisz PDF", [](TfrmPytanieWydruk& o) { QTest::mouseClick(o.sbPdf, Qt::LeftButton); }, QDialog::Accepted, 2},
        {"Enter", [](TfrmPytanieWydruk& o) { QTest::keyClick(&o, Qt::Key_Return); }, QDialog::Accepted, 1},
        {"Enter (klawiatura numeryczna)", [](TfrmPytanieWydruk& o) { QTest::keyClick(&o, Qt::Key_Enter); },
         QDialog::Accepted, 1},
        {"Anuluj", [](TfrmPytanieWydruk& o) { QTest::mouseClick(o.SpeedButton2, Qt::LeftButton); },
         QDialog::Rejected, 0},
        {"Esc", [](TfrmPytanieWydruk& o) { QTest::keyClick(&o, Qt::Key_Escape); }, QDialog::Rejected, 0},
        // The buttons take no focus: their Alt keys reach them.
        {"Alt+P", [](TfrmPytanieWydruk& o) { altKlawisz(o, Qt::Key_P); }, QDialog::Accepted, 1},
        {"Alt+B", [](TfrmPytanieWydruk& o) { altKlawisz(o, Qt::Key_B); }, QDialog::Accepted, 0},
        {"Alt+Z", [](TfrmPytanieWydruk& o) { altKlawisz(o, Qt::Key_Z); }, QDialog::Accepted, 2},
        {"zamknięcie okna", [](TfrmPytanieWydruk& o) { o.close(); }, QDialog::Rejected, 0},
    };
    for (const Przypadek& p : przypadki) {
        // A new dialog for each row, so a result left by one way out cannot pass for the next
        // one's.
        TfrmPytanieWydruk okno("Czy na pewno wydrukować zestawienie ?");
        EXPECT_EQ(wykonaj(okno, [&] { p.akcja(okno); }), p.rezultat) << p.opis;
        EXPECT_EQ(okno.Wynik(), p.wynik) << p.opis;
    }
}

// A note's dialog: "Wyślij e-mailem" after "Zapisz PDF", and the check box
// "Oryginał i kopia", reached by Alt+O and Space, that goes with whichever
// way is chosen; Enter still prints from preview while it has the focus.
TEST(PytanieWydruk, OryginalIKopiaIEmailDlaNoty)
{
    {
        // The second argument offers the e-mail button and the check box; the third is the check
        // box's starting state, hence OryginalIKopia() is true before anything is clicked.
        TfrmPytanieWydruk okno("Czy drukować notę księgową\r\nnr 1/12/2026 ?", true, true);
        okno.show();
        EXPECT_TRUE(okno.sbEmail->isVisible());
        EXPECT_EQ(okno.sbEmail->text(), "Wyślij e-mailem");
        EXPECT_EQ(okno.sbEmail->accessibleName(), "Wyślij e-mailem");
        EXPECT_EQ(okno.sbPdf->toolTip(), "Zapisz PDF (Alt+Z)");
        EXPECT_EQ(okno.sbEmail->toolTip(), "Wyślij e-mailem (Alt+E)");
        EXPECT_LT(okno.sbPdf->x(), okno.sbEmail->x());
        EXPECT_LT(okno.sbEmail->x(), okno.SpeedButton2->x());
        EXPECT_TRUE(okno.cbOryginalIKopia->isVisible());
        EXPECT_EQ(okno.cbOryginalIKopia->accessibleName(), "Oryginał i kopia");
        EXPECT_TRUE(okno.OryginalIKopia());
        // Result 3 is the e-mail, next to 0 direct, 1 preview and 2 PDF. The dialog is already
        // visible here, and exec() makes it modal.
        EXPECT_EQ(wykonaj(okno, [&] { QTest::mouseClick(okno.sbEmail, Qt::LeftButton); }), QDialog::Accepted);
        EXPECT_EQ(okno.Wynik(), 3);
    }
    {
        TfrmPytanieWydruk okno("Nota", true, false);
        EXPECT_EQ(wykonaj(okno, [&] { altKlawisz(okno, Qt::Key_E); }), QDialog::Accepted);
        EXPECT_EQ(okno.Wynik(), 3);
    }
    {
        TfrmPytanieWydruk okno("Nota", true, false);
        EXPECT_EQ(wykonaj(okno,
                          [&] {
                              // altKlawisz would not do here: it waits for the dialog to close and
                              // rejects it after two seconds, while Alt+O has to leave it open.
                              EXPECT_TRUE(uaktywnij(&okno));
                              // The mnemonic checks it and gives it the focus; Space unchecks it again.
                              QTest::keyClick(&okno, Qt::Key_O, Qt::AltModifier);
                              EXPECT_TRUE(okno.cbOryginalIKopia->hasFocus());
                              // The focus moves at once, but Qt animates a click made by a
                              // shortcut, so the check mark comes a moment later. Sending Space
                              // before that would upset the count of toggles.
                              EXPECT_TRUE(QTest::qWaitFor([&] { return okno.cbOryginalIKopia->isChecked(); }));
                              QTest::keyClick(okno.cbOryginalIKopia, Qt::Key_Space);
                              EXPECT_FALSE(okno.cbOryginalIKopia->isChecked());
                              // Checked again, so the run goes off, on, off, on, and the accepted
                              // dialog must report true although it was opened with false.
                              QTest::keyClick(okno.cbOryginalIKopia, Qt::Key_Space);
                              // Sent to the check box itself, to prove that the key still reaches
                              // the dialog from there and chooses the preview.
                              QTest::keyClick(okno.cbOryginalIKopia, Qt::Key_Return);
                          }),
                  QDialog::Accepted);
        EXPECT_EQ(okno.Wynik(), 1);
        EXPECT_TRUE(okno.OryginalIKopia());
    }
    {
        // The register: neither offered, whatever was asked.
        TfrmPytanieWydruk okno("Czy na pewno wydrukować zestawienie ?", false, true);
        okno.show();
        EXPECT_FALSE(okno.sbEmail->isVisible());
        EXPECT_FALSE(okno.cbOryginalIKopia->isVisible());
        // True was passed as the starting state, yet the answer is false: a check box that is not
        // offered does not count.
        EXPECT_FALSE(okno.OryginalIKopia());
    }
}
