/*
 * Runs archiving and restoring through a real main window over a database with one position, and
 * watches the log, the warning panel and the list. Dialog answers are queued in ui before a
 * command starts, because the command asks for them while it runs. What exists only during the
 * service is recorded from the log's textChanged signal and checked once the command has ended.
 * SetUp fills the process-wide environment and settings before a test builds its window.
 */
#include "BazaTestowa.h"
#include "Czekaj.h"
#include "FalszywyUzytkownik.h"

#include "app/Komunikaty.h"
#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "data/FbZdarzenia.h"
#include "program/Main.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/SqlListyNot.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A company with one position in a fresh database, the main window's
// state set up over it.
class OknoArchiwum : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This state is shared by the whole process, so each test sets all of it again and
        // inherits nothing from the one before.
        Srodowisko s;
        s.folderRoboczy = roboczy.path();
        s.folderDanych = baza.folder();
        s.lokalizacjaBazy = baza.folder();
        UstawSrodowisko(s);
        UstawUstawienia(Ustawienia{});
        SqlListyNot() = BazowySqlListyNot();
        dm = std::make_unique<TDataModule1>(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        f = DodajFirme(*dm, "Firma archiwalna");
        DodajNote(*dm, f, DodajOdbiorce(*dm, f, "Odbiorca"), 45356, 1, 10000, 0, "Pozycja do archiwum");
        // The id is known only after the company is inserted, and it must be set before a window
        // is built over it.
        ustawienia().IDFirma = f;
    }

    QTemporaryDir roboczy;
    BazaTestowa baza;
    FalszywyUzytkownik ui;
    // Declared after baza and ui, so it is destroyed before them: the connection goes while the
    // database's owner still exists. Windows are locals of the test bodies and go earlier still.
    std::unique_ptr<TDataModule1> dm;
    int f = 0;
};

TEST_F(OknoArchiwum, DziennikWidocznyWTrakcieIZdarzeniaOdnowione)
{
    TfrmMain okno(*dm);
    okno.resize(1000, 640);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    auto* panel = okno.findChild<QLabel*>("panelArchiwum");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->text(), "Ostatnie archiwum: brak");
    for (QAction* a : {okno.Archiwizacja1, okno.Dearchiwizacja1, okno.mnuPodrecznik, okno.mnuStronaInternetowa,
                       okno.mnuFolderWydrukow})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();

    auto* memo = okno.findChild<QPlainTextEdit*>("Memo1");
    ASSERT_TRUE(memo);
    bool widocznyWTrakcie = false;
    int linie = 0;
    // The log is hidden again by the time trigger() returns, so its visibility is caught here, and
    // one visible moment is enough.
    QObject::connect(memo, &QPlainTextEdit::textChanged, [&] {
        widocznyWTrakcie = widocznyWTrakcie || memo->isVisible();
        // The picture is taken once, at the twelfth change, and only when the variable names a
        // folder.
        if (++linie == 12 && !qEnvironmentVariable("KALVET_ZRZUTY").isEmpty())
            okno.grab().save(qEnvironmentVariable("KALVET_ZRZUTY") + "/dziennik.png");
    });
    ui.plikiDialogow << baza.folder() + "/ArchiwumKalvet.gbk_kv";
    okno.Archiwizacja1->trigger();
    EXPECT_TRUE(widocznyWTrakcie);
    EXPECT_GT(linie, 5);
    EXPECT_FALSE(memo->isVisible());
    EXPECT_EQ(ui.teksty(), QStringList({"Archiwizacja zakończona !"}));
    ASSERT_TRUE(okno.zdarzenia());
    EXPECT_TRUE(okno.zdarzenia()->zarejestrowane()) << "the event registration came back with the connection";
    // The list still holds the one position after the connection was closed and opened again for
    // the service.
    EXPECT_EQ(okno.model().lista().liczba(), 1);
    EXPECT_FALSE(panel->isVisible()) << "the warning goes with the archive";

    // The network workstation hides both items.
    Srodowisko siec = srodowisko();
    // The first window keeps the menu it was built with; the changed environment is tested on a
    // second window made after it.
    siec.liniaSieciowa = "serwer:/srv/dane";
    UstawSrodowisko(siec);
    TfrmMain sieciowe(*dm);
    sieciowe.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sieciowe));
    EXPECT_FALSE(sieciowe.Archiwizacja1->isVisible());
    EXPECT_FALSE(sieciowe.Dearchiwizacja1->isVisible());
    EXPECT_TRUE(sieciowe.mnuPodrecznik->isVisible());
    sieciowe.mnuPodrecznik->trigger();
    EXPECT_EQ(ui.otwarteDokumenty.size(), 1);
}

