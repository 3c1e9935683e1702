#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "app/Formaty.h"
#include "app/Komunikaty.h"
#include "data/DM.h"
#include "data/DataDnia.h"
#include "data/Kwerendy.h"
#include "notes/EditNota.h"
#include "notes/Filtr.h"
#include "notes/ModelEdycjiNoty.h"
#include "notes/ModelFiltru.h"
#include "notes/PoleDaty.h"
#include "notes/PoleTylkoZListy.h"
#include "notes/TekstKwoty.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include <QApplication>
#include <QGuiApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {

class OknaNot : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The locale has to be set before UstawFormaty, and both before a dialog is built, because
        // the tests expect texts such as "0,00" and thousands parted by a no-break space.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UstawFormaty();
        const int id = DodajFirme(dm, "Firma", "NN/MM/RRRR", true);
        DaneFirmy(dm, id, firma);
        firma.IDFIRMA = id;
        odbiorca = DodajOdbiorce(dm, id, "Odbiorca");
        // These two notes decide the numbers proposed later: with 3 taken in March 2024 and 8 in
        // April 2024, a new note gets 4 or 9, and one in April 2025 starts at 1.
        DodajNote(dm, id, odbiorca, DzienBazy(QDate(2024, 3, 5)), 3, 10000, 0);
        DodajNote(dm, id, odbiorca, DzienBazy(QDate(2024, 4, 9)), 8, 10000, 0);
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        UstawFormaty();
    }
    // Pairs the text of each label with the accessible name of the control it belongs to, so one
    // comparison checks labels, names and their order. Labels without a buddy, such as the hints
    // under the fields, are left out.
    QStringList etykiety(QWidget* okno)
    {
        QStringList w;
        for (QLabel* l : okno->findChildren<QLabel*>())
            if (l->buddy())
                w << l->text() + "=" + l->buddy()->accessibleName();
        return w;
    }

    // The order of these members matters: dm is built from the file name baza gives, so baza must
    // be constructed first, and it is destroyed after dm.
    BazaTestowa baza;
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    // Answers are queued in odpowiedzi and odpowiedziOdbiorcy before the action that asks for
    // them, and the messages shown are read from teksty(). With no recipient queued, the chooser
    // counts as cancelled.
    FalszywyUzytkownik ui;
    Firma firma;
    int odbiorca = 0;
};

// Types any text, Polish letters included, as key events.
void wpisz(QWidget* w, const QString& tekst)
{
    for (QChar z : tekst) {
        // keyClick turns a char into a key code, which works for ASCII only. A letter such as "ż"
        // is sent as an unknown key whose event text carries the letter.
        if (z.unicode() < 128)
            QTest::keyClick(w, z.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(z), Qt::NoModifier);
    }
}

// The names of the controls Tab visits from the focused one.
QStringList kolejnoscTab(int ile)
{
    QStringList w;
    // The focused widget is looked up again at every step, so the list follows the real tab order
    // and skips disabled controls. Some widget must hold the focus before the first step.
    for (int i = 0; i < ile; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        w << QApplication::focusWidget()->objectName();
    }
    return w;
}

// Types as the keyboard does: every key goes to the widget that has the
// focus at that moment.
void klawiatura(const QString& tekst)
{
    // Meant for plain ASCII, since toLatin1 turns characters outside Latin-1 into 0. If a field
    // gives the focus away halfway through, the remaining keys land in the next control, and the
    // date tests watch for that.
    for (QChar z : tekst)
        QTest::keyClick(QApplication::focusWidget(), z.toLatin1());
}

// A click into a field where the mouse happens to land, in the year.
void kliknij(QWidget* pole)
{
    // Six tenths of the width falls within the year of a date such as 05.11.2026. The click goes
    // to the child under that point, with the point mapped to its coordinates, or to the field
    // itself when no child is there.
    const QPoint p(pole->width() * 6 / 10, pole->height() / 2);
    QWidget* cel = pole->childAt(p) ? pole->childAt(p) : pole;
    QTest::mouseClick(cel, Qt::LeftButton, {}, cel->mapFrom(pole, p));
}

// Brings the focus into the field the way the case names: a click, Tab
// from the control before it, or Shift+Tab from the one after it.
void wejdz(const char* jak, QWidget* przed, QWidget* pole, QWidget* po)
{
    // QByteArray makes this compare text instead of pointers. Only the neighbour needed for the
    // chosen way is touched, so callers may pass nullptr for the others; a name other than "klik"
    // or "Tab" means Shift+Tab.
    if (QByteArray(jak) == "klik") {
        kliknij(pole);
    } else if (QByteArray(jak) == "Tab") {
        przed->setFocus();
        QTest::keyClick(przed, Qt::Key_Tab);
    } else {
        po->setFocus();
        QTest::keyClick(po, Qt::Key_Backtab, Qt::ShiftModifier);
    }
}

}  // namespace

