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
#include "notes/PoleTylkoZListy.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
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
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UstawFormaty();
        const int id = DodajFirme(dm, "Firma", "NN/MM/RRRR", true);
        DaneFirmy(dm, id, firma);
        firma.IDFIRMA = id;
        odbiorca = DodajOdbiorce(dm, id, "Odbiorca");
        DodajNote(dm, id, odbiorca, DzienBazy(QDate(2024, 3, 5)), 3, 10000, 0);
        DodajNote(dm, id, odbiorca, DzienBazy(QDate(2024, 4, 9)), 8, 10000, 0);
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        UstawFormaty();
    }
    QStringList etykiety(QWidget* okno)
    {
        QStringList w;
        for (QLabel* l : okno->findChildren<QLabel*>())
            if (l->buddy())
                w << l->text() + "=" + l->buddy()->accessibleName();
        return w;
    }

    BazaTestowa baza;
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    FalszywyUzytkownik ui;
    Firma firma;
    int odbiorca = 0;
};

// Types any text, Polish letters included, as key events.
void wpisz(QWidget* w, const QString& tekst)
{
    for (QChar z : tekst) {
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
    for (int i = 0; i < ile; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        w << QApplication::focusWidget()->objectName();
    }
    return w;
}

}  // namespace

TEST_F(OknaNot, NowaNotaPropozycjaRegulaOkIEnter)
{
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

    okno.dedtData->setDate(QDate(2024, 4, 1));
    EXPECT_EQ(okno.rxseNumer->value(), 9);
    okno.dedtData->setDate(QDate(2025, 4, 1));
    EXPECT_EQ(okno.rxseNumer->value(), 1);

    EXPECT_FALSE(okno.bbtnOK->isEnabled());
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
    QTest::keyClicks(okno.rxceUznalismy, "100 000 000 000 000");
    EXPECT_FALSE(okno.bbtnOK->isEnabled());
    auto* blad = okno.findChild<QLabel*>("lblBladKwoty");
    EXPECT_FALSE(blad->isHidden());
    EXPECT_TRUE(blad->text().startsWith("Uznaliśmy: Kwota jest za duża")) << blad->text().toStdString();
    okno.rxceUznalismy->selectAll();
    QTest::keyClicks(okno.rxceUznalismy, "-1 234,5");
    EXPECT_TRUE(blad->isHidden());
    EXPECT_TRUE(okno.bbtnOK->isEnabled());
    QTest::keyClick(okno.rxceUznalismy, Qt::Key_Tab);
    EXPECT_EQ(okno.rxceUznalismy->text(), "-1\u00A0234,50") << "shown again in the list's form";

    okno.memTresc->setPlainText(QString(230, u'x'));
    EXPECT_EQ(okno.memTresc->toPlainText().size(), 200);
    okno.memTresc->setPlainText("Za usługi\nw marcu");

    // A date this far from today is confirmed first.
    const bool daleka = qAbs(QDate::currentDate().daysTo(QDate(2025, 4, 1))) > ModelEdycjiNoty::kDniBezPytania;
    ui.odpowiedzi << kIdTak;
    QTest::keyClick(okno.rxceUznalismy, Qt::Key_Return);
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    EXPECT_EQ(ui.teksty().size(), daleka ? 2 : 1);
    EXPECT_EQ(model.wynik(), (PozycjaNoty{1, QDate(2025, 4, 1), odbiorca, 0, -12345000, "Za usługi\r\nw marcu"}));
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
        ModelEdycjiNoty model(dm, firma, 2, false, PozycjaNoty{3, QDate(2024, 3, 5), odbiorca, 0, 0, {}});
        TfrmEditNota okno(model);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        EXPECT_TRUE(okno.rxseNumer->isReadOnly());
        EXPECT_TRUE(okno.dedtData->isReadOnly());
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
    EXPECT_EQ(okno.dedtDataOd->date(), QDate(2024, 1, 30));
    EXPECT_EQ(okno.rxceObciazylismyDO->text(), "999\u00A0999\u00A0999,00");
    EXPECT_EQ(okno.edtTresc->maxLength(), 250);

    okno.edtKontrahent->setFocus();
    EXPECT_EQ(kolejnoscTab(8), QStringList({"bbtnListaKontrahent", "dedtDataOd", "dedtDataDo", "rxceObciazylismyOD",
                                            "rxceObciazylismyDO", "rxceUznalismyOD", "rxceUznalismyDO", "edtTresc"}));

    okno.edtTresc->setFocus();
    QTest::keyClicks(okno.edtTresc, "rabat");
    okno.edtTresc->setCursorPosition(0);
    wpisz(okno.edtTresc, "zażółć ");
    EXPECT_EQ(okno.edtTresc->text(), "ZAŻÓŁĆ RABAT");
    EXPECT_EQ(okno.edtTresc->cursorPosition(), 7) << "the cursor stays where the user types";

    okno.rxceUznalismyOD->selectAll();
    QTest::keyClicks(okno.rxceUznalismyOD, "-1,5");
    // Cancelling the chooser clears the recipient.
    QTest::mouseClick(okno.bbtnListaKontrahent, Qt::LeftButton);
    EXPECT_EQ(okno.edtKontrahent->text(), "");
    QTest::keyClick(okno.edtKontrahent, Qt::Key_Backspace);
    EXPECT_EQ(ui.teksty().size(), 1);

    const FiltrNot& w = model.wynik();
    EXPECT_EQ(w.IDKontrahent, 0);
    EXPECT_EQ(w.UznalismyOd, -15000);
    EXPECT_EQ(w.Tresc, "ZAŻÓŁĆ RABAT");
    QTest::mouseClick(okno.bbtnUsunFiltr, Qt::LeftButton);
    EXPECT_EQ(okno.result(), 2);
}

TEST_F(OknaNot, FiltrZmieniaSieTylkoPoOk)
{
    const FiltrNot przed = FiltrNot::domyslny(QDate(2024, 3, 31));
    // Each run edits the text and closes with the button given.
    auto zamknij = [](const char* przycisk) {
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
