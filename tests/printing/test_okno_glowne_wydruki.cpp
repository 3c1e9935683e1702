/*
 * Drives the main window's printing and export through its real actions and menu, with the
 * fixture's ui answering the questions and recording what was opened, printed or said. Each test
 * adds a company and a recipient, selects the company in the settings, and only then builds
 * TfrmMain. Answers are queued before the action that asks for them, and the records are read
 * afterwards.
 */
#include "DrukowanieTestowe.h"

#include "program/Main.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

class OknoGlowneWydruki : public DrukowanieTestowe {
protected:
    void SetUp() override
    {
        DrukowanieTestowe::SetUp();
        // QFile::copy does not overwrite, so a template already lying in katalog would fail the
        // set-up.
        for (const char* s : {"szablonnota.rtf", "szablonrejestr.rtf"})
            ASSERT_TRUE(QFile::copy(QString(KALVET_SZABLONY_WYDRUKOW) + "/" + s, katalog.path() + "/" + s));
    }
};

}  // namespace

TEST_F(OknoGlowneWydruki, DrukujIZestawienieZOkna)
{
    const int f = DodajFirme(dm, "Firma");
    const int k = DodajOdbiorce(dm, f, "Odbiorca");
    ustawienia().IDFirma = f;
    {
        // No rows: only the register can be asked for.
        TfrmMain okno(dm);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        EXPECT_FALSE(okno.actDrukuj->isEnabled());
        EXPECT_TRUE(okno.actRejestrNot->isEnabled());
        // Answer 1 is the preview, so the register lands in otwarteDokumenty; answer 0 below
        // prints directly and fills drukowaneDokumenty. It is set first because trigger() runs the
        // whole print before returning.
        ui.odpowiedziDrukowania = {1};
        okno.actRejestrNot->trigger();
        EXPECT_EQ(ui.otwarteDokumenty, QStringList{wydruk("RejestrNot.rtf")});
        okno.hide();
    }
    // Added while no window is open; the second window is built afterwards and so starts with a
    // row to print.
    DodajNote(dm, f, k, DzienBazy(QDate(2024, 3, 5)), 3, 10000, 0, "Pozycja");
    ui.otwarteDokumenty.clear();
    TfrmMain okno(dm);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_TRUE(okno.actDrukuj->isEnabled());
    ui.odpowiedziDrukowania = {0};
    okno.actDrukuj->trigger();
    EXPECT_EQ(ui.pytaniaDrukowania.last(), "Czy drukować notę księgową\r\nnr 3/03/2024 ?");
    EXPECT_EQ(ui.drukowaneDokumenty, QStringList{wydruk("nota.rtf")});
    EXPECT_TRUE(ui.komunikaty.isEmpty()) << ui.teksty().join("\n").toStdString();
    okno.hide();
}

TEST_F(OknoGlowneWydruki, EksportDoArkuszaZMenuZestawienia)
{
    const int f = DodajFirme(dm, "Firma");
    const int k = DodajOdbiorce(dm, f, "Odbiorca Żółty");
    // Amounts are passed in ten-thousandths: 12345000 comes out in the sheet as 1234,50.
    DodajNote(dm, f, k, DzienBazy(QDate(2024, 3, 5)), 3, 12345000, 0, "Pozycja");
    ustawienia().IDFirma = f;
    TfrmMain okno(dm);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));

    // The item stands in "Zestawienia" after the register.
    QMenu* zestawienia = nullptr;
    for (QAction* a : okno.menuBar()->actions())
        if (a->text() == "&Zestawienia")
            zestawienia = a->menu();
    ASSERT_NE(zestawienia, nullptr);
    ASSERT_EQ(zestawienia->actions().size(), 2);
    EXPECT_EQ(zestawienia->actions()[0], okno.actRejestrNot);
    EXPECT_EQ(zestawienia->actions()[1]->text(), "Eksport do arkusza (CSV)");

    // By keyboard: Alt+Z opens the menu, the second item, Enter.
    const QString cel = katalog.path() + "/arkusz.csv";
    // The file dialog's answer must be waiting before Enter starts the export.
    ui.plikiDialogow = {cel};
    QTest::keyClick(&okno, Qt::Key_Z, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    QWidget* menu = QApplication::activePopupWidget();
    QTest::keyClick(menu, Qt::Key_Down);
    // One Down may land on the first item or already on the second, depending on whether opening
    // the menu highlighted something. The other press is sent only if needed.
    if (zestawienia->activeAction() != zestawienia->actions()[1])
        QTest::keyClick(menu, Qt::Key_Down);
    ASSERT_EQ(zestawienia->activeAction(), zestawienia->actions()[1]);
    QTest::keyClick(menu, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(cel); }));
    QFile p(cel);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    // Only the closing row is compared, including its line end, so anything written before it is
    // not pinned here.
    EXPECT_TRUE(p.readAll().endsWith(
        "2024-03-05;3/03/2024;Odbiorca Żółty;;\"1234,50\";\"0,00\";Pozycja\r\n"));
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_TRUE(ui.komunikaty[0].tekst.startsWith("Eksport do arkusza zakończony !"))
        << ui.teksty().join("\n").toStdString();
    okno.hide();
}