TEST_F(OknaNot, NowaNotaPropozycjaRegulaOkIEnter)
{
    // The values are number, date, recipient, the two amounts and the text. Number 0 stands for a
    // new note, while the tests that change an existing one pass 3.
    ModelEdycjiNoty model(dm, firma, 1, false, PozycjaNoty{0, QDate(2024, 3, 5), 0, 0, 0, {}});
    TfrmEditNota okno(model);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_EQ(okno.windowTitle(), " Edycja pozycji noty księgowej");
    EXPECT_EQ(etykiety(&okno), QStringList({"Numer noty=Numer noty", "Odbiorca=Odbiorca", "Data=Data",
                                            "Obciążyliśmy=Obciążyliśmy", "Uznaliśmy=Uznaliśmy",
                                            "Treść noty=Treść noty"}));
    EXPECT_EQ(okno.bbtnListaKontrahent->accessibleName(), "Lista");
    EXPECT_EQ(okno.bbtnListaOpisow->accessibleName(), "Lista");
    EXPECT_EQ(QApplication::focusWidget(), okno.rxseNumer) << "a new note starts at its number";
    EXPECT_EQ(okno.rxseNumer->value(), 4);
    EXPECT_EQ(okno.dedtData->date(), QDate(2024, 3, 5));
    EXPECT_EQ(okno.rxceObciazylismy->text(), "0,00");

    // OK is still disabled, so Tab passes it by.
    EXPECT_EQ(kolejnoscTab(9), QStringList({"edtKontrahent", "bbtnListaKontrahent", "dedtData", "rxceObciazylismy",
                                            "rxceUznalismy", "bbtnListaOpisow", "memTresc", "bbtnAnuluj", "rxseNumer"}));

    // While the note is new, each change of date brings a new proposal: April 2024 already has
    // number 8, so 9 follows, and April 2025 has no notes, so it starts at 1.
    okno.dedtData->setDate(QDate(2024, 4, 1));
    EXPECT_EQ(okno.rxseNumer->value(), 9);
    okno.dedtData->setDate(QDate(2025, 4, 1));
    EXPECT_EQ(okno.rxseNumer->value(), 1);

    EXPECT_FALSE(okno.bbtnOK->isEnabled());
    // The answer must be waiting before the click, because the chooser asks for it while the click
    // is being handled.
    ui.odpowiedziOdbiorcy << odbiorca;
    QTest::mouseClick(okno.bbtnListaKontrahent, Qt::LeftButton);
    EXPECT_EQ(okno.edtKontrahent->text(), "Odbiorca ");
    EXPECT_FALSE(okno.bbtnOK->isEnabled()) << "no amount yet";

    // A key in the recipient field explains where its value comes from.
    QTest::keyClick(okno.edtKontrahent, Qt::Key_A);
    EXPECT_EQ(ui.teksty(), QStringList({"Dane w tym polu można wprowadzić tylko z pomocą przycisku LISTA."}));
    EXPECT_EQ(okno.edtKontrahent->text(), "Odbiorca ");

    okno.rxceUznalismy->setFocus();
    okno.rxceUznalismy->selectAll();
    // One step beyond the largest whole amount the reader takes. The field keeps the text and
    // explains under it, and OK stays disabled although a recipient is already chosen.
    QTest::keyClicks(okno.rxceUznalismy, "100 000 000 000 000");
    EXPECT_FALSE(okno.bbtnOK->isEnabled());
    EXPECT_FALSE(okno.lblUwagaUznalismy->isHidden());
    EXPECT_TRUE(okno.lblUwagaUznalismy->text().startsWith("Kwota jest za duża"))
        << okno.lblUwagaUznalismy->text().toStdString();
    okno.rxceUznalismy->selectAll();
    QTest::keyClicks(okno.rxceUznalismy, "-1 234,5");
    EXPECT_TRUE(okno.lblUwagaUznalismy->isHidden());
    EXPECT_TRUE(okno.bbtnOK->isEnabled());
    QTest::keyClick(okno.rxceUznalismy, Qt::Key_Tab);
    EXPECT_EQ(okno.rxceUznalismy->text(), "-1\u00A0234,50") << "shown again in the list's form";

    // The limit also cuts text set from code, not only typed text: of 230 characters 200 remain.
    okno.memTresc->setPlainText(QString(230, u'x'));
    EXPECT_EQ(okno.memTresc->toPlainText().size(), 200);
    okno.memTresc->setPlainText("Za usługi\nw marcu");

    // A date this far from today is confirmed first.
    const bool daleka = qAbs(QDate::currentDate().daysTo(QDate(2025, 4, 1))) > ModelEdycjiNoty::kDniBezPytania;
    // Queued whether or not the question comes, as that depends on today's date. The message count
    // below tells the cases apart: one message came from the key in the recipient field, and a
    // second appears only if the date is confirmed.
    ui.odpowiedzi << kIdTak;
    okno.rxceUznalismy->setFocus();
    QTest::keyClick(okno.rxceUznalismy, Qt::Key_Return);
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    EXPECT_EQ(ui.teksty().size(), daleka ? 2 : 1);
    // The typed -1 234,5 arrives as -12345000, and the line break, a bare \n in the editor, leaves
    // the model as \r\n.
    EXPECT_EQ(model.wynik(), (PozycjaNoty{1, QDate(2025, 4, 1), odbiorca, 0, -12345000, "Za usługi\r\nw marcu"}));
}

