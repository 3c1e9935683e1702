/*
 * Drives the main window on a temporary database and checks its menus, grid, status bar, style
 * sheet and closing. SrodowiskoOkna sets up the global environment, settings and list statement;
 * OknoGlowne adds a database and a fake user whose prepared answers replace the dialogs. A test
 * fills the tables first and builds TfrmMain afterwards, as the window takes its company from the
 * settings. Drawing is judged by grabbing widgets and looking at pixels; changes from another
 * workstation come through a second TDataModule1, and the test waits with czekaj until the window
 * has followed them.
 */
#include "BazaTestowa.h"
#include "Czekaj.h"
#include "FalszywyUzytkownik.h"

#include "app/Formaty.h"
#include "app/Komunikaty.h"
#include "app/QtUzytkownik.h"
#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "data/FbZdarzenia.h"
#include "program/Main.h"
#include "notes/KomorkaListyNot.h"
#include "notes/ModelListyNot.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/SqlListyNot.h"
#include "notes/SumyListy.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

// The style sheet lies in the static UI library.
static void zasobyStylu()
{
    // The linker may drop resources of a static library that nothing refers to; this call refers
    // to them. Q_INIT_RESOURCE does not work inside a namespace, hence a function at file scope.
    Q_INIT_RESOURCE(kalvet);
}

namespace {

// The work folder, the settings and the list statement of a run.
class SrodowiskoOkna : public ::testing::Test {
protected:
    // Runs before each test, because the tests change these globals: the company, the issuer, the
    // double row, the network line.
    void SetUp() override
    {
        Srodowisko s;
        s.folderRoboczy = roboczy.path();
        // Gives the window title its numbers: 2022, 1, 1 becomes \"ver.2022.01 rev.01\".
        s.wersja = Wersja{2022, 1, 1, 0};
        UstawSrodowisko(s);
        UstawUstawienia(Ustawienia{});
        SqlListyNot() = BazowySqlListyNot();
    }
    // Belongs to the base class, so it is created before the database and data module of
    // OknoGlowne and removed after them.
    QTemporaryDir roboczy;
};

class OknoGlowne : public SrodowiskoOkna {
protected:
    // Call it before building TfrmMain. The last line chooses the company, and a window built
    // earlier would start without one.
    void wypelnij()
    {
        const int f = DodajFirme(dm, "Firma testowa", "NN/MM/RRRR");
        const int k = DodajOdbiorce(dm, f, "Odbiorca");
        // 4, 8 and 12 are multiples of 4 while 5 and 13 are not, which the row colour test uses.
        // The amounts carry four decimals, so 4 * 10000 stands for 4,00, and the five add up to
        // 420000.
        for (int numer : {4, 5, 8, 12, 13})
            DodajNote(dm, f, k, 45356, numer, numer * 10000, 0,
                      "Długa treść noty, która na pewno nie zmieści się w jednej linii kolumny Treść noty");
        ustawienia().IDFirma = f;
    }
    BazaTestowa baza;
    // Connects to the file of baza, so the order of these members matters.
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    FalszywyUzytkownik ui;
};

// The main window on a database reached through the server.
using OknoGlowneSerwer = SrodowiskoOkna;

// Separators come out as \"-\", so the expected lists check the grouping of the commands as well
// as their names.
QStringList pozycje(QMenu* menu)
{
    QStringList wynik;
    for (QAction* a : menu->actions())
        wynik << (a->isSeparator() ? "-" : a->text());
    return wynik;
}

}  // namespace