// While a service runs, the log covers the window below its menu bar: the
// list, the buttons and the status bar alike.
TEST_F(OknoArchiwum, DziennikZakrywaCalyObszarOkna)
{
    TfrmMain okno(*dm);
    okno.resize(900, 600);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    auto* memo = okno.findChild<QPlainTextEdit*>("Memo1");
    ASSERT_TRUE(memo);
    auto* przycisk = okno.findChild<QWidget*>("bbtnDodaj");
    ASSERT_TRUE(przycisk);

    // What lies on top at the middle of each part of the window.
    auto naWierzchu = [&](QWidget* czesc) {
        // childAt returns the deepest visible child at the point. For the log that is normally its
        // inner viewport, not the text field itself, hence the ancestor test.
        QWidget* w = okno.childAt(czesc->mapTo(&okno, czesc->rect().center()));
        return w == memo || memo->isAncestorOf(w);
    };
    QStringList zakryte;
    bool menuWidoczne = true;
    int linie = 0;
    QObject::connect(memo, &QPlainTextEdit::textChanged, [&] {
        // Looking at one change only puts each name into zakryte at most once, as the exact
        // comparison at the end needs.
        if (++linie != 3)
            return;
        const QRect obszar(memo->mapTo(&okno, QPoint(0, 0)), memo->size());
        // QRect::bottom() is the last row inside the rectangle, hence the ones: a menu bar 24 high
        // at the top has bottom 23, so the area starts at row 24 and is 600 - 23 - 1 = 576 high.
        const QRect podMenu(0, okno.menuBar()->geometry().bottom() + 1, okno.width(),
                            okno.height() - okno.menuBar()->geometry().bottom() - 1);
        if (obszar == podMenu)
            zakryte << "client area";
        const QList<QPair<QString, QWidget*>> czesci{
            {"list", okno.siatka()}, {"buttons", przycisk}, {"status bar", okno.statusBar()}};
        for (const auto& [nazwa, czesc] : czesci)
            if (naWierzchu(czesc))
                zakryte << nazwa;
        // The flag starts as true and says something only if the third change came, which the
        // count of more than 3 confirms below.
        menuWidoczne = !naWierzchu(okno.menuBar());
    });
    // "&Pomoc", down to "Archiwizacja", Enter.
    ui.plikiDialogow << baza.folder() + "/ArchiwumKalvet.gbk_kv";
    QTest::keyClick(&okno, Qt::Key_P, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_TRUE(menu);
    // The number of steps depends on the order of the menu's items; an item added above the
    // command changes it.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    // This compares again and again while events are processed, so the command need not be
    // finished when keyClick returns.
    QTRY_COMPARE(ui.teksty(), QStringList({"Archiwizacja zakończona !"}));
    EXPECT_GT(linie, 3);
    EXPECT_EQ(zakryte, QStringList({"client area", "list", "buttons", "status bar"}));
    EXPECT_TRUE(menuWidoczne);
    EXPECT_FALSE(memo->isVisible());
    EXPECT_TRUE(przycisk->isVisible());
}

// After the list was refreshed in the background, its reading connection
// does not count as another workstation's: the restore replaces the file.
TEST_F(OknoArchiwum, DearchiwizacjaPoOdswiezeniuWTle)
{
    TfrmMain okno(*dm);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    const QString plik = baza.folder() + "/ArchiwumKalvet.gbk_kv";
    ui.plikiDialogow << plik;
    okno.Archiwizacja1->trigger();
    ASSERT_EQ(ui.teksty(), QStringList({"Archiwizacja zakończona !"}));

    // The second position is missing from the archive, so the count tells the databases apart: 2
    // before the restore, 1 after it.
    DodajNote(*dm, f, okno.model().lista().wiersz(0).IDKONTRAHENT, 45356, 2, 10000, 0, "po archiwum");
    okno.model().OdswiezNota();
    // Waiting for the count alone could start the restore while the background reading is still
    // going on.
    ASSERT_TRUE(czekaj([&] { return okno.model().lista().liczba() == 2 && !okno.model().odczytWToku(); }));

    ui.komunikaty.clear();
    ui.odpowiedzi << kIdTak;
    ui.plikiDialogow << plik;
    okno.Dearchiwizacja1->trigger();
    // The first message is the question. value(1) gives an empty string when no second one came,
    // so the check fails without reading past the end.
    EXPECT_EQ(ui.teksty().value(1), "Dearchiwizacja zakończona !") << ui.teksty().join('|').toStdString();
    EXPECT_EQ(okno.model().lista().liczba(), 1);
}