namespace {

// Keys as the user presses them into the focused field; ^ is Home, < and >
// the arrows, # Backspace.
void klawisze(QWidget* pole, const QString& tekst)
{
    // Moves and edits inside the text can be written in one string: "2500,00^>." goes Home, one
    // step right, and types the point, giving "2.500,00"; "2.500,00^>>#" deletes that point again.
    for (QChar z : tekst) {
        switch (z.unicode()) {
        case u'^': QTest::keyClick(pole, Qt::Key_Home); break;
        case u'<': QTest::keyClick(pole, Qt::Key_Left); break;
        case u'>': QTest::keyClick(pole, Qt::Key_Right); break;
        case u'#': QTest::keyClick(pole, Qt::Key_Backspace); break;
        default: wpisz(pole, QString(z));
        }
    }
}

// Lies far outside the range of readable amounts, which ends at 999999999999999900 on either side
// of zero, so it cannot be mistaken for one.
constexpr int64_t kNiePrzyjeta = INT64_MIN;

// An amount typed key by key or pasted through the clipboard (Ctrl+V), and
// what the field then holds: the amount, or none taken (OK waits), and the
// hint under the field ("" none). A refused third decimal keeps what was
// typed before it, and says so.
struct WpisKwoty {
    // The signs for Home, arrows and Backspace work only in typed rows; a pasted row goes to the
    // clipboard exactly as written.
    const char* wejscie;
    bool wklejona;
    int64_t kwota;
    // Only a part of the hint, because a dialog may put the name of the field in front of it. An
    // empty text means the hint must be hidden.
    const char* uwaga;
};

// Typed and pasted text differ at a third decimal. Typing "0.505" keeps "0.50" and drops only the
// last key, giving 5000, but pasting "1 234,567" is refused whole and leaves 0. "12.3456" stops at
// "12.345", which reads as twelve thousand three hundred forty-five. In "2.50,00<<<0" the text is
// unreadable until the added 0 completes the group, giving "2.500,00".
const WpisKwoty kWpisyKwot[] = {
    {"2.500,00", false, 25000000, ""},
    {"12.345,67", false, 123456700, ""},
    {"1.000.000,00", false, 10000000000LL, ""},
    {"2.500", false, 25000000, ""},
    {"2.5", false, 25000, ""},
    {"2.50", false, 25000, ""},
    {"-2.500,50", false, -25005000, ""},
    {"(1.234,56)", false, -12345600, ""},
    {"1 234,56 zł", false, 12345600, ""},
    {"2500,00^>.", false, 25000000, ""},
    {"2.500,00^>>#", false, 25000000, ""},
    {"2.50,00", false, kNiePrzyjeta, "grupach po trzy cyfry"},
    {"2.50,00<<<0", false, 25000000, ""},
    {"0.505", false, 5000, "Najwyżej dwa miejsca po przecinku"},
    {"1,234", false, 12300, "Najwyżej dwa miejsca po przecinku"},
    {"12.3456", false, 123450000, "Najwyżej dwa miejsca po przecinku"},
    {"12a", false, kNiePrzyjeta, "Nieprawidłowa kwota"},
    {"2.500,00", true, 25000000, ""},
    {"12.345,67\n", true, 123456700, ""},
    {"1 234,56 zł\r\n", true, 12345600, ""},
    {"1\u00A0234,56\tzł", true, 12345600, ""},
    {"-1 234,56 PLN", true, -12345600, ""},
    {"(1 234,56)", true, -12345600, ""},
    {"1,234.56", true, 12345600, ""},
    {"12.345.678", true, 123456780000LL, ""},
    {"1 234,567", true, 0, "Najwyżej dwa miejsca po przecinku"},
    {"12\t34", true, kNiePrzyjeta, "Nieprawidłowa kwota"},
    {"1.23,45", true, kNiePrzyjeta, "grupach po trzy cyfry"},
    {"1 234,56 EUR", true, kNiePrzyjeta, "Nieprawidłowa kwota"},
    {"123456789012345", true, kNiePrzyjeta, "Kwota jest za duża"},
};

// Runs the table through one amount field of a dialog; kwota reads what
// the dialog's model took, ok whether OK is enabled.
void sprawdzWpisyKwot(QLineEdit* pole, QLabel* uwaga, const std::function<int64_t()>& kwota,
                      const std::function<bool()>& ok)
{
    for (const WpisKwoty& w : kWpisyKwot) {
        const QString wejscie = QString::fromUtf8(w.wejscie);
        SCOPED_TRACE((w.wklejona ? "wklejone: " : "wpisane: ") + wejscie.toStdString());
        // Each row starts from an emptied field, which reads as 0, so the amount left by the
        // previous row cannot pass for the result. A failed ASSERT here leaves only this helper,
        // not the calling test.
        pole->setFocus();
        pole->selectAll();
        QTest::keyClick(pole, Qt::Key_Backspace);
        ASSERT_EQ(kwota(), 0);
        if (w.wklejona) {
            QGuiApplication::clipboard()->setText(wejscie);
            QTest::keyClick(pole, Qt::Key_V, Qt::ControlModifier);
        } else {
            klawisze(pole, wejscie);
        }
        const QString oczekiwana = QString::fromUtf8(w.uwaga);
        EXPECT_EQ(uwaga->isHidden(), oczekiwana.isEmpty()) << uwaga->text().toStdString();
        EXPECT_TRUE(uwaga->text().contains(oczekiwana)) << uwaga->text().toStdString();
        if (w.kwota == kNiePrzyjeta) {
            EXPECT_FALSE(ok()) << "nothing is stored while the text cannot be read";
            // The unreadable text stays in the field, so the check on leaving it is skipped; the
            // next row clears it first.
            continue;
        }
        EXPECT_EQ(kwota(), w.kwota);
        EXPECT_TRUE(ok());
        // Left, the field shows what it took in the list's form.
        QTest::keyClick(pole, Qt::Key_Tab);
        // Leaving the field rewrites its text, for example "2.5" as "2,50", and the amount is
        // compared again afterwards because the rewriting must not change it.
        EXPECT_EQ(pole->text(), KwotaPola(w.kwota));
        EXPECT_EQ(kwota(), w.kwota);
    }
}

}  // namespace

