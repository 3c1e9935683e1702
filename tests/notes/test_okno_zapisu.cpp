#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "app/Formaty.h"
#include "app/Komunikaty.h"
#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "data/DataDnia.h"
#include "notes/EditNota.h"
#include "notes/EdycjaNot.h"
#include "notes/FiltrNot.h"
#include "notes/ModelEdycjiNoty.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/PoleTylkoZListy.h"
#include "notes/SqlListyNot.h"
#include "program/Main.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The scripted seam with the real note dialog; its messages are recorded,
// not shown, so the dialog under them can be looked at.
class ZOknemNoty : public FalszywyUzytkownik {
public:
    explicit ZOknemNoty(TDataModule1& dm) : dm_(dm) {}
    bool EdytujPozycje(const Firma& firma, int tryb, bool podglad, PozycjaNoty& pozycja,
                       const ZapisDialogu<PozycjaNoty>& zapisz) override
    {
        edycjePozycji << EdycjaPozycji{firma.IDFIRMA, tryb, podglad, pozycja};
        return TfrmEditNota::EdytujPozycje(dm_, firma, tryb, podglad, pozycja, zapisz);
    }

private:
    TDataModule1& dm_;
};

// Runs the script on the note dialog once it is open; a dialog the script
// left open is closed as a failure, so the test never hangs.
void wDialogu(const std::function<void(TfrmEditNota*)>& skrypt)
{
    QTimer::singleShot(0, [skrypt] {
        auto* okno = qobject_cast<TfrmEditNota*>(QApplication::activeModalWidget());
        if (!okno) {
            ADD_FAILURE() << "no note dialog open";
            return;
        }
        skrypt(okno);
        if (okno->isVisible()) {
            ADD_FAILURE() << "the script left the dialog open";
            okno->reject();
        }
    });
}

// Replaces a line's text as typed.
void wpiszWPole(QLineEdit* pole, const QString& tekst)
{
    pole->setFocus();
    pole->selectAll();
    QTest::keyClicks(pole, tekst);
}

// Types any text into the note's text field, Enter for a line break.
void wpiszTresc(QPlainTextEdit* pole, const QString& tekst)
{
    pole->setFocus();
    for (QChar z : tekst) {
        if (z == u'\n')
            QTest::keyClick(pole, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, pole, Qt::Key_unknown, QString(z), Qt::NoModifier);
    }
}

// A company with a recipient and the program's state for its main window.
class UkladOkna : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UstawFormaty();
        Srodowisko s;
        s.folderRoboczy = roboczy.path();
        UstawSrodowisko(s);
        UstawUstawienia(Ustawienia{});
        SqlListyNot() = BazowySqlListyNot();
        filtrNot() = FiltrNot::domyslny(QDate(2024, 3, 31));
        OstatniaData() = QDate(2024, 3, 5);
        firma = DodajFirme(dm, "Firma", "NN/MM/RRRR", true);
        odbiorca = DodajOdbiorce(dm, firma, "Odbiorca");
        ustawienia().IDFirma = firma;
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        UstawFormaty();
    }
    QTemporaryDir roboczy;
    BazaTestowa baza;
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    int firma = 0, odbiorca = 0;
};

// The real note dialog over the commands of the main window's model; new
// notes are dated today.
class DialogNoty : public UkladOkna {
protected:
    void SetUp() override
    {
        UkladOkna::SetUp();
        OstatniaData() = QDate::currentDate();
    }
    void start()
    {
        model.WybierzFirmeNaStarcie();
        model.WczytajListeNot();
    }
    QStringList trescWBazie()
    {
        QStringList w;
        FbZapytanie q(dm.IBTransaction1, "select NUMER, trim(TRESC) from NOTA order by IDNOTA");
        q.otworz();
        while (q.nastepny())
            w << QString::number(q.calkowita(0)) + ":" + q.tekst(1);
        q.zamknij();
        dm.IBTransaction1.zatwierdz();
        return w;
    }
    ZOknemNoty ui{dm};
    ModelOknaGlownego model{dm};
};

}  // namespace

// A save the database refuses keeps the dialog open with everything typed
// and the message over it; corrected, the same dialog saves.
TEST_F(DialogNoty, NieudanyZapisZostawiaDialogZWpisanymi)
{
    WykonajSql(dm, "create exception ODMOWA 'odmowa zapisu pozycji'");
    WykonajSql(dm, "create trigger NOTA_ODMOWA for NOTA before insert as begin "
                   "if (NEW.TRESC = 'zła') then exception ODMOWA; end");
    start();
    ui.odpowiedziOdbiorcy << odbiorca;
    wDialogu([&](TfrmEditNota* okno) {
        QTest::mouseClick(okno->bbtnListaKontrahent, Qt::LeftButton);
        wpiszWPole(okno->rxceObciazylismy, "12,5");
        wpiszTresc(okno->memTresc, "zła");
        QTest::keyClick(okno->rxceObciazylismy, Qt::Key_Return);
        ASSERT_TRUE(okno->isVisible());
        ASSERT_EQ(ui.komunikaty.size(), 1);
        EXPECT_TRUE(ui.teksty()[0].contains("odmowa zapisu pozycji")) << ui.teksty()[0].toStdString();
        EXPECT_EQ(ui.komunikaty[0].flagi, kFlagiBlad);
        EXPECT_EQ(okno->edtKontrahent->text(), "Odbiorca ");
        EXPECT_EQ(okno->rxceObciazylismy->text(), "12,50");
        EXPECT_EQ(okno->memTresc->toPlainText(), "zła");
        EXPECT_EQ(okno->rxseNumer->value(), 1);

        okno->memTresc->selectAll();
        wpiszTresc(okno->memTresc, "dobra");
        QTest::keyClick(okno->rxceObciazylismy, Qt::Key_Return);
        EXPECT_FALSE(okno->isVisible());
    });
    EdycjaNot(model).actDodaj();
    EXPECT_EQ(trescWBazie(), QStringList({"1:dobra"}));
    EXPECT_EQ(model.lista().liczba(), 1);
    EXPECT_EQ(ui.komunikaty.size(), 1);
}
