#include "Aktywacja.h"
#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"
#include "StanMarca2024.h"

#include "app/Formaty.h"
#include "app/Komunikaty.h"
#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "data/DataDnia.h"
#include "data/FormatNumeru.h"
#include "notes/EditNota.h"
#include "notes/DolaczenieDoNoty.h"
#include "notes/EdycjaNot.h"
#include "notes/FiltrNot.h"
#include "notes/ModelEdycjiNoty.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/PoleDaty.h"
#include "notes/PoleNumeru.h"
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

#include <chrono>
#include <functional>
#include <thread>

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

// A statement in a transaction left open.
void WykonajSqlW(FbTransakcja& t, const QString& sql)
{
    FbZapytanie q(t, sql);
    q.wykonaj();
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

// Replaces the number as typed.
void wpiszNumer(TfrmEditNota* okno, const QString& numer)
{
    okno->rxseNumer->setFocus();
    okno->rxseNumer->selectAll();
    QTest::keyClicks(okno->rxseNumer, numer);
}

// Replaces the date with its digits typed, and leaves the field with Tab.
void wpiszDate(PoleDaty* pole, const QDate& data)
{
    pole->setFocus();
    pole->selectAll();
    QTest::keyClicks(pole, data.toString(QStringLiteral("ddMMyyyy")));
    QTest::keyClick(pole, Qt::Key_Tab);
}

// Another day of today's month, for a second note of the same period.
QDate innyDzienMiesiaca()
{
    const QDate dzis = QDate::currentDate();
    return dzis.day() > 1 ? dzis.addDays(-1) : dzis.addDays(1);
}

QString dzien(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// NUMER/DATA:TRESC:IDKONTRAHENT of every position in IDNOTA order.
QStringList notyWBazie(TDataModule1& dm)
{
    QStringList w;
    FbZapytanie q(dm.IBTransaction1, "select NUMER, DATA, trim(TRESC), IDKONTRAHENT from NOTA order by IDNOTA");
    q.otworz();
    while (q.nastepny())
        w << QStringLiteral("%1/%2:%3:%4").arg(q.calkowita(0)).arg(dzien(DataZDniaBazy(q.calkowita(1))),
                                                                   q.tekst(2)).arg(q.calkowita(3));
    q.zamknij();
    dm.IBTransaction1.zatwierdz();
    return w;
}

QString odmowaNumeru(int numer, const QDate& data, const QString& odbiorca)
{
    return "Numer " + FormatujNumer("NN/MM/RRRR", numer, data) + " ma już nota z dnia " + dzien(data)
           + " dla odbiorcy " + odbiorca
           + ".\r\nJeden numer należy do jednej noty (jednej daty i jednego odbiorcy): proszę wpisać inny numer.";
}

// A company with a recipient and the program's state for its main window.
class UkladOkna : public ::testing::Test {
protected:
    void SetUp() override
    {
        UstawStanMarca2024(roboczy.path());
        firma = DodajFirme(dm, "Firma", "NN/MM/RRRR", true);
        odbiorca = DodajOdbiorce(dm, firma, "Odbiorca");
        ustawienia().IDFirma = firma;
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        UstawFormaty();
    }
    // The row is current in the grid and stands inside its visible part.
    static bool widocznyBiezacy(QTableView* siatka, int wiersz)
    {
        const QModelIndex i = siatka->currentIndex();
        return i.row() == wiersz && siatka->viewport()->rect().intersects(siatka->visualRect(i));
    }

    QTemporaryDir roboczy;
    BazaTestowa baza;
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    int firma = 0, odbiorca = 0;
};

class OknoZapisu : public UkladOkna {
protected:
    FalszywyUzytkownik ui;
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

// The position just saved is the current row, scrolled into view, so the
// next "Drukuj" offers its note.
TEST_F(OknoZapisu, ZapisanaPozycjaJestBiezacaIWidoczna)
{
    for (int i = 1; i <= 60; ++i)
        DodajNote(dm, firma, odbiorca, DzienBazy(QDate(2024, 1, 10)), i, 10000, 0);
    TfrmMain okno(dm);
    okno.resize(900, 400);
    okno.show();
    ASSERT_TRUE(uaktywnij(&okno));
    QTableView* siatka = okno.siatka();
    siatka->setFocus();
    QTest::keyClick(siatka, Qt::Key_Home, Qt::ControlModifier);
    ASSERT_TRUE(widocznyBiezacy(siatka, 0));

    // Ins, "Nową notę": a note of March sorts after all of January.
    ui.odpowiedziWyboru << 1;
    ui.odpowiedziPozycji << [&](PozycjaNoty& p) {
        p.Numer = 1;
        p.IDKontrahent = odbiorca;
        p.Obciazylismy = 50000;
        p.Tresc = "nowa";
        return true;
    };
    QTest::keyClick(siatka, Qt::Key_Insert);
    ASSERT_EQ(ui.edycjePozycji.size(), 1);
    ASSERT_EQ(siatka->model()->rowCount(), 61);
    EXPECT_TRUE(widocznyBiezacy(siatka, 60)) << siatka->currentIndex().row();
    EXPECT_EQ(okno.model().lista().TRESC(okno.model().biezacy()), "nowa");
    okno.actDrukuj->trigger();
    EXPECT_EQ(ui.pytaniaDrukowania, QStringList({"Czy drukować notę księgową\r\nnr 1/03/2024 ?"}));

    // F5 on the first row: moved to May, it stays current at its new place.
    QTest::keyClick(siatka, Qt::Key_Home, Qt::ControlModifier);
    ASSERT_TRUE(widocznyBiezacy(siatka, 0));
    const int id = okno.model().IDNOTABiezacej();
    ui.odpowiedziPozycji << [](PozycjaNoty& p) {
        p.Data = QDate(2024, 5, 2);
        p.Tresc = "przeniesiona";
        return true;
    };
    QTest::keyClick(siatka, Qt::Key_F5);
    ASSERT_EQ(ui.edycjePozycji.size(), 2);
    EXPECT_TRUE(widocznyBiezacy(siatka, 60)) << siatka->currentIndex().row();
    EXPECT_EQ(okno.model().IDNOTABiezacej(), id);
    EXPECT_EQ(okno.model().lista().TRESC(60), "przeniesiona");
    EXPECT_TRUE(ui.teksty().isEmpty()) << ui.teksty().join(" | ").toStdString();

    ui.odpowiedzi << kIdTak;
    okno.close();
}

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

// Another workstation holds the same row while OK is pressed: the save
// waits for it, the conflict is said in Polish over the dialog, which stays
// with what was typed; OK again stores it.
TEST_F(DialogNoty, KonfliktZInnymStanowiskiemZostawiaDialog)
{
    const int id = DodajNote(dm, firma, odbiorca, DzienBazy(QDate(2024, 3, 5)), 1, 10000, 0, "moja");
    start();
    TDataModule1 drugie(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    FbTransakcja trzyma(drugie.IBDatabase1);
    std::thread watek;
    wDialogu([&](TfrmEditNota* okno) {
        okno->memTresc->selectAll();
        wpiszTresc(okno->memTresc, "moja poprawiona");
        WykonajSqlW(trzyma, QStringLiteral("update NOTA set TRESC='drugiego' where IDNOTA=%1").arg(id));
        watek = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            trzyma.zatwierdz();
        });
        QTest::keyClick(okno->rxceObciazylismy, Qt::Key_Return);
        watek.join();
        ASSERT_TRUE(okno->isVisible());
        ASSERT_EQ(ui.komunikaty.size(), 1);
        EXPECT_TRUE(ui.teksty()[0].startsWith("Te same dane zmieniono w międzyczasie na innym stanowisku"))
            << ui.teksty()[0].toStdString();
        EXPECT_EQ(okno->memTresc->toPlainText(), "moja poprawiona");
        QTest::keyClick(okno->rxceObciazylismy, Qt::Key_Return);
        EXPECT_FALSE(okno->isVisible());
    });
    EdycjaNot(model).actPopraw();
    if (watek.joinable())
        watek.join();
    EXPECT_EQ(trescWBazie(), QStringList({"1:moja poprawiona"}));
    EXPECT_EQ(ui.komunikaty.size(), 1);
}

// The number the dialog proposed is stored by another workstation before
// OK: the note takes the next one, without asking to join the other's.
TEST_F(DialogNoty, ProponowanyNumerZajetyPrzedOkBierzeKolejny)
{
    const int drugi = DodajOdbiorce(dm, firma, "Drugi");
    DodajNote(dm, firma, odbiorca, DzienBazy(QDate::currentDate()), 1, 10000, 0, "pierwsza");
    start();
    ui.odpowiedziWyboru << 1;
    ui.odpowiedziOdbiorcy << odbiorca;
    wDialogu([&](TfrmEditNota* okno) {
        EXPECT_EQ(okno->rxseNumer->value(), 2);
        QTest::mouseClick(okno->bbtnListaKontrahent, Qt::LeftButton);
        wpiszWPole(okno->rxceObciazylismy, "12,5");
        wpiszTresc(okno->memTresc, "moja");
        DodajNote(dm, firma, drugi, DzienBazy(QDate::currentDate()), 2, 10000, 0, "z innego stanowiska");
        QTest::keyClick(okno->rxceObciazylismy, Qt::Key_Return);
        EXPECT_FALSE(okno->isVisible());
    });
    EdycjaNot(model).actDodaj();
    EXPECT_TRUE(ui.teksty().isEmpty()) << ui.teksty().join(" | ").toStdString();
    EXPECT_EQ(trescWBazie(), QStringList({"1:pierwsza", "2:z innego stanowiska", "3:moja"}));
}

// The number typed makes the position part of another recipient's note:
// asked, and No keeps the dialog open.
TEST_F(DialogNoty, NieDlaDolaczeniaZostawiaDialog)
{
    const int drugi = DodajOdbiorce(dm, firma, "Drugi");
    DodajNote(dm, firma, drugi, DzienBazy(QDate(2024, 3, 5)), 5, 10000, 0, "cudza");
    DodajNote(dm, firma, odbiorca, DzienBazy(QDate(2024, 3, 5)), 6, 10000, 0, "moja");
    start();
    model.ustawBiezacy(1);
    wDialogu([&](TfrmEditNota* okno) {
        okno->rxseNumer->setFocus();
        okno->rxseNumer->selectAll();
        QTest::keyClick(okno->rxseNumer, Qt::Key_5);
        QTest::keyClick(okno->rxseNumer, Qt::Key_Return);
        ASSERT_TRUE(okno->isVisible());
        EXPECT_EQ(ui.teksty(), QStringList({"Nota nr 5/03/2024 z dnia 05.03.2024 jest wystawiona dla odbiorcy Drugi. "
                                            "Czy dołączyć pozycję do tej noty ?"}));
        EXPECT_EQ(ui.komunikaty[0].flagi, kFlagiPytanieNie);
        EXPECT_EQ(okno->rxseNumer->value(), 5);
        QTest::keyClick(okno->rxseNumer, Qt::Key_Escape);
    });
    EdycjaNot(model).actPopraw();
    EXPECT_EQ(trescWBazie(), QStringList({"5:cudza", "6:moja"}));
}

// Line breaks count as the CR LF stored; a key at the limit is refused in
// the middle of the text; a longer stored text is kept as it is.
TEST_F(DialogNoty, DlugoscTresciTakJakZapisana)
{
    const QString dluga = QString(120, u'd') + "\r\n" + QString(108, u'e');
    DodajNote(dm, firma, odbiorca, DzienBazy(QDate(2024, 3, 5)), 1, 10000, 0, dluga);
    start();
    ui.odpowiedziOdbiorcy << odbiorca;
    ui.odpowiedziWyboru << 1;
    wDialogu([&](TfrmEditNota* okno) {
        QTest::mouseClick(okno->bbtnListaKontrahent, Qt::LeftButton);
        wpiszWPole(okno->rxceObciazylismy, "1");
        for (int i = 0; i < 100; ++i)
            wpiszTresc(okno->memTresc, "a\n");
        EXPECT_LE(ModelEdycjiNoty::DlugoscZapisu(okno->memTresc->toPlainText()), ModelEdycjiNoty::kMaxTresci);
        EXPECT_TRUE(okno->memTresc->toPlainText().startsWith("a\na\na\n"));

        // Full: a key typed in the middle changes nothing.
        okno->memTresc->setPlainText(QString(200, u'x'));
        QTextCursor c = okno->memTresc->textCursor();
        c.setPosition(10);
        okno->memTresc->setTextCursor(c);
        wpiszTresc(okno->memTresc, "y");
        EXPECT_EQ(okno->memTresc->toPlainText(), QString(200, u'x'));
        EXPECT_EQ(okno->memTresc->textCursor().position(), 10);
        QTest::keyClick(okno->memTresc, Qt::Key_Backspace);
        wpiszTresc(okno->memTresc, "y");
        EXPECT_EQ(okno->memTresc->toPlainText(), QString(9, u'x') + "y" + QString(190, u'x'));
        okno->memTresc->setPlainText(QString(130, u'a') + "\n" + QString(70, u'b'));
        EXPECT_EQ(okno->memTresc->toPlainText(), QString(130, u'a') + "\n" + QString(68, u'b'));
        QTest::keyClick(okno->rxceObciazylismy, Qt::Key_Return);
        EXPECT_FALSE(okno->isVisible());
    });
    EdycjaNot(model).actDodaj();
    EXPECT_TRUE(ui.komunikaty.isEmpty()) << ui.teksty().join(" | ").toStdString();

    // The stored 230 characters come back whole after "Popraw".
    model.ustawBiezacy(0);
    wDialogu([&](TfrmEditNota* okno) {
        EXPECT_EQ(okno->memTresc->toPlainText(), QString(120, u'd') + "\n" + QString(108, u'e'));
        wpiszTresc(okno->memTresc, "f");
        EXPECT_EQ(ModelEdycjiNoty::DlugoscZapisu(okno->memTresc->toPlainText()), 230) << "it may not grow";
        QTest::keyClick(okno->rxceObciazylismy, Qt::Key_Return);
    });
    EdycjaNot(model).actPopraw();
    EXPECT_EQ(trescWBazie(), QStringList({"1:" + dluga, "1:" + QString(130, u'a') + "\r\n" + QString(68, u'b')}));
}

// A date more than a year from today is confirmed; No keeps the dialog.
TEST_F(DialogNoty, OdleglaDataPytaPrzedZapisem)
{
    start();
    const QDate daleka = QDate::currentDate().addDays(400);
    ui.odpowiedziOdbiorcy << odbiorca;
    wDialogu([&](TfrmEditNota* okno) {
        QTest::mouseClick(okno->bbtnListaKontrahent, Qt::LeftButton);
        wpiszWPole(okno->rxceObciazylismy, "1");
        okno->dedtData->setDate(daleka);
        ui.odpowiedzi << kIdNie;
        QTest::keyClick(okno->rxceObciazylismy, Qt::Key_Return);
        ASSERT_TRUE(okno->isVisible());
        EXPECT_EQ(ui.teksty(), QStringList({ModelEdycjiNoty::PytanieODacie(daleka)}));
        EXPECT_EQ(ui.komunikaty[0].flagi, kFlagiPytanieNie);
        ui.odpowiedzi << kIdTak;
        QTest::keyClick(okno->rxceObciazylismy, Qt::Key_Return);
        EXPECT_FALSE(okno->isVisible());
    });
    EdycjaNot(model).actDodaj();
    ASSERT_EQ(model.lista().liczba(), 1);
    EXPECT_EQ(model.lista().wiersz(0).DATA, DzienBazy(daleka));
    EXPECT_EQ(ui.teksty().size(), 2);
}

// The top of the number range is used in the month: the dialog still
// opens, with the number empty for a free one typed by hand.
TEST_F(DialogNoty, NaSzczycieZakresuNumerWpisywanyRecznie)
{
    DodajNote(dm, firma, odbiorca, DzienBazy(QDate::currentDate()), 2147483647, 10000, 0, "ostatnia");
    start();
    ui.odpowiedziWyboru << 1;
    ui.odpowiedziOdbiorcy << odbiorca;
    wDialogu([&](TfrmEditNota* okno) {
        ASSERT_EQ(ui.komunikaty.size(), 1);
        EXPECT_TRUE(ui.teksty()[0].contains("Proszę wpisać wolny numer ręcznie")) << ui.teksty()[0].toStdString();
        EXPECT_EQ(okno->rxseNumer->text(), "");
        EXPECT_FALSE(okno->rxseNumer->isReadOnly());
        QTest::mouseClick(okno->bbtnListaKontrahent, Qt::LeftButton);
        wpiszWPole(okno->rxceObciazylismy, "1");
        EXPECT_FALSE(okno->bbtnOK->isEnabled()) << "no number yet";
        okno->rxseNumer->setFocus();
        QTest::keyClicks(okno->rxseNumer, "12");
        EXPECT_TRUE(okno->bbtnOK->isEnabled());
        QTest::keyClick(okno->rxseNumer, Qt::Key_Return);
        EXPECT_FALSE(okno->isVisible());
    });
    EdycjaNot(model).actDodaj();
    EXPECT_EQ(trescWBazie(), QStringList({"2147483647:ostatnia", "12:"}));
}

// "Kopiuj notę" at the top of the range: the same dialog with the number
// empty and the note's first position; Esc copies nothing, a typed number
// makes the whole copy.
TEST_F(DialogNoty, KopiaNaSzczycieZakresuZNumeremWpisanym)
{
    const int dzis = DzienBazy(QDate::currentDate());
    DodajNote(dm, firma, odbiorca, dzis, 2147483647, 10000, 0, "ostatnia");
    DodajNote(dm, firma, odbiorca, dzis, 2147483647, 20000, 0, "druga");
    start();
    model.ustawBiezacy(0);
    wDialogu([&](TfrmEditNota* okno) {
        EXPECT_EQ(okno->rxseNumer->text(), "");
        QTest::keyClick(okno, Qt::Key_Escape);
    });
    Bezpiecznie([&] { EdycjaNot(model).actKopiuj(QDate::currentDate()); });
    EXPECT_EQ(trescWBazie(), QStringList({"2147483647:ostatnia", "2147483647:druga"}));

    wDialogu([&](TfrmEditNota* okno) {
        ASSERT_EQ(ui.komunikaty.size(), 2);
        EXPECT_TRUE(ui.teksty()[1].contains("Proszę wpisać wolny numer ręcznie")) << ui.teksty()[1].toStdString();
        EXPECT_EQ(okno->rxseNumer->text(), "");
        EXPECT_EQ(okno->memTresc->toPlainText(), "ostatnia");
        EXPECT_EQ(okno->edtKontrahent->text(), "Odbiorca ");
        okno->rxseNumer->setFocus();
        QTest::keyClicks(okno->rxseNumer, "12");
        QTest::keyClick(okno->rxseNumer, Qt::Key_Return);
        EXPECT_FALSE(okno->isVisible());
    });
    Bezpiecznie([&] { EdycjaNot(model).actKopiuj(QDate::currentDate()); });
    EXPECT_EQ(trescWBazie(), QStringList({"2147483647:ostatnia", "2147483647:druga", "12:ostatnia", "12:druga"}));
    EXPECT_EQ(ui.komunikaty.size(), 2) << ui.teksty().join(" | ").toStdString();
}

// A number typed over the proposal that another day's note of the month
// holds is refused, naming that note; the dialog keeps what was typed and
// a free number saves. The same number on that note's own day joins it
// once asked, and the position takes the note's recipient.
TEST_F(DialogNoty, WpisanyNumerInnejNotyJestOdmowiony)
{
    const QDate dzis = QDate::currentDate(), inna = innyDzienMiesiaca();
    const int drugi = DodajOdbiorce(dm, firma, "Drugi");
    DodajNote(dm, firma, drugi, DzienBazy(inna), 1, 10000, 0, "cudza");
    start();
    ui.odpowiedziWyboru << 1;
    ui.odpowiedziOdbiorcy << odbiorca;
    wDialogu([&](TfrmEditNota* okno) {
        EXPECT_EQ(okno->rxseNumer->value(), 2);
        QTest::mouseClick(okno->bbtnListaKontrahent, Qt::LeftButton);
        wpiszWPole(okno->rxceObciazylismy, "12,5");
        wpiszTresc(okno->memTresc, "moja");
        wpiszNumer(okno, "1");
        QTest::keyClick(okno->rxseNumer, Qt::Key_Return);
        ASSERT_TRUE(okno->isVisible());
        EXPECT_EQ(ui.teksty(), QStringList({odmowaNumeru(1, inna, "Drugi")}));
        EXPECT_EQ(okno->rxseNumer->value(), 1);
        EXPECT_EQ(okno->rxceObciazylismy->text(), "12,5");
        EXPECT_EQ(okno->memTresc->toPlainText(), "moja");
        wpiszNumer(okno, "3");
        QTest::keyClick(okno->rxseNumer, Qt::Key_Return);
        EXPECT_FALSE(okno->isVisible());
    });
    EdycjaNot(model).actDodaj();
    const QString cudza = QStringLiteral("1/%1:cudza:%2").arg(dzien(inna)).arg(drugi);
    const QString moja = QStringLiteral("3/%1:moja:%2").arg(dzien(dzis)).arg(odbiorca);
    EXPECT_EQ(notyWBazie(dm), QStringList({cudza, moja}));

    // Number 1 on the other note's own day: a join, asked.
    ui.odpowiedziWyboru << 1;
    ui.odpowiedziOdbiorcy << odbiorca;
    ui.odpowiedzi << kIdTak;
    wDialogu([&](TfrmEditNota* okno) {
        QTest::mouseClick(okno->bbtnListaKontrahent, Qt::LeftButton);
        wpiszWPole(okno->rxceObciazylismy, "1");
        wpiszTresc(okno->memTresc, "dołączona");
        wpiszDate(okno->dedtData, inna);
        wpiszNumer(okno, "1");
        QTest::keyClick(okno->rxseNumer, Qt::Key_Return);
        EXPECT_FALSE(okno->isVisible());
    });
    EdycjaNot(model).actDodaj();
    EXPECT_EQ(ui.teksty().last(),
              PytanieODolaczenie(FormatujNumer("NN/MM/RRRR", 1, inna), dzien(inna), "Drugi"));
    EXPECT_EQ(notyWBazie(dm),
              QStringList({cudza, moja, QStringLiteral("1/%1:dołączona:%2").arg(dzien(inna)).arg(drugi)}));
}

// Popraw changing the date of one position of a note of two: asked whether
// the whole note moves (No keeps the dialog), Yes moves both in one go.
// A date in another month gives the position that month's next free number,
// after a question.
TEST_F(DialogNoty, DataJednejPozycjiNotyZmieniaCalaNote)
{
    const QDate dzis = QDate::currentDate(), inna = innyDzienMiesiaca(), wczesniej = dzis.addMonths(-1);
    const int a = DodajNote(dm, firma, odbiorca, DzienBazy(dzis), 1, 10000, 0, "a");
    const int b = DodajNote(dm, firma, odbiorca, DzienBazy(dzis), 1, 20000, 0, "b");
    DodajNote(dm, firma, odbiorca, DzienBazy(wczesniej), 1, 30000, 0, "poprzedni miesiąc");
    DodajNote(dm, firma, odbiorca, DzienBazy(dzis), 2, 40000, 0, "c");
    start();
    ASSERT_TRUE(model.PrzejdzDoNoty(b));
    wDialogu([&](TfrmEditNota* okno) {
        wpiszDate(okno->dedtData, inna);
        ui.odpowiedzi << kIdNie;
        QTest::keyClick(okno->rxceObciazylismy, Qt::Key_Return);
        ASSERT_TRUE(okno->isVisible());
        ASSERT_EQ(ui.komunikaty.size(), 1);
        EXPECT_EQ(ui.teksty()[0],
                  "Pozycja należy do noty nr " + FormatujNumer("NN/MM/RRRR", 1, dzis) + " z dnia " + dzien(dzis)
                      + ", która ma 2 pozycje. Jedna nota ma jedną datę i jednego odbiorcę.\r\n\r\n"
                        "Czy zmienić datę na " + dzien(inna) + " w całej nocie (we wszystkich jej pozycjach) ?\r\n"
                        "(Nie: powrót do edycji; pozycję można wydzielić jako osobną notę, zmieniając jej numer.)");
        EXPECT_EQ(ui.komunikaty[0].flagi, kFlagiPytanieNie);
        EXPECT_EQ(okno->dedtData->date(), inna);
        ui.odpowiedzi << kIdTak;
        QTest::keyClick(okno->rxceObciazylismy, Qt::Key_Return);
        EXPECT_FALSE(okno->isVisible());
    });
    EdycjaNot(model).actPopraw();
    const auto poz = [&](int nr, const QDate& d, const char* t) {
        return QStringLiteral("%1/%2:%3:%4").arg(nr).arg(dzien(d), t).arg(odbiorca);
    };
    EXPECT_EQ(notyWBazie(dm), QStringList({poz(1, inna, "a"), poz(1, inna, "b"), poz(1, wczesniej, "poprzedni miesiąc"),
                                           poz(2, dzis, "c")}));

    // Position a into the month before, where 1 is taken: it becomes 2 there.
    ASSERT_TRUE(model.PrzejdzDoNoty(a));
    ui.odpowiedzi << kIdTak;
    wDialogu([&](TfrmEditNota* okno) {
        wpiszDate(okno->dedtData, wczesniej);
        QTest::keyClick(okno->rxceObciazylismy, Qt::Key_Return);
        EXPECT_FALSE(okno->isVisible());
    });
    EdycjaNot(model).actPopraw();
    ASSERT_EQ(ui.komunikaty.size(), 3);
    EXPECT_EQ(ui.teksty()[2], "Data " + dzien(wczesniej) + " należy do innego okresu numeracji niż nota nr "
                                  + FormatujNumer("NN/MM/RRRR", 1, inna) + " z dnia " + dzien(inna)
                                  + ", która ma też inne pozycje.\r\nPozycja zostanie wydzielona jako nowa nota z "
                                    "kolejnym wolnym numerem w tym okresie: "
                                  + FormatujNumer("NN/MM/RRRR", 2, wczesniej)
                                  + ".\r\n\r\nCzy zapisać pozycję jako nową notę ?");
    EXPECT_EQ(notyWBazie(dm), QStringList({poz(2, wczesniej, "a"), poz(1, inna, "b"),
                                           poz(1, wczesniej, "poprzedni miesiąc"), poz(2, dzis, "c")}));
}

// Two workstations through the server: while this one's dialog stands open
// with a typed number, the other gives that number to another day's note.
// OK is refused naming it, instead of a second note with the number.
TEST(DialogNotySerwer, NumerNadanyWMiedzyczasieNaInnymStanowiskuJestOdmowiony)
{
    if (!BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    QTemporaryDir roboczy;
    UstawStanMarca2024(roboczy.path());
    const QDate dzis = QDate::currentDate(), inna = innyDzienMiesiaca();
    OstatniaData() = dzis;
    BazaTestowa baza;
    TDataModule1 dm(baza.przezSerwer(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    TDataModule1 drugie(baza.przezSerwer(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    const int firma = DodajFirme(dm, "Firma", "NN/MM/RRRR", true);
    const int odbiorca = DodajOdbiorce(dm, firma, "Odbiorca");
    const int drugi = DodajOdbiorce(dm, firma, "Drugi");
    ustawienia().IDFirma = firma;
    ZOknemNoty ui(dm);
    ModelOknaGlownego model(dm);
    model.WybierzFirmeNaStarcie();
    model.WczytajListeNot();
    ui.odpowiedziOdbiorcy << odbiorca;
    wDialogu([&](TfrmEditNota* okno) {
        QTest::mouseClick(okno->bbtnListaKontrahent, Qt::LeftButton);
        wpiszWPole(okno->rxceObciazylismy, "7");
        wpiszNumer(okno, "5");
        DodajNote(drugie, firma, drugi, DzienBazy(inna), 5, 10000, 0, "z drugiego");
        QTest::keyClick(okno->rxseNumer, Qt::Key_Return);
        ASSERT_TRUE(okno->isVisible());
        EXPECT_EQ(ui.teksty(), QStringList({odmowaNumeru(5, inna, "Drugi")}));
        wpiszNumer(okno, "6");
        QTest::keyClick(okno->rxseNumer, Qt::Key_Return);
        EXPECT_FALSE(okno->isVisible());
    });
    EdycjaNot(model).actDodaj();
    EXPECT_EQ(notyWBazie(dm), QStringList({QStringLiteral("5/%1:z drugiego:%2").arg(dzien(inna)).arg(drugi),
                                           QStringLiteral("6/%1::%2").arg(dzien(dzis)).arg(odbiorca)}));
    QLocale::setDefault(QLocale::system());
    UstawFormaty();
}