TEST_F(OknaNot, KwotaWpisanaLubWklejonaJestTymCoWpisano)
{
    {
        SCOPED_TRACE("nota");
        // The pasted row with three decimals leaves this amount at 0 and still expects OK to be
        // enabled. The 1,00 in the second amount makes that possible, since a note with no amount
        // at all keeps OK disabled.
        ModelEdycjiNoty model(dm, firma, 1, false, PozycjaNoty{3, QDate(2024, 3, 5), odbiorca, 10000, 10000, {}});
        TfrmEditNota okno(model);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        // The other amount is not 0: OK waits only for this one to be read.
        sprawdzWpisyKwot(
            okno.rxceObciazylismy, okno.lblUwagaObciazylismy, [&] { return model.wynik().Obciazylismy; },
            [&] { return okno.bbtnOK->isEnabled(); });
    }
    {
        SCOPED_TRACE("filtr");
        // The filter has no rule that an amount must differ from 0, so the same table runs on its
        // default values without further preparation.
        FiltrNot filtr = FiltrNot::domyslny(QDate(2024, 3, 31));
        ModelFiltru model(dm, filtr, firma.IDFIRMA);
        TfrmFiltr okno(model);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        sprawdzWpisyKwot(
            okno.rxceObciazylismyOD, okno.lblUwagaObciazylismy, [&] { return model.wynik().ObciazylismyOd; },
            [&] { return okno.bbtnOK->isEnabled(); });
    }
}

TEST_F(OknaNot, EscPodgladIKolejnaPozycja)
{
    {
        ModelEdycjiNoty model(dm, firma, 1, false, PozycjaNoty{3, QDate(2024, 3, 5), odbiorca, 10000, 0, "A"});
        TfrmEditNota okno(model);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        EXPECT_EQ(QApplication::focusWidget(), okno.rxceObciazylismy) << "a change starts at the amount";
        EXPECT_TRUE(okno.bbtnOK->isEnabled());
        okno.dedtData->setDate(QDate(2024, 9, 1));
        EXPECT_EQ(okno.rxseNumer->value(), 3) << "a change of date never renumbers";
        QTest::keyClick(okno.rxceObciazylismy, Qt::Key_Escape);
        EXPECT_EQ(okno.result(), QDialog::Rejected);
        EXPECT_FALSE(okno.isVisible());
    }
    {
        // The true in the fourth place opens the note for viewing: the title changes and the
        // controls that hold or choose data are disabled, while both closing buttons still work.
        ModelEdycjiNoty model(dm, firma, 1, true, PozycjaNoty{3, QDate(2024, 3, 5), odbiorca, 10000, 0, "A"});
        TfrmEditNota okno(model);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        EXPECT_EQ(okno.windowTitle(), " Podgląd pozycji noty księgowej");
        for (QWidget* w : std::initializer_list<QWidget*>{okno.rxseNumer, okno.edtKontrahent, okno.bbtnListaKontrahent,
                                                          okno.dedtData, okno.rxceObciazylismy, okno.rxceUznalismy,
                                                          okno.bbtnListaOpisow, okno.memTresc})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(okno.bbtnOK->isEnabled());
        EXPECT_TRUE(okno.bbtnAnuluj->isEnabled());
    }
    {
        // With 2 in the third place the dialog adds a further item to note 3. Number and date are
        // shown but cannot be edited, and the button for choosing a recipient is gone, so the
        // focus starts at the amount.
        ModelEdycjiNoty model(dm, firma, 2, false, PozycjaNoty{3, QDate(2024, 3, 5), odbiorca, 0, 0, {}});
        TfrmEditNota okno(model);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        EXPECT_TRUE(okno.rxseNumer->isReadOnly());
        EXPECT_TRUE(okno.dedtData->isReadOnly());
        // This means something only after show(), since isVisible is false for every control of a
        // dialog that has not been shown.
        EXPECT_FALSE(okno.bbtnListaKontrahent->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), okno.rxceObciazylismy);
        EXPECT_EQ(okno.rxseNumer->value(), 3);
    }
}

