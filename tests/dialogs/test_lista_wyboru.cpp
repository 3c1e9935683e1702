/*
 * Exercises a pick list kept in a text file with one item per line, first through the model alone
 * and then through the dialog built on it. The fake user supplies the answers: a test queues
 * replies to questions and text prompts before the call that asks for them, then checks the
 * recorded messages, the marked row and the bytes of the file. Additions, edits and deletions
 * reach the disk at once, so the file can be compared straight after each step.
 */
#include "FalszywyUzytkownik.h"

#include "app/Komunikaty.h"
#include "dialogs/ListaWyboru_Vok.h"
#include "dialogs/ModelListyWyboru.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The fixture creates only the folder, not the list file, so a test that never calls zapisz starts
// from a missing file, which the model treats as an empty list.
class ListaWyboru : public ::testing::Test {
protected:
    QString sciezka() const { return katalog.path() + "/Opisy.txt"; }
    void zapisz(const QByteArray& b) const
    {
        QFile f(sciezka());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QByteArray bajty() const
    {
        QFile f(sciezka());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir katalog;
    FalszywyUzytkownik ui;
};

}  // namespace

TEST_F(ListaWyboru, WyborZDwukropkiemIBezZaznaczenia)
{
    zapisz("Czynsz: za lokal\r\nOdsetki\r\n:komentarz\r\n");
    ModelListyWyboru m(sciezka());
    EXPECT_EQ(m.zaznaczona(), -1);
    // With nothing marked, the choice fails and says so on each attempt, and editing and deleting
    // stop before any prompt opens.
    EXPECT_FALSE(m.Wybierz());
    EXPECT_FALSE(m.Wybierz());
    m.Popraw();
    m.Usun();
    EXPECT_EQ(ui.teksty(), QStringList({"Nie został zaznaczony żaden wiersz do wyboru.",
                                        "Nie został zaznaczony żaden wiersz do wyboru.",
                                        "Proszę wybrać wiersz do edycji.", "Proszę wybrać wiersz do usunięcia."}));
    EXPECT_EQ(ui.komunikaty[0].tytul, " BŁĄD !");
    EXPECT_TRUE(ui.wprowadzenia.isEmpty());

    // The chosen text ends before the first colon. A line that begins with a colon is all comment,
    // yet choosing it succeeds and gives an empty text, so callers cannot take empty for failure
    // of Wybierz.
    const std::pair<int, const char*> wybory[] = {{0, "Czynsz"}, {1, "Odsetki"}, {2, ""}};
    for (const auto& [i, wynik] : wybory) {
        m.zaznacz(i);
        ASSERT_TRUE(m.Wybierz());
        EXPECT_EQ(m.Wybrany, QString::fromUtf8(wynik));
    }
}

TEST_F(ListaWyboru, DodajPoprawUsunZapisujaOdRazu)
{
    ModelListyWyboru m(sciezka());
    EXPECT_TRUE(m.pozycje().isEmpty());
    // A null string means Cancel, while the empty but non-null one used below is a real answer.
    // Code that tests only isEmpty would mix the two up.
    ui.odpowiedziTekstu = {QString()};  // Cancel
    m.Nowy();
    EXPECT_FALSE(QFile::exists(sciezka()));
    ui.odpowiedziTekstu = {"Usługa księgowa"};
    m.Nowy();
    EXPECT_EQ(ui.wprowadzenia.last(), QStringList({"Nowa pozycja", "Wprowadź nową pozycję:", ""}));
    EXPECT_EQ(bajty(), QString("Usługa księgowa\r\n").toUtf8());
    EXPECT_EQ(m.zaznaczona(), 0);
    // Even an empty text is an item.
    ui.odpowiedziTekstu = {""};
    m.Nowy();
    EXPECT_EQ(bajty(), QString("Usługa księgowa\r\n\r\n").toUtf8());

    m.zaznacz(0);
    // An item is one line of the file, so the break inside the answer turns into a space; kept as
    // it is, it would split the item in two at the next load.
    ui.odpowiedziTekstu = {"Usługa\ndwie linie"};
    m.Popraw();
    EXPECT_EQ(ui.wprowadzenia.last(), QStringList({"Edycja", "Popraw wybraną linię", "Usługa księgowa"}));
    EXPECT_EQ(m.pozycje(), QStringList({"Usługa dwie linie", ""}));

    ui.odpowiedzi = {kIdNie};
    m.Usun();
    EXPECT_EQ(ui.komunikaty.last().tekst, "Czy usunąć wskazaną pozycję ?");
    EXPECT_EQ(ui.komunikaty.last().flagi, kFlagiPytanieNie);
    EXPECT_EQ(m.pozycje().size(), 2);
    ui.odpowiedzi = {kIdTak};
    m.Usun();
    // The first item is gone and the empty one remains, stored as a bare line ending.
    EXPECT_EQ(bajty(), QByteArray("\r\n"));
}

TEST_F(ListaWyboru, SzukanieNastepnego)
{
    zapisz("jeden\r\ndwa\r\ntrzy\r\nżółty kot\r\npięć\r\n");
    ModelListyWyboru m(sciezka());
    // The search starts after the marked row and ignores letter case, Polish letters included:
    // from row 1 it skips "trzy" and finds "żółty kot" in row 3.
    m.zaznacz(1);
    ui.odpowiedziTekstu = {"ŻÓŁ"};
    m.Szukaj();
    EXPECT_EQ(m.zaznaczona(), 3);
    EXPECT_EQ(m.lokSzukane, "ŻÓŁ");
    // Again: nothing further, so it stops on the last item.
    ui.odpowiedziTekstu = {"żół"};
    m.Szukaj();
    EXPECT_EQ(ui.wprowadzenia.last(), QStringList({"Szukaj pozycję", "Wpisz szukaną frazę", "ŻÓŁ"}));
    EXPECT_EQ(m.zaznaczona(), 4);
    // From the last item it starts again at the top.
    ui.odpowiedziTekstu = {"e"};
    // The top row itself is tested after the wrap, so "jeden" is found in row 0 and not passed
    // over.
    m.Szukaj();
    EXPECT_EQ(m.zaznaczona(), 0);
    // An empty phrase matches nothing.
    ui.odpowiedziTekstu = {""};
    m.Szukaj();
    // The search ran from row 0 to the end without a hit, so the mark landed on the last row, as
    // with any phrase not found.
    EXPECT_EQ(m.zaznaczona(), 4);
    // Cancel leaves everything.
    ui.odpowiedziTekstu = {QString()};
    m.Szukaj();
    EXPECT_EQ(m.zaznaczona(), 4);
    EXPECT_EQ(m.lokSzukane, "");

    m.PelnaEdycja();
    EXPECT_EQ(ui.otwarteDokumenty, QStringList({sciezka()}));
}

TEST_F(ListaWyboru, OknoKlawiszeIWybor)
{
    zapisz("Czynsz:\tza lokal\r\nOdsetki\r\n");
    TfrmListaWyboru okno("Opisy", sciezka(), 600, 400);
    okno.show();
    // Sizes are settled only once the window is really on screen, so the checks below must wait
    // for this.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_EQ(okno.windowTitle(), "Opisy");
    // The size asked for, unless the buttons need more room than that.
    EXPECT_EQ(okno.height(), 400);
    EXPECT_GE(okno.width(), 600);
    EXPECT_LE(okno.width(), qMax(600, okno.minimumSizeHint().width()));
    EXPECT_EQ(okno.ListBox1->count(), 2);
    EXPECT_TRUE(okno.ListBox1->selectedItems().isEmpty());
    EXPECT_EQ(okno.model().zaznaczona(), -1);
    // The tab is expanded to the next multiple of eight columns: "Czynsz:" takes seven, so a
    // single space fills the gap.
    EXPECT_EQ(okno.ListBox1->item(0)->text(), "Czynsz: za lokal");
    EXPECT_EQ(okno.ListBox1->font().pointSize(), 10);
    QStringList przyciski;
    for (QPushButton* b : okno.findChildren<QPushButton*>()) {
        przyciski << b->text();
        EXPECT_EQ(b->accessibleName(), b->text());
    }
    EXPECT_EQ(przyciski, QStringList({"Dodaj", "Popraw", "Kasuj", "Szukaj", "Edycja listy", "Wybierz", "Zamknij"}));

    ui.odpowiedziTekstu = {"Prowizja: od sprzedaży"};
    // Insert appends and moves to the new row, F5 edits the current one, and Delete removes it
    // after a yes. Deleting row 1 moves "Prowizja" up from row 2 to row 1, the row the
    // double-click below aims at.
    QTest::keyClick(okno.ListBox1, Qt::Key_Insert);
    EXPECT_EQ(okno.ListBox1->count(), 3);
    EXPECT_EQ(okno.ListBox1->currentRow(), 2);
    EXPECT_TRUE(bajty().endsWith(QString("Prowizja: od sprzedaży\r\n").toUtf8()));
    ui.odpowiedziTekstu = {"Odsetki karne"};
    okno.ListBox1->setCurrentRow(1);
    QTest::keyClick(okno.ListBox1, Qt::Key_F5);
    EXPECT_EQ(okno.ListBox1->item(1)->text(), "Odsetki karne");
    ui.odpowiedzi = {kIdTak};
    QTest::keyClick(okno.ListBox1, Qt::Key_Delete);
    EXPECT_EQ(okno.ListBox1->count(), 2);

    // Double-click chooses the item, up to its colon.
    okno.ListBox1->setCurrentRow(1);
    const QRect r = okno.ListBox1->visualItemRect(okno.ListBox1->item(1));
    // visualItemRect gives viewport coordinates, so the clicks go to the viewport and not to the
    // list widget.
    QTest::mouseClick(okno.ListBox1->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(okno.ListBox1->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    EXPECT_EQ(okno.model().Wybrany, "Prowizja");
}

TEST_F(ListaWyboru, EscZamykaBezWyboru)
{
    // WybierzZListy returns only when its window closes, so the key press has to be queued
    // beforehand; the timer fires once the dialog's own event loop is running.
    QTimer::singleShot(0, [] {
        QWidget* okno = QApplication::activeModalWidget();
        ASSERT_NE(okno, nullptr);
        QTest::keyClick(okno, Qt::Key_Escape);
    });
    EXPECT_EQ(TfrmListaWyboru::WybierzZListy("Opisy", sciezka(), 600, 400), QString());
}

TEST_F(ListaWyboru, BardzoDlugaLiniaPokazanaUcietaIZapisanaCala)
{
    // A line of a megabyte, longer than any note text, beside an ordinary
    // one: the list shows its start, the file keeps every byte.
    const QByteArray dluga = "Refaktura: " + QByteArray(1024 * 1024, 'x');
    // The leading three bytes are the UTF-8 byte order mark. It must not show up in the first
    // item, yet it has to survive the save that follows the insertion.
    const QByteArray przed = "\xEF\xBB\xBF" + dluga + "\r\nCzynsz\r\n";
    zapisz(przed);
    TfrmListaWyboru okno("Opisy", sciezka(), 600, 400);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    ASSERT_EQ(okno.ListBox1->count(), 2);
    const QString widoczna = okno.ListBox1->item(0)->text();
    // The one extra character is the ellipsis that marks the cut.
    EXPECT_EQ(widoczna.size(), ModelListyWyboru::kNajdluzszaWyswietlana + 1);
    EXPECT_TRUE(widoczna.startsWith("Refaktura: xxx"));
    EXPECT_TRUE(widoczna.endsWith(QChar(0x2026)));
    EXPECT_EQ(okno.ListBox1->item(1)->text(), "Czynsz");

    ui.odpowiedziTekstu = {"Odsetki"};
    QTest::keyClick(okno.ListBox1, Qt::Key_Insert);
    EXPECT_EQ(bajty(), przed + "Odsetki\r\n");
    EXPECT_EQ(okno.ListBox1->item(0)->text(), widoczna);

    // Chosen, it still gives the text before its colon.
    okno.ListBox1->setCurrentRow(0);
    okno.actWybierz->trigger();
    EXPECT_EQ(okno.model().Wybrany, "Refaktura");

    // Tabs of a long line are expanded in the part shown.
    EXPECT_EQ(ModelListyWyboru::DoWyswietlenia("a\tb" + QString(300, u'c')),
              "a       b" + QString(ModelListyWyboru::kNajdluzszaWyswietlana - 3, u'c') + QChar(0x2026));
    // The limit counts characters before tabs are expanded, so the text above may come out longer
    // than the limit. A text of exactly the limit is shown whole, without an ellipsis.
    EXPECT_EQ(ModelListyWyboru::DoWyswietlenia(QString(ModelListyWyboru::kNajdluzszaWyswietlana, u'd')),
              QString(ModelListyWyboru::kNajdluzszaWyswietlana, u'd'));
    // A line of a hand-edited file that would turn itself around on screen
    // shows as written; the file keeps it.
    EXPECT_EQ(ModelListyWyboru::DoWyswietlenia(QStringLiteral("Kara\t\u202Eumowna\u202C\u0007")), "Kara    umowna");
}

// The starter list the installation ships: a colon would start a comment
// and the chosen text would lose what follows it, so every line must come
// through the picklist whole.
TEST_F(ListaWyboru, DostarczonaListaWybieranaWCalosci)
{
    ModelListyWyboru m(KALVET_OPISY_STARTOWE);
    // A wrong path would give an empty list, and the loop below would then pass without checking
    // anything.
    ASSERT_GT(m.pozycje().size(), 10) << KALVET_OPISY_STARTOWE;
    for (int i = 0; i < m.pozycje().size(); ++i) {
        const QString linia = m.pozycje().at(i);
        EXPECT_FALSE(linia.trimmed().isEmpty()) << "linia " << i + 1;
        m.zaznacz(i);
        ASSERT_TRUE(m.Wybierz());
        // Wybierz cuts at a colon, so a shipped line containing one fails this comparison.
        EXPECT_EQ(m.Wybrany, linia) << "linia " << i + 1;
    }
    EXPECT_TRUE(ui.komunikaty.isEmpty());
}