TEST_F(OknoGlowne, MenuSkrotyIStanAkcji)
{
    wypelnij();
    TfrmMain okno(dm);
    okno.show();
    // Visibility and geometry mean little until the window is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_EQ(okno.windowTitle(), "Kalvet ver.2022.01 rev.01");

    QStringList tytuly;
    QList<QStringList> zawartosc;
    for (QAction* a : okno.menuBar()->actions()) {
        tytuly << a->text();
        // An entry without a submenu gives an empty list, which keeps both lists in step by index.
        zawartosc << (a->menu() ? pozycje(a->menu()) : QStringList());
    }
    EXPECT_EQ(tytuly, QStringList({"&Noty", "Listy", "&Ustawienia", "&Zestawienia", "&Pomoc", "&Wyjście"}));
    EXPECT_EQ(zawartosc[0], QStringList({"Dodaj", "Popraw", "Pokaż", "Kopiuj notę", "-", "Kasuj"}));
    EXPECT_EQ(zawartosc[1], QStringList({"Odbiorcy"}));
    EXPECT_EQ(zawartosc[2], QStringList({"Zmiana firmy", "-", "Wiersz podwójny", "-", "Osoba wystawiająca noty..."}));
    EXPECT_EQ(zawartosc[3], QStringList({"Zestawienie not", "Eksport do arkusza (CSV)"}));
    EXPECT_EQ(zawartosc[4], QStringList({"Podręcznik", "Strona internetowa MERIVAN", "-", "Folder wydruków", "-",
                                         "Archiwizacja", "Dearchiwizacja"}));

    EXPECT_EQ(okno.actDodaj->shortcut(), QKeySequence(Qt::Key_Insert));
    EXPECT_EQ(okno.actPopraw->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(okno.actKasuj->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(okno.mnuPodrecznik->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(okno.actUp->text(), "Przesuń do góry");
    EXPECT_EQ(okno.actDown->text(), "Przesuń w dół");

    // With rows listed every command is enabled.
    EXPECT_TRUE(okno.actZmianaFirmy->isEnabled());
    EXPECT_TRUE(okno.mnuWierszPodwojny->isEnabled());
    EXPECT_TRUE(okno.mnuWierszPodwojny->isChecked());
    for (QAction* a : {okno.actDodaj, okno.actPopraw, okno.actKasuj, okno.actFiltr, okno.actDrukuj, okno.actRejestrNot,
                       okno.mnuOdbiorcy})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(okno.Archiwizacja1->isEnabled());
    EXPECT_TRUE(okno.Archiwizacja1->isVisible());

    // The panel texts begin with a space; with no filter set the filter panel holds just that
    // space.
    EXPECT_EQ(okno.findChild<QLabel*>("panelFirmy")->text(), " Firma testowa");
    EXPECT_EQ(okno.findChild<QLabel*>("panelFiltru")->text(), " ");
    EXPECT_FALSE(okno.findChild<QLabel*>("pnlWyborFirmy")->isVisible());
    EXPECT_EQ(okno.siatka()->currentIndex().row(), 4) << "the last row is current";

    // Who issues the notes here, asked from the menu.
    ui.odpowiedziTekstu = {" Jan  Kowalski "};
    // The answer has to be waiting before the trigger, which asks at once. It has stray spaces
    // before, between and after the words; the setting must hold it trimmed and with single
    // spaces.
    okno.findChild<QAction*>("actOsobaWystawiajaca")->trigger();
    EXPECT_EQ(ustawienia().Wystawil, "Jan Kowalski");
    // Where an operation put its file shows in the status bar, whole in
    // the tool tip, and can be selected to copy it.
    auto* stan = okno.findChild<QLabel*>("panelKomunikatu");
    ASSERT_NE(stan, nullptr);
    EXPECT_TRUE(stan->text().isEmpty());
    // Emitted on the model's behalf, so no file has to be printed; the label is already changed
    // when emit returns.
    emit okno.model().komunikatStanu("Zapisano PDF: /home/u/Wydruki/Nota_1_03_2024_Odbiorca.pdf");
    EXPECT_EQ(stan->text(), "Zapisano PDF: /home/u/Wydruki/Nota_1_03_2024_Odbiorca.pdf");
    EXPECT_EQ(stan->toolTip(), stan->text());
    EXPECT_TRUE(stan->textInteractionFlags() & Qt::TextSelectableByMouse);
}

TEST_F(OknoGlowne, WierszPodwojnyIKoloryWierszy)
{
    wypelnij();
    TfrmMain okno(dm);
    okno.resize(1000, 500);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QTableView* siatka = okno.siatka();
    const int linia = siatka->fontMetrics().lineSpacing();
    // The settings start with the double row on, so the first trigger below switches it off and
    // the second one on again.
    EXPECT_GE(siatka->rowHeight(0), 2 * linia);

    okno.mnuWierszPodwojny->trigger();
    EXPECT_FALSE(ustawienia().WierszPodwojny);
    EXPECT_LT(siatka->rowHeight(0), 2 * linia);
    {
        // The long text shows on one line, elided: its ink stays within one
        // line's height, nothing of a second line peeks in.
        siatka->setCurrentIndex(siatka->model()->index(4, 0));
        QApplication::processEvents();
        const QImage obraz = siatka->viewport()->grab().toImage();
        const QRect komorka = siatka->visualRect(siatka->model()->index(0, ModelListyNot::TRESC));
        // The limits start crossed over: if no dark pixel is found, gora stays below dol on the
        // screen and the check for drawn text fails.
        int gora = komorka.bottom(), dol = komorka.top();
        // The outermost pixels are skipped so that the cell's border is not taken for ink.
        for (int y = komorka.top() + 1; y < komorka.bottom(); ++y)
            for (int x = komorka.left() + 1; x < komorka.right(); ++x)
                if (qGray(obraz.pixel(x, y)) < 128) {
                    gora = qMin(gora, y);
                    dol = qMax(dol, y);
                }
        ASSERT_LE(gora, dol) << "no text drawn";
        // Both ends count, hence the + 1: ink from 3 to 14 is 12 pixels high.
        EXPECT_LE(dol - gora + 1, siatka->fontMetrics().height()) << "ink from " << gora << " to " << dol;
    }
    okno.mnuWierszPodwojny->trigger();
    EXPECT_GE(siatka->rowHeight(0), 2 * linia);

    // Rows 0, 2, 3 hold NUMER 4, 8 and 12: light green; row 4 is selected.
    siatka->setCurrentIndex(siatka->model()->index(4, 0));
    QApplication::processEvents();
    const QImage obraz = siatka->viewport()->grab().toImage();
    // Samples a point 3 pixels in from the cell's lower left corner, to meet the background and
    // not the figures.
    auto kolor = [&](int wiersz) {
        const int y = siatka->rowViewportPosition(wiersz) + siatka->rowHeight(wiersz) - 3;
        const int x = siatka->columnViewportPosition(ModelListyNot::sObciazylismy) + 3;
        return QColor(obraz.pixel(x, y));
    };
    const QColor zielony(203, 250, 209);
    EXPECT_EQ(kolor(0), zielony);
    EXPECT_EQ(kolor(2), zielony);
    EXPECT_EQ(kolor(3), zielony);
    // Row 1 holds NUMER 5 and has the ordinary row colour.
    EXPECT_EQ(kolor(1), QColor(208, 219, 249));
    EXPECT_NE(kolor(4), QColor(208, 219, 249)) << "a selected row keeps the selection colours";
    // Compared with the Active group of the palette, so the grid must paint as in an active
    // window.
    EXPECT_EQ(kolor(4), siatka->palette().color(QPalette::Active, QPalette::Highlight));
}

// Rows of the grid's viewport holding dark ink within a cell.
QPair<int, int> tusz(QTableView* siatka, int wiersz, int kolumna)
{
    const QImage obraz = siatka->viewport()->grab().toImage();
    const QRect komorka = siatka->visualRect(siatka->model()->index(wiersz, kolumna));
    // An empty cell returns dol = -1, less than gora: with top 100 and bottom 139 the result is
    // {39, -1}. Callers compare the two to learn whether there was text.
    int gora = komorka.bottom(), dol = komorka.top() - 1;
    for (int y = komorka.top() + 1; y < komorka.bottom(); ++y)
        for (int x = komorka.left() + 1; x < komorka.right(); ++x)
            if (qGray(obraz.pixel(x, y)) < 128) {
                gora = qMin(gora, y);
                dol = qMax(dol, y);
            }
    // Relative to the top of the cell, so results of different rows can be compared with font
    // heights directly.
    return {gora - komorka.top(), dol - komorka.top()};
}

TEST_F(OknoGlowne, WieleLiniiTresciWJednymIDwochLiniachWiersza)
{
    const int f = DodajFirme(dm, "Firma testowa", "NN/MM/RRRR");
    const int k = DodajOdbiorce(dm, f, "Odbiorca");
    DodajNote(dm, f, k, 45356, 1, 10000, 0, "Pierwsza linia\r\nDruga linia\r\nTrzecia linia");
    // Here the first line of the text alone fills both lines of the row, so wrapping counts
    // against the limit just as line breaks do.
    DodajNote(dm, f, k, 45356, 2, 10000, 0,
              "Bardzo długa pierwsza linia treści noty, która na pewno się zawinie w kolumnie\r\nDruga\r\nTrzecia");
    DodajNote(dm, f, k, 45356, 3, 10000, 0, "Jedna linia");
    // A fourth note takes the selection, since the last row is current on opening; rows 0 to 2
    // keep plain colours for the ink search.
    DodajNote(dm, f, k, 45356, 4, 10000, 0, "Wybrany wiersz");
    ustawienia().IDFirma = f;
    TfrmMain okno(dm);
    okno.resize(1000, 500);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QTableView* siatka = okno.siatka();
    ASSERT_EQ(siatka->currentIndex().row(), 3) << "the rows looked at are not selected";
    const QFontMetrics fm = siatka->fontMetrics();
    // Two lines: the first two lines of the text, nothing of the third.
    for (int w : {0, 1}) {
        // With line spacing and height both 16, say, the ink must start above 16 and span at least
        // 16 but under 32 pixels: two lines, not one or three.
        const auto [gora, dol] = tusz(siatka, w, ModelListyNot::TRESC);
        EXPECT_LT(gora, fm.lineSpacing()) << w;
        EXPECT_GE(dol - gora, fm.lineSpacing()) << "a second line shows, row " << w;
        EXPECT_LT(dol - gora, fm.lineSpacing() + fm.height()) << "nothing of a third line, row " << w;
    }
    okno.mnuWierszPodwojny->trigger();
    QApplication::processEvents();
    // One line: the first line only.
    for (int w : {0, 1, 2}) {
        const auto [gora, dol] = tusz(siatka, w, ModelListyNot::TRESC);
        // Needed beside the height check, which an empty cell would pass with a negative
        // difference.
        EXPECT_LE(gora, dol) << "text drawn, row " << w;
        EXPECT_LT(dol - gora, fm.height()) << "nothing of a second line, row " << w;
    }

    // What the lines are: the text's own lines, wrapped, the last one
    // elided when more is left.
    const QFont c = siatka->font();
    const QString tekst = "Pierwsza linia\r\nDruga linia\r\nTrzecia linia";
    const QChar el(0x2026);
    // At 1000 pixels none of these short lines wraps, so only the limit in the last argument cuts
    // the text. With a limit of 2 the third line is lost and the second gets the ellipsis; with 3
    // nothing is lost and none is added.
    EXPECT_EQ(KomorkaListyNot::LinieKomorki(tekst, c, 1000, 2), QStringList({"Pierwsza linia", "Druga linia" + QString(el)}));
    EXPECT_EQ(KomorkaListyNot::LinieKomorki(tekst, c, 1000, 1), QStringList({"Pierwsza linia" + QString(el)}));
    EXPECT_EQ(KomorkaListyNot::LinieKomorki(tekst, c, 1000, 3),
              QStringList({"Pierwsza linia", "Druga linia", "Trzecia linia"}));
    EXPECT_EQ(KomorkaListyNot::LinieKomorki("Jedna linia", c, 1000, 2), QStringList({"Jedna linia"}));
    // The grid hands the lines over joined by U+2028.
    EXPECT_EQ(KomorkaListyNot::LinieKomorki("raz" + QString(QChar::LineSeparator) + "dwa", c, 1000, 1),
              QStringList({"raz" + QString(el)}));
    // The width is that of \"raz dwa trzy \", so three words fit on the first line and the other
    // five do not fit on the second.
    const QStringList zawiniete =
        KomorkaListyNot::LinieKomorki("raz dwa trzy cztery pięć sześć siedem osiem", c, fm.horizontalAdvance("raz dwa trzy "), 2);
    ASSERT_EQ(zawiniete.size(), 2);
    // Trimmed because a wrapped line may keep the space it was broken at.
    EXPECT_EQ(zawiniete[0].trimmed(), "raz dwa trzy");
    EXPECT_TRUE(zawiniete[1].endsWith(el)) << zawiniete[1].toStdString();
    // The ellipsis has to fit within the column too, not be added beyond it.
    EXPECT_LE(fm.horizontalAdvance(zawiniete[1]), fm.horizontalAdvance("raz dwa trzy "));
}

// Where a cell holds dark ink, in the cell's coordinates.
QRect tuszKomorki(QTableView* siatka, int wiersz, int kolumna)
{
    const QImage obraz = siatka->viewport()->grab().toImage();
    const QRect komorka = siatka->visualRect(siatka->model()->index(wiersz, kolumna));
    // Starts as a null rectangle, which uniting ignores; it stays empty when the cell has no ink.
    QRect tusz;
    for (int y = komorka.top() + 1; y < komorka.bottom(); ++y)
        for (int x = komorka.left() + 1; x < komorka.right(); ++x)
            if (qGray(obraz.pixel(x, y)) < 128)
                tusz |= QRect(x - komorka.left(), y - komorka.top(), 1, 1);
    return tusz;
}

TEST_F(OknoGlowne, DuzeKwotyWLiscieSaCale)
{
    // The expected amounts need the Polish comma and non-breaking group spaces. UstawFormaty
    // follows each change of the default locale so that the program's formats agree with it.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormaty();
    // Puts the system locale back in a destructor, so this also happens when an ASSERT leaves the
    // test early. Declared before the window, it acts after the window is gone.
    struct Przywroc {
        ~Przywroc()
        {
            QLocale::setDefault(QLocale::system());
            UstawFormaty();
        }
    } przywroc;
    const int f = DodajFirme(dm, "Firma testowa", "NN/MM/RRRR");
    const int k = DodajOdbiorce(dm, f, "Odbiorca");
    // Four decimals are stored: 12345678901200 / 10000 is 1234567890,12.
    DodajNote(dm, f, k, 45356, 1, 12345678901200LL, 0, "Ponad miliard");
    // The widest amount tried: fourteen digits before the comma and a minus sign, in the other
    // amount column.
    DodajNote(dm, f, k, 45356, 2, 0, -999999999999999900LL, "Najmniejsza kwota");
    DodajNote(dm, f, k, 45356, 3, 10000, 0, "Wybrany wiersz");
    ustawienia().IDFirma = f;
    TfrmMain okno(dm);
    okno.resize(1000, 500);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QTableView* siatka = okno.siatka();
    ASSERT_EQ(siatka->currentIndex().row(), 2) << "the rows looked at are not selected";
    const QFontMetrics fm = siatka->fontMetrics();
    const QString nbsp(QChar(0x00A0));
    const struct {
        int wiersz, kolumna;
        QString tekst;
    } kwoty[] = {
        {0, ModelListyNot::sObciazylismy, "1" + nbsp + "234" + nbsp + "567" + nbsp + "890,12"},
        {1, ModelListyNot::sUznalismy, "-99" + nbsp + "999" + nbsp + "999" + nbsp + "999" + nbsp + "999,99"},
    };
    // Also after the user drags the column narrower than its amounts.
    for (bool zwezona : {false, true}) {
        // The widths of the first pass are changed for good, so the narrowed case has to come
        // second.
        if (zwezona) {
            // 40 pixels cannot hold either amount; the checks below pass only if the column ends
            // up wide enough again.
            siatka->horizontalHeader()->resizeSection(ModelListyNot::sObciazylismy, 40);
            siatka->horizontalHeader()->resizeSection(ModelListyNot::sUznalismy, 40);
            QApplication::processEvents();
        }
        for (const auto& kw : kwoty) {
            SCOPED_TRACE(kw.tekst.toStdString() + (zwezona ? " (zwężona)" : ""));
            EXPECT_EQ(siatka->model()->index(kw.wiersz, kw.kolumna).data().toString(), kw.tekst);
            // Drawn whole: on one line, neither wrapped nor elided nor clipped.
            const QRect tusz = tuszKomorki(siatka, kw.wiersz, kw.kolumna);
            ASSERT_FALSE(tusz.isEmpty());
            EXPECT_LT(tusz.height(), fm.height()) << "one line";
            // Ink is a little narrower than the text's advance, because glyphs have blank margins;
            // one average character is allowed for that. A missing digit group would exceed it.
            EXPECT_GE(tusz.width(), fm.horizontalAdvance(kw.tekst) - fm.averageCharWidth());
            // Ink reaching the last pixels of the column would suggest a clipped figure.
            EXPECT_LT(tusz.right(), siatka->columnWidth(kw.kolumna) - 1);
        }
    }
}

TEST_F(OknoGlowne, KomunikatWPaskuStanuCalyIPrzezChwile)
{
    wypelnij();
    TfrmMain okno(dm);
    okno.resize(800, 500);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    // Remembered before the message, as a label asking for more room could stretch the window.
    const QSize rozmiar = okno.size();
    auto* stan = okno.findChild<QLabel*>("panelKomunikatu");
    ASSERT_NE(stan, nullptr);
    const QString tekst = "Numer 5/03/2024 nadano w międzyczasie na innym stanowisku: nota otrzymała numer 6/03/2024.";
    emit okno.model().komunikatStanu(tekst);
    QApplication::processEvents();
    // Whole within the panel, wrapped when it must, the window as wide as it was.
    EXPECT_EQ(stan->text(), tekst);
    EXPECT_TRUE(stan->isVisible());
    okno.grab().save("/tmp/okno_komunikat.png");
    const QRect wnetrze = stan->contentsRect();
    // The text is measured the way the label draws it. Without word wrap it counts as a single
    // line, and a long message then fails the width check.
    const int zawijanie = stan->wordWrap() ? int(Qt::TextWordWrap) : 0;
    const QRect potrzebny = stan->fontMetrics().boundingRect(wnetrze, int(Qt::AlignLeft | Qt::AlignTop) | zawijanie, tekst);
    EXPECT_LE(potrzebny.width(), wnetrze.width());
    EXPECT_LE(potrzebny.height(), wnetrze.height());
    EXPECT_EQ(okno.size(), rozmiar);

    // For a while only: 15 s (not waited for here).
    auto* czas = okno.findChild<QTimer*>("czasKomunikatu");
    ASSERT_NE(czas, nullptr);
    EXPECT_TRUE(czas->isActive());
    // Checked before start(1) below, which overwrites the interval.
    EXPECT_EQ(czas->interval(), 15000);
    // Restarts the window's own timer with 1 ms, so its real handler clears the message without
    // the long wait.
    czas->start(1);
    EXPECT_TRUE(czekaj([&] { return stan->text().isEmpty(); }));
    EXPECT_TRUE(stan->toolTip().isEmpty());
    EXPECT_FALSE(stan->isVisible());

    // The next command puts it away; the notice a command gives stays.
    emit okno.model().komunikatStanu(tekst);
    okno.mnuWierszPodwojny->trigger();
    EXPECT_TRUE(stan->text().isEmpty());
    // Qt calls slots in the order they were connected, so this one runs after those the window
    // connected while it was built. The notice it gives must survive the clearing seen just above.
    QObject::connect(okno.mnuWierszPodwojny, &QAction::triggered, &okno.model(),
                     [&] { emit okno.model().komunikatStanu(tekst); });
    okno.mnuWierszPodwojny->trigger();
    EXPECT_EQ(stan->text(), tekst);
}

TEST_F(OknoGlowne, NajmniejszeOknoPokazujeWszystkoATrescBierzeSzerokosc)
{
    // First with no company, its panel and button over the grid, then with
    // the list.
    for (bool bezFirmy : {true, false}) {
        SCOPED_TRACE(bezFirmy ? "bez firmy" : "z firmą");
        // Filled only for the second pass, so that the first window opens with no company chosen.
        if (!bezFirmy)
            wypelnij();
        TfrmMain okno(dm);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        // Qt does not let a window go below its minimum size, so this yields the smallest one the
        // user can reach.
        okno.resize(1, 1);
        QApplication::processEvents();
        EXPECT_EQ(okno.size(), okno.minimumSize());
        const QRect wnetrze = okno.rect();
        QList<QAbstractButton*> przyciski;
        // Buttons without an object name are left out, such as those Qt's own widgets create
        // inside themselves.
        for (QAbstractButton* b : okno.findChildren<QAbstractButton*>())
            if (b->isVisible() && !b->objectName().isEmpty())
                przyciski << b;
        // One more is expected without a company: the button on the panel that asks for one.
        EXPECT_GE(przyciski.size(), bezFirmy ? 8 : 7);
        for (QAbstractButton* b : przyciski) {
            // The buttons may have different parents, so their positions are brought to window
            // coordinates before they are compared.
            const QRect r(b->mapTo(&okno, QPoint(0, 0)), b->size());
            EXPECT_TRUE(wnetrze.contains(r)) << b->objectName().toStdString();
            EXPECT_GE(b->width(), b->minimumSizeHint().width()) << b->objectName().toStdString();
            for (QAbstractButton* inny : przyciski) {
                if (inny == b)
                    continue;
                EXPECT_FALSE(r.intersects(QRect(inny->mapTo(&okno, QPoint(0, 0)), inny->size())))
                    << b->objectName().toStdString() << " over " << inny->objectName().toStdString();
            }
        }
        QTableView* siatka = okno.siatka();
        // Every column whole, the note text with room to spare.
        EXPECT_EQ(siatka->horizontalScrollBar()->maximum(), 0);
        const int tresc = siatka->columnWidth(ModelListyNot::TRESC);
        EXPECT_GE(tresc, 100);
        okno.resize(okno.width() + 200, okno.height());
        QApplication::processEvents();
        // The note text column takes the whole 200 pixels of the wider window, and the name column
        // beside it keeps its 220.
        EXPECT_EQ(siatka->columnWidth(ModelListyNot::TRESC), tresc + 200);
        EXPECT_EQ(siatka->columnWidth(ModelListyNot::NAZWA1), 220);
    }
}

TEST_F(OknoGlowne, TabWychodziZSiatkiStrzalkiWNiej)
{
    wypelnij();
    TfrmMain okno(dm);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    // focusWidget reports a widget only while the application has an active window.
    QApplication::setActiveWindow(&okno);
    okno.siatka()->setFocus();
    okno.siatka()->setCurrentIndex(okno.siatka()->model()->index(2, 0));
    QTest::keyClick(okno.siatka(), Qt::Key_Down);
    EXPECT_EQ(okno.siatka()->currentIndex().row(), 3);
    // The model's current row has to follow the grid's, since commands work on the model.
    EXPECT_EQ(okno.model().biezacy(), 3);
    QTest::keyClick(okno.siatka(), Qt::Key_Tab);
    EXPECT_EQ(okno.siatka()->currentIndex().row(), 3) << "Tab does not move within the grid";
    // Stops here if focus went nowhere, as the lines below dereference the widget.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_NE(QApplication::focusWidget(), okno.siatka());
    EXPECT_TRUE(QApplication::focusWidget()->objectName().startsWith("bbtn"))
        << QApplication::focusWidget()->objectName().toStdString();
}

TEST_F(OknoGlowne, WylaczonePozycjeMenuWygladajaNaWylaczone)
{
    // The style file below can be opened only once the resources are registered.
    zasobyStylu();
    QFile styl(":/styl/kalvet.qss");
    ASSERT_TRUE(styl.open(QIODevice::ReadOnly));
    QMenu menu;
    menu.setStyleSheet(QString::fromUtf8(styl.readAll()));
    QAction* wlaczona = menu.addAction("Zestawienie not");
    // The same words as the enabled item, so a difference in ink comes from the state alone and
    // not from the letters.
    QAction* wylaczona = menu.addAction("Zestawienie not");
    wylaczona->setEnabled(false);
    // popup returns at once, whereas exec would block the test until the menu closed.
    menu.popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QImage obraz = menu.grab().toImage();
    // The darkest ink of each item: the disabled one is clearly lighter.
    auto najciemniejszy = [&](QAction* a) {
        const QRect r = menu.actionGeometry(a);
        int min = 255;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                min = qMin(min, qGray(obraz.pixel(x, y)));
        return min;
    };
    // Grey runs from 0 for black to 255 for white; a gap above 60 is a plain difference, not a
    // matter of smoothed edges.
    EXPECT_GT(najciemniejszy(wylaczona), najciemniejszy(wlaczona) + 60);
    menu.close();
}

TEST_F(OknoGlowne, PolaWylaczoneWygladajaNaWylaczoneAStrzalkiSaRysowane)
{
    zasobyStylu();
    QFile styl(":/styl/kalvet.qss");
    ASSERT_TRUE(styl.open(QIODevice::ReadOnly));
    const QString arkusz = QString::fromUtf8(styl.readAll());
    // Every picture the sheet names is in the resources: a missing one
    // leaves the spin and date fields without arrows.
    const QRegularExpression url(R"(url\(([^)]+)\))");
    int obrazy = 0;
    for (auto m = url.globalMatch(arkusz); m.hasNext(); ++obrazy) {
        const QString nazwa = m.next().captured(1);
        EXPECT_FALSE(QImage(nazwa).isNull()) << nazwa.toStdString();
    }
    // Guards the loop above: with no match it would check nothing and still pass.
    EXPECT_GE(obrazy, 4);

    QWidget okno;
    okno.setStyleSheet(arkusz);
    auto* uklad = new QVBoxLayout(&okno);
    auto* wlaczone = new QLineEdit("Łąka");
    auto* wylaczone = new QLineEdit("Łąka");
    wylaczone->setEnabled(false);
    auto* numer = new QSpinBox;
    uklad->addWidget(wlaczone);
    uklad->addWidget(wylaczone);
    uklad->addWidget(numer);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    const QImage a = wlaczone->grab().toImage();
    const QImage b = wylaczone->grab().toImage();
    // Six pixels from the right edge at half height, well past the short word, so the background
    // is compared and not the text.
    const QPoint tlo(a.width() - 6, a.height() / 2);
    EXPECT_GT(qGray(a.pixel(tlo)) - qGray(b.pixel(tlo)), 8) << "the disabled field has a background of its own";
    // The up arrow: dark ink near the top of the right edge.
    const QImage s = numer->grab().toImage();
    int najciemniejszy = 255;
    // Searches the upper half of the last 16 columns, without the outer edge, where a dark frame
    // could pass for the arrow.
    for (int y = 1; y < s.height() / 2; ++y)
        for (int x = s.width() - 16; x < s.width() - 1; ++x)
            najciemniejszy = qMin(najciemniejszy, qGray(s.pixel(x, y)));
    EXPECT_LT(najciemniejszy, 80);
}

TEST_F(OknoGlowne, BezFirmyIStanowiskoSieciowe)
{
    Srodowisko s = srodowisko();
    // Set before the window is built, with no company in the settings. The archive commands,
    // visible in the menu test, must be hidden at a network workstation.
    s.liniaSieciowa = "serwer:C:\\Dane";
    UstawSrodowisko(s);
    TfrmMain okno(dm);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_TRUE(okno.findChild<QLabel*>("pnlWyborFirmy")->isVisible());
    EXPECT_EQ(okno.findChild<QLabel*>("panelFirmy")->text(), " BRAK WYBRANEJ FIRMY");
    EXPECT_FALSE(okno.Archiwizacja1->isVisible());
    EXPECT_FALSE(okno.Dearchiwizacja1->isVisible());
}

TEST_F(OknoGlowne, EscPytaIZapisujeUkladSiatki)
{
    wypelnij();
    TfrmMain okno(dm);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    bool zamkniete = false;
    QObject::connect(&okno, &TfrmMain::zamkniete, [&] { zamkniete = true; });
    // 7 answers No and 6, used further down, answers Yes.
    ui.odpowiedzi = {7};
    // Sent to the grid, which holds the keyboard in normal use; Esc must still reach the window
    // from there.
    QTest::keyClick(okno.siatka(), Qt::Key_Escape);
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tytul, "Wyjście z programu");
    EXPECT_TRUE(okno.isVisible()) << "No keeps the program running";
    EXPECT_FALSE(zamkniete);

    // Changed after the refused exit, so the new width can be saved only by the close that
    // follows.
    okno.siatka()->setColumnWidth(ModelListyNot::NAZWA1, 333);
    ui.odpowiedzi = {6};
    // The menu leads to the same question as Esc, and this time the answer lets the window close.
    okno.mnuWyjscie->trigger();
    EXPECT_TRUE(zamkniete);
    EXPECT_FALSE(okno.isVisible());

    // The next window comes back with the same column layout.
    TfrmMain nastepne(dm);
    EXPECT_EQ(nastepne.siatka()->columnWidth(ModelListyNot::NAZWA1), 333);
}

TEST_F(OknoGlowne, OdswiezenieTakzeGdyOtwartyJestDialog)
{
    wypelnij();
    TfrmMain okno(dm);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    // Waits until the window listens for database events; a change committed earlier might go
    // unnoticed.
    ASSERT_TRUE(czekaj([&] { return okno.zdarzenia() && okno.zdarzenia()->uzbrojone(); }));
    const int przed = okno.model().lista().liczba();
    okno.siatka()->setCurrentIndex(okno.siatka()->model()->index(1, 0));

    // Another workstation adds a position while a modal box is open here.
    TDataModule1 drugie(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    QtUzytkownik prawdziwy;
    // The fake user opens no window, so the real one is put in for this part to get a true modal
    // box.
    UstawUzytkownika(&prawdziwy);
    bool odswiezoneWDialogu = false;
    QTimer zegar;
    QElapsedTimer czas;
    czas.start();
    QObject::connect(&zegar, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        // Lets the box stand for at least 50 ms before anything is judged or closed.
        if (czas.elapsed() < 50)
            return;
        if (okno.model().lista().liczba() == przed + 1)
            odswiezoneWDialogu = true;
        // Closes the box on success or after 5 s, so a refresh that never comes fails the test
        // instead of hanging it.
        if (odswiezoneWDialogu || czas.elapsed() > 5000) {
            zegar.stop();
            QTest::keyClick(dialog, Qt::Key_Return);
        }
    });
    // Queued now but run by the box's event loop, since PokazInformacje blocks before control
    // returns to this test. The note is thus added while the box is open.
    QTimer::singleShot(0, [&] {
        DodajNote(drugie, ustawienia().IDFirma, okno.model().lista().wiersz(0).IDKONTRAHENT, 45400, 1, 1, 0, "nowa");
    });
    zegar.start(20);
    PokazInformacje("Dialog otwarty");
    // Puts the fake back before prawdziwy goes out of scope.
    UstawUzytkownika(&ui);
    EXPECT_TRUE(odswiezoneWDialogu);
    // The new note's date, 45400, is later than the 45356 of the others, so it is listed after
    // them and row 1 stays row 1.
    EXPECT_EQ(okno.model().biezacy(), 1) << "the current row is kept";
    EXPECT_EQ(okno.siatka()->currentIndex().row(), 1);
}

// Another workstation's change comes in while the grid keeps taking keys:
// the status bar says the list is being read while it is, the row stays
// on its note, the sums follow the new rows.
TEST_F(OknoGlowne, OdswiezenieWTleZPostepemWPaskuStanu)
{
    wypelnij();
    TfrmMain okno(dm);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    ASSERT_TRUE(czekaj([&] { return okno.zdarzenia() && okno.zdarzenia()->uzbrojone(); }));
    auto* panelOdczytu = okno.findChild<QLabel*>("panelOdczytu");
    auto* panelSum = okno.findChild<QLabel*>("panelSum");
    ASSERT_TRUE(panelOdczytu && panelSum);
    EXPECT_FALSE(panelOdczytu->isVisible());
    okno.siatka()->setFocus();
    okno.siatka()->setCurrentIndex(okno.siatka()->model()->index(2, 0));
    // The note is remembered by its identifier because its row number is about to change.
    const int biezaca = okno.model().IDNOTABiezacej();
    // Without a delay even this very short read shows its progress.
    okno.model().ustawOpoznieniePostepu(0);
    bool widocznyPostep = false;
    // The panel is looked at inside the signal, since it is hidden again by the time the wait
    // below ends. Connected after the window's own slots, this one sees the panel already updated.
    QObject::connect(&okno.model(), &ModelOknaGlownego::postepOdczytu, [&](bool trwa) {
        if (trwa)
            widocznyPostep = panelOdczytu->isVisible() && panelOdczytu->text().contains("Odczyt listy");
    });

    TDataModule1 drugie(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    DodajNote(drugie, ustawienia().IDFirma, okno.model().lista().wiersz(0).IDKONTRAHENT, 45356, 1, 70000, 0,
              "przed wszystkimi");
    // Six rows alone are not enough: the read must also have ended before the panels are checked.
    ASSERT_TRUE(czekaj([&] { return okno.model().lista().liczba() == 6 && !okno.model().odczytWToku(); }));
    EXPECT_TRUE(widocznyPostep);
    EXPECT_FALSE(panelOdczytu->isVisible());
    EXPECT_EQ(okno.model().IDNOTABiezacej(), biezaca);
    // The new note has the same date and number 1, so it goes ahead of number 4 and the kept note
    // moves from row 2 to row 3.
    EXPECT_EQ(okno.siatka()->currentIndex().row(), 3);
    EXPECT_TRUE(panelSum->text().contains("Pozycji: 6")) << panelSum->text().toStdString();
    EXPECT_EQ(panelSum->text(), SumyListy::policz(okno.model().lista()).tekst());
    // 420000 from the five notes of wypelnij plus the 70000 just added.
    EXPECT_EQ(okno.model().sumy().obciazylismy, 490000);
    // The grid goes on from the kept row.
    QTest::keyClick(okno.siatka(), Qt::Key_Down);
    EXPECT_EQ(okno.model().biezacy(), 4);
}

// Typing in the list while another workstation commits through the server:
// every refresh keeps the text typed so far and the note it found, so the
// whole word lands on its note, not on one a single letter finds.
TEST_F(OknoGlowneSerwer, PisanieWLisciePrzetrwaOdswiezenieZInnegoStanowiska)
{
    // Comes before any database is made, which is why this fixture holds none and the objects are
    // created in the test.
    if (!BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    FalszywyUzytkownik ui;
    BazaTestowa baza;
    TDataModule1 dm(baza.przezSerwer(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    // The second connection plays the other workstation; both go through the server, so its
    // commits reach the window as events.
    TDataModule1 drugie(baza.przezSerwer(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    const int f = DodajFirme(dm, "Firma", "NN/MM/RRRR");
    const int alfa = DodajOdbiorce(dm, f, "Alfa");
    DodajNote(dm, f, alfa, 45356, 1, 10000, 0, "alfa");
    DodajNote(dm, f, DodajOdbiorce(dm, f, "Żółw Spółka"), 45356, 2, 10000, 0, "żółw");
    // \"żół\" begins both this customer and the one before; only the fourth letter tells them
    // apart. Losing the typed text on a refresh would therefore lead to another row.
    const int zolc = DodajNote(dm, f, DodajOdbiorce(dm, f, "Żółć i Syn"), 45356, 3, 10000, 0, "żółć");
    ustawienia().IDFirma = f;

    TfrmMain okno(dm);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    ASSERT_TRUE(czekaj([&] { return okno.zdarzenia() && okno.zdarzenia()->uzbrojone(); }));
    okno.siatka()->setFocus();
    okno.siatka()->setCurrentIndex(okno.siatka()->model()->index(0, 0));
    auto* panel = okno.findChild<QLabel*>("panelSzukania");
    ASSERT_NE(panel, nullptr);

    int liczba = okno.model().lista().liczba();
    const QString slowo = QStringLiteral("żółć");
    for (int i = 0; i < slowo.size(); ++i) {
        // The letter travels as the event's text, with no key code, as these Polish letters go
        // beyond the plain characters keyClick handles.
        QTest::sendKeyEvent(QTest::Click, okno.siatka(), Qt::Key_unknown, QString(slowo[i]), Qt::NoModifier);
        // No change follows the last letter, so the search result is checked as typed.
        if (i + 1 == slowo.size())
            break;
        // A note of the day before: it comes first and moves every row.
        DodajNote(drugie, f, alfa, 45355, 10 + i, 10000, 0, "z drugiego stanowiska");
        ++liczba;
        ASSERT_TRUE(czekaj([&] { return okno.model().lista().liczba() == liczba && !okno.model().odczytWToku(); }))
            << "the other workstation's note never came";
        // After the second letter, for example, the panel must still read \" Szukane: żó\"
        // although the list was read anew.
        EXPECT_EQ(panel->text(), " Szukane: " + slowo.left(i + 1)) << "kept through the refresh";
    }
    EXPECT_EQ(panel->text(), " Szukane: żółć");
    // Three earlier notes were put in front, so the note found has moved from row 2 to row 5; its
    // identifier has not changed.
    EXPECT_EQ(okno.model().IDNOTABiezacej(), zolc);
    EXPECT_EQ(okno.siatka()->currentIndex().row(), okno.model().biezacy());
    // The refreshes must not have raised a message while the user was typing.
    EXPECT_TRUE(ui.teksty().isEmpty()) << ui.teksty().join(" | ").toStdString();
}