TEST_F(OknaNot, FiltrWielkieLiteryIPrzyciski)
{
    FiltrNot filtr = FiltrNot::domyslny(QDate(2024, 3, 31));
    filtr.IDKontrahent = odbiorca;
    ModelFiltru model(dm, filtr, firma.IDFIRMA);
    TfrmFiltr okno(model);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_EQ(okno.windowTitle(), " Filtrowanie not księgowych");
    EXPECT_EQ(etykiety(&okno),
              QStringList({"Odbiorca=Odbiorca", "Data OD=Data OD", "Data DO=Data DO",
                           "Obciążyliśmy OD=Obciążyliśmy OD", "Obciążyliśmy DO=Obciążyliśmy DO",
                           "Uznaliśmy OD=Uznaliśmy OD", "Uznaliśmy DO=Uznaliśmy DO",
                           "Treść (lub jej fragment)=Treść (lub jej fragment)"}));
    EXPECT_EQ(okno.edtKontrahent->text(), "Odbiorca ");
    // For 31 March 2024 the default range starts 61 days earlier: 31 days back is 29 February, 29
    // more is 31 January, and one more is the 30th.
    EXPECT_EQ(okno.dedtDataOd->date(), QDate(2024, 1, 30));
    EXPECT_EQ(okno.rxceObciazylismyDO->text(), "999\u00A0999\u00A0999,00");
    EXPECT_EQ(okno.edtTresc->maxLength(), 250);

    okno.edtKontrahent->setFocus();
    EXPECT_EQ(kolejnoscTab(8), QStringList({"bbtnListaKontrahent", "dedtDataOd", "dedtDataDo", "rxceObciazylismyOD",
                                            "rxceObciazylismyDO", "rxceUznalismyOD", "rxceUznalismyDO", "edtTresc"}));

    okno.edtTresc->setFocus();
    QTest::keyClicks(okno.edtTresc, "rabat");
    // Typing before existing text shows whether the change to capitals keeps the cursor. Had it
    // jumped to the end after the first letter, the rest would follow RABAT; instead the seven
    // typed characters leave it at 7.
    okno.edtTresc->setCursorPosition(0);
    wpisz(okno.edtTresc, "zażółć ");
    EXPECT_EQ(okno.edtTresc->text(), "ZAŻÓŁĆ RABAT");
    EXPECT_EQ(okno.edtTresc->cursorPosition(), 7) << "the cursor stays where the user types";

    okno.rxceUznalismyOD->selectAll();
    QTest::keyClicks(okno.rxceUznalismyOD, "-1,5");
    // Cancelling the chooser clears the recipient.
    QTest::mouseClick(okno.bbtnListaKontrahent, Qt::LeftButton);
    EXPECT_EQ(okno.edtKontrahent->text(), "");
    // The recipient field explains itself even when empty, and the count of 1 also shows that
    // cancelling the chooser brought up no message.
    QTest::keyClick(okno.edtKontrahent, Qt::Key_Backspace);
    EXPECT_EQ(ui.teksty().size(), 1);

    const FiltrNot& w = model.wynik();
    EXPECT_EQ(w.IDKontrahent, 0);
    EXPECT_EQ(w.UznalismyOd, -15000);
    EXPECT_EQ(w.Tresc, "ZAŻÓŁĆ RABAT");
    QTest::mouseClick(okno.bbtnUsunFiltr, Qt::LeftButton);
    // A third way to close, next to 0 for Rejected and 1 for Accepted, telling the caller that the
    // filter is to be removed.
    EXPECT_EQ(okno.result(), 2);
}

TEST_F(OknaNot, FiltrZmieniaSieTylkoPoOk)
{
    const FiltrNot przed = FiltrNot::domyslny(QDate(2024, 3, 31));
    // Each run edits the text and closes with the button given.
    auto zamknij = [](const char* przycisk) {
        // EdytujFiltr does not return until its dialog closes, so the input is scheduled
        // beforehand. The timer fires once the dialog runs its own event loop, when it is the
        // active modal widget; zamknij must therefore be called before EdytujFiltr.
        QTimer::singleShot(0, [przycisk] {
            auto* okno = qobject_cast<TfrmFiltr*>(QApplication::activeModalWidget());
            ASSERT_NE(okno, nullptr);
            okno->edtTresc->setFocus();
            QTest::keyClicks(okno->edtTresc, "abc");
            if (QByteArray(przycisk) == "Esc")
                QTest::keyClick(okno->edtTresc, Qt::Key_Escape);
            else if (QByteArray(przycisk) == "Enter")
                QTest::keyClick(okno->edtTresc, Qt::Key_Return);
            else
                QTest::mouseClick(okno->bbtnUsunFiltr, Qt::LeftButton);
        });
    };
    // The same filter goes through all three runs. Esc and the removing button must leave it as it
    // was, so the last run starts from an empty text and gives "ABC", not a longer one.
    FiltrNot f = przed;
    zamknij("Esc");
    EXPECT_EQ(TfrmFiltr::EdytujFiltr(dm, f, firma.IDFIRMA), 0);
    EXPECT_EQ(f.Tresc, "");
    zamknij("Usun");
    EXPECT_EQ(TfrmFiltr::EdytujFiltr(dm, f, firma.IDFIRMA), 2);
    EXPECT_EQ(f.Tresc, "");
    zamknij("Enter");
    EXPECT_EQ(TfrmFiltr::EdytujFiltr(dm, f, firma.IDFIRMA), 1);
    EXPECT_EQ(f.Tresc, "ABC");
    EXPECT_EQ(f.DataOd, przed.DataOd);
}

TEST_F(OknaNot, DataWpisanaZKropkamiLubSamymiCyframi)
{
    struct Przypadek {
        const char* wejscie;
        const char* tekst;
        QDate data;
    };
    // Each way of entering may put the cursor elsewhere, a click even into the year, yet typing
    // has to start the date afresh. The rows cover digits without dots, 29 February of a leap
    // year, and a day and month without leading zeros.
    const Przypadek przypadki[] = {
        {"Tab", "05.11.2026", QDate(2026, 11, 5)},   {"klik", "05.11.2026", QDate(2026, 11, 5)},
        {"ShiftTab", "05.11.2026", QDate(2026, 11, 5)}, {"Tab", "05112026", QDate(2026, 11, 5)},
        {"klik", "29022028", QDate(2028, 2, 29)},     {"ShiftTab", "29022028", QDate(2028, 2, 29)},
        {"klik", "5.3.2024", QDate(2024, 3, 5)},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.wejscie) + " " + p.tekst);
        ModelEdycjiNoty model(dm, firma, 1, false, PozycjaNoty{0, QDate(2024, 3, 5), 0, 0, 0, {}});
        TfrmEditNota okno(model);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        // QApplication::focusWidget reports the focus of the active window, and the helpers send
        // their keys to that widget, so the dialog is made active first.
        QApplication::setActiveWindow(&okno);
        wejdz(p.wejscie, okno.bbtnListaKontrahent, okno.dedtData, okno.rxceObciazylismy);
        ASSERT_EQ(QApplication::focusWidget(), okno.dedtData) << QApplication::focusWidget()->objectName().toStdString();
        klawiatura(p.tekst);
        EXPECT_EQ(QApplication::focusWidget(), okno.dedtData) << "the dots never leave the field";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), okno.rxceObciazylismy);
        EXPECT_EQ(okno.dedtData->date(), p.data);
        // Digits that slipped out of the date field would show up here, so the amount must be
        // untouched in the text and in the model.
        EXPECT_EQ(okno.rxceObciazylismy->text(), "0,00");
        EXPECT_EQ(model.wynik().Data, p.data);
        EXPECT_EQ(model.wynik().Obciazylismy, 0);
    }
}

TEST_F(OknaNot, DataNieistniejacaNieJestPrzyjetaAPustaToDzienZero)
{
    // The note is complete from the start, with a recipient and an amount of 1,00, so only the
    // date can disable OK later.
    ModelEdycjiNoty model(dm, firma, 1, false, PozycjaNoty{3, QDate(2024, 3, 5), odbiorca, 10000, 0, "A"});
    TfrmEditNota okno(model);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QApplication::setActiveWindow(&okno);
    ASSERT_TRUE(okno.bbtnOK->isEnabled());
    kliknij(okno.dedtData);
    klawiatura("31.02.2026");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(okno.dedtData->date(), QDate(2026, 2, 28)) << "never turned into the last day of February";
    EXPECT_FALSE(okno.bbtnOK->isEnabled()) << "a date that does not exist is not taken";
    // The model keeps the last date it could take while the field shows the wrong one.
    EXPECT_EQ(model.wynik().Data, QDate(2024, 3, 5));
    EXPECT_TRUE(okno.dedtData->property("bledna").toBool()) << "the field shows it is wrong";
    QLabel* uwaga = okno.lblUwagaDaty;
    EXPECT_FALSE(uwaga->isHidden());
    EXPECT_TRUE(uwaga->text().startsWith("Nie ma takiej daty")) << uwaga->text().toStdString();
    // Enter with a wrong date saves nothing.
    QTest::keyClick(okno.dedtData, Qt::Key_Return);
    EXPECT_TRUE(okno.isVisible());

    kliknij(okno.dedtData);
    klawiatura("28.02.2026");
    // Checked before Tab is pressed: the date is taken, and the warning goes away, as soon as its
    // last digit is typed.
    EXPECT_TRUE(okno.bbtnOK->isEnabled());
    EXPECT_FALSE(okno.dedtData->property("bledna").toBool());
    EXPECT_TRUE(uwaga->isHidden());
    EXPECT_EQ(model.wynik().Data, QDate(2026, 2, 28));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    // An emptied field stands for day 0.
    kliknij(okno.dedtData);
    // A single Backspace empties the field, as the click left the whole date selected. Day 0 of
    // the stored day count is 30 December 1899, and it is a valid value, so OK stays enabled.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(model.wynik().Data, QDate(1899, 12, 30));
    EXPECT_TRUE(okno.bbtnOK->isEnabled());
}

TEST_F(OknaNot, DatyFiltruWpisaneZKlawiatury)
{
    FiltrNot filtr = FiltrNot::domyslny(QDate(2024, 3, 31));
    ModelFiltru model(dm, filtr, firma.IDFIRMA);
    TfrmFiltr okno(model);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QApplication::setActiveWindow(&okno);
    wejdz("klik", nullptr, okno.dedtDataOd, nullptr);
    klawiatura("01.02.2024");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), okno.dedtDataDo);
    // The focus is already in the second date, so this moves it on to the amount and comes back
    // with Shift+Tab, entering the field from the other side.
    wejdz("ShiftTab", nullptr, okno.dedtDataDo, okno.rxceObciazylismyOD);
    klawiatura("29022024");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(model.wynik().DataOd, QDate(2024, 2, 1));
    EXPECT_EQ(model.wynik().DataDo, QDate(2024, 2, 29));
    EXPECT_EQ(okno.rxceObciazylismyOD->text(), "0,00");

    // April has 30 days, so OK is disabled and the hint appears, but the model still holds 29
    // February, typed before.
    kliknij(okno.dedtDataDo);
    klawiatura("31.04.2024");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(okno.bbtnOK->isEnabled());
    EXPECT_FALSE(okno.lblUwagaDat->isHidden());
    EXPECT_EQ(model.wynik().DataDo, QDate(2024, 2, 29));
}

TEST_F(OknaNot, KalendarzIStrzalkiDaty)
{
    ModelEdycjiNoty model(dm, firma, 1, false, PozycjaNoty{3, QDate(2024, 3, 5), odbiorca, 10000, 0, "A"});
    TfrmEditNota okno(model);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QApplication::setActiveWindow(&okno);
    okno.dedtData->setFocus();
    // F4 opens the calendar in a window of its own. That window has to be exposed before the next
    // keys, which go to whatever has the focus then.
    QTest::keyClick(okno.dedtData, Qt::Key_F4);
    QCalendarWidget* kalendarz = okno.dedtData->kalendarz();
    ASSERT_NE(kalendarz, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(kalendarz->window()));
    EXPECT_EQ(kalendarz->selectedDate(), QDate(2024, 3, 5));
    // A week on and Enter takes that day.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(kalendarz->isVisible());
    EXPECT_EQ(okno.dedtData->text(), "12.03.2024");
    EXPECT_EQ(model.wynik().Data, QDate(2024, 3, 12));
    EXPECT_TRUE(okno.isVisible()) << "Enter in the calendar does not close the dialog";

    okno.dedtData->setFocus();
    // In the field an arrow moves by one day, not by a week as in the calendar: from the 12th two
    // steps up give the 14th and one down the 13th.
    QTest::keyClick(okno.dedtData, Qt::Key_Up);
    QTest::keyClick(okno.dedtData, Qt::Key_Up);
    QTest::keyClick(okno.dedtData, Qt::Key_Down);
    EXPECT_EQ(model.wynik().Data, QDate(2024, 3, 13));
}

TEST_F(OknaNot, TrzeciaCyfraPoPrzecinkuILimitTresciZUwagaPodPolem)
{
    // Both amounts start at 0, so OK becomes enabled only when a real amount has been typed.
    ModelEdycjiNoty model(dm, firma, 1, false, PozycjaNoty{3, QDate(2024, 3, 5), odbiorca, 0, 0, {}});
    TfrmEditNota okno(model);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QApplication::setActiveWindow(&okno);
    ASSERT_EQ(QApplication::focusWidget(), okno.rxceObciazylismy);
    EXPECT_TRUE(okno.lblUwagaObciazylismy->isHidden());
    okno.rxceObciazylismy->selectAll();
    klawiatura("0,005");
    EXPECT_EQ(okno.rxceObciazylismy->text(), "0,00") << "the third decimal does not get in";
    EXPECT_FALSE(okno.lblUwagaObciazylismy->isHidden());
    EXPECT_EQ(okno.lblUwagaObciazylismy->text(), "Najwyżej dwa miejsca po przecinku (grosze).");
    EXPECT_FALSE(okno.bbtnOK->isEnabled()) << "0,00 is still no amount";
    // Backspace turns "0,00" into "0,0" and the 1 completes "0,01", which is 100 units, the
    // smallest amount that can be typed.
    QTest::keyClick(okno.rxceObciazylismy, Qt::Key_Backspace);
    klawiatura("1");
    EXPECT_TRUE(okno.lblUwagaObciazylismy->isHidden());
    EXPECT_EQ(model.wynik().Obciazylismy, 100);
    EXPECT_TRUE(okno.bbtnOK->isEnabled());

    // An amount stored with more decimals by another program shows in
    // grosze and stays as stored unless it is typed anew.
    {
        ModelEdycjiNoty m(dm, firma, 1, false, PozycjaNoty{3, QDate(2024, 3, 5), odbiorca, 50, 12345, {}});
        TfrmEditNota o(m);
        o.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&o));
        QApplication::setActiveWindow(&o);
        EXPECT_EQ(o.rxceObciazylismy->text(), "0,01");
        EXPECT_EQ(o.rxceUznalismy->text(), "1,23");
        // The two Tabs leave both amount fields, the moment at which a typed amount is rewritten.
        // If leaving read the shown text back, 50 would become 100 and 12345 would become 12300.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(m.wynik().Obciazylismy, 50);
        EXPECT_EQ(m.wynik().Uznalismy, 12345);
    }
    // The inner dialog took over as active window and is gone now, so the first one is made active
    // again before it gets more input.
    QApplication::setActiveWindow(&okno);

    // The note text stops at 200 characters and says so under the field.
    okno.memTresc->setFocus();
    EXPECT_TRUE(okno.lblUwagaTresci->isHidden());
    QTest::keyClicks(okno.memTresc, QString(199, u'a'));
    EXPECT_TRUE(okno.lblUwagaTresci->isHidden());
    // The b takes the 200th place and the c no longer fits, so the hint must be visible; one
    // Backspace brings the text to 199 and hides it.
    QTest::keyClicks(okno.memTresc, "bc");
    EXPECT_EQ(okno.memTresc->toPlainText(), QString(199, u'a') + "b");
    EXPECT_FALSE(okno.lblUwagaTresci->isHidden());
    EXPECT_EQ(okno.lblUwagaTresci->text(), "Treść noty: osiągnięto limit 200 znaków.");
    QTest::keyClick(okno.memTresc, Qt::Key_Backspace);
    EXPECT_TRUE(okno.lblUwagaTresci->isHidden());

    FiltrNot filtr = FiltrNot::domyslny(QDate(2024, 3, 31));
    ModelFiltru mf(dm, filtr, firma.IDFIRMA);
    TfrmFiltr f(mf);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QApplication::setActiveWindow(&f);
    f.rxceUznalismyDO->setFocus();
    f.rxceUznalismyDO->selectAll();
    // The last 9 is refused and "1,99" stays, which is 19900 in the model. The hint starts with
    // the name of the field it is about.
    klawiatura("1,999");
    EXPECT_EQ(f.rxceUznalismyDO->text(), "1,99");
    EXPECT_EQ(f.lblUwagaUznalismy->text(), "Uznaliśmy DO: Najwyżej dwa miejsca po przecinku (grosze).");
    EXPECT_FALSE(f.lblUwagaUznalismy->isHidden());
    EXPECT_EQ(mf.wynik().UznalismyDo, 19900);
    f.edtTresc->setFocus();
    // One character more than the filter text may hold; its limit is 250, not the 200 of the note
    // text.
    QTest::keyClicks(f.edtTresc, QString(251, u'x'));
    EXPECT_EQ(f.edtTresc->text().size(), 250);
    EXPECT_EQ(f.lblUwagaTresci->text(), "Treść: osiągnięto limit 250 znaków.");
    EXPECT_FALSE(f.lblUwagaTresci->isHidden());
}

TEST_F(OknaNot, WklejonaTrescBezZnakowSterujacych)
{
    ModelEdycjiNoty model(dm, firma, 1, false, PozycjaNoty{3, QDate(2024, 3, 5), odbiorca, 10000, 0, "A"});
    TfrmEditNota okno(model);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    okno.memTresc->setFocus();
    // With the old "A" selected, the paste replaces it, and the result holds nothing but the
    // cleaned clipboard text.
    okno.memTresc->selectAll();
    // A right-to-left override would print the note's text backwards.
    QGuiApplication::clipboard()->setText(QStringLiteral("Za \u202Eczerwiec\u0001\r\nkara\u0007 umowna"));
    QTest::keyClick(okno.memTresc, Qt::Key_V, Qt::ControlModifier);
    // The control characters and the direction mark are dropped, but the line break survives as a
    // single \n, although the clipboard had \r\n.
    EXPECT_EQ(okno.memTresc->toPlainText(), "Za czerwiec\nkara umowna");
    EXPECT_EQ(okno.memTresc->textCursor().position(), okno.memTresc->toPlainText().size()) << "typing goes on at the end";
    // Cleaning the text must not send the cursor back to the start, or this sign would land in
    // front of "Za".
    QTest::keyClicks(okno.memTresc, "!");
    EXPECT_EQ(okno.memTresc->toPlainText(), "Za czerwiec\nkara umowna!");
}
