/*
 * Opens the About window and the announcement window for real and drives them with simulated
 * clicks and keys. The fixture first sets the environment with a known version and temporary
 * folders; the tests then compare the windows' texts, the messages and addresses recorded by
 * FalszywyUzytkownik, and the files left on disk. Answers to questions are queued before the click
 * that asks them.
 */
#include "FalszywyUzytkownik.h"

#include "announcements/Oprogram.h"
#include "announcements/WyswietlKomunikat_Vok.h"
#include "app/Komunikaty.h"
#include "app/Srodowisko.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace {

class OknaPomocy : public ::testing::Test {
protected:
    void SetUp() override
    {
        Srodowisko s;
        s.folderProgramu = program.path() + "/";
        s.folderRoboczy = roboczy.path();
        // Gives the texts checked below: "ver.2026.01 rev.01" in the About window, "Wersja:
        // 2026.01.01" after the double click and "ver.2026.01" in the announcement's title. The
        // last part, 0, appears in none of them.
        s.wersja = Wersja{2026, 1, 1, 0};
        UstawSrodowisko(s);
    }
    QTemporaryDir program;
    QTemporaryDir roboczy;
    FalszywyUzytkownik ui;
};

// Saves a picture of the window when KALVET_ZRZUTY names a folder.
void zrzut(QWidget& okno, const QString& nazwa)
{
    const QString folder = qEnvironmentVariable("KALVET_ZRZUTY");
    if (!folder.isEmpty())
        okno.grab().save(folder + "/" + nazwa + ".png");
}

}  // namespace

TEST_F(OknaPomocy, OknoOProgramie)
{
    TAboutBox okno;
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    zrzut(okno, "o_programie");
    EXPECT_EQ(okno.windowTitle(), "O programie");
    EXPECT_EQ(okno.Version->text(), "ver.2026.01 rev.01");
    EXPECT_EQ(okno.Label3->text(), "www.merivan.pl");
    EXPECT_TRUE(okno.lblSerwis->text().isEmpty());
    EXPECT_TRUE(okno.OKButton->isDefault());
    EXPECT_EQ(okno.btnStrona->text(), "Strona internetowa programu");
    EXPECT_EQ(okno.btnKontakt->text(), "Kontakt");

    QTest::mouseDClick(okno.Version, Qt::LeftButton);
    QTest::mouseClick(okno.Label3, Qt::LeftButton);
    QTest::mouseClick(okno.btnKontakt, Qt::LeftButton);
    EXPECT_EQ(ui.teksty(), QStringList({"Wersja: 2026.01.01"}));
    EXPECT_EQ(ui.otwarteDokumenty, QStringList({"https://www.merivan.pl", "https://www.merivan.pl/kontakt.htm"}));

    ui.odpowiedzi << kIdTak;
    QTest::mouseDClick(okno.lblSerwis, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(program.path() + "/Serwis.txt"));

    QTest::keyClick(&okno, Qt::Key_Escape);
    EXPECT_FALSE(okno.isVisible());
    // Escape ends a QDialog with Rejected by default; this window has to report Accepted.
    EXPECT_EQ(okno.result(), QDialog::Accepted);
}

TEST_F(OknaPomocy, OknoKomunikatu)
{
    const QString plik = roboczy.path() + "/komunikat.txt";
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("*** Ważny komunikat dla użytkowników programu Kalvet\n\nOd 1 kwietnia dostępna jest nowa wersja "
            "programu.\nSzczegóły: https://www.merivan.pl/kalvet\nPytania prosimy kierować na mailto:biuro@merivan.pl\n");
    f.close();
    TfrmWyswietlKomunikat okno(plik);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    zrzut(okno, "komunikat");
    EXPECT_EQ(okno.windowTitle(),
              "Ważny komunikat dotyczący programu Kalvet   ****   Państwa zainstalowana wersja: ver.2026.01");
    EXPECT_TRUE(okno.RxRichEdit1->toPlainText().startsWith("*** Ważny komunikat"));
    EXPECT_TRUE(okno.BitBtn1->isDefault());
    EXPECT_EQ(okno.BitBtn2->text(), "Przeczytane - nie pokazuj więcej tego komunikatu");

    // A click on the address in the text opens it; the text is editable.
    EXPECT_FALSE(okno.RxRichEdit1->isReadOnly());
    QTextCursor c = okno.RxRichEdit1->document()->find("merivan.pl/kalvet");
    ASSERT_FALSE(c.isNull());
    // Drops the selection and puts the cursor two characters into the match, so the point taken
    // from its rectangle lies on the link and not at its edge.
    c.setPosition(c.selectionStart() + 2);
    const QPoint naLinku = okno.RxRichEdit1->cursorRect(c).center();
    // cursorRect gives viewport coordinates, so the click goes to the viewport and not to the text
    // widget itself.
    QTest::mouseClick(okno.RxRichEdit1->viewport(), Qt::LeftButton, {}, naLinku);
    ASSERT_EQ(ui.otwarteDokumenty, QStringList({"https://www.merivan.pl/kalvet"}));
    // Emptied so that the next check sees just the two emitted signals: the https address is
    // opened, the file address is not.
    ui.otwarteDokumenty.clear();
    emit okno.RxRichEdit1->anchorClicked(QUrl("https://www.merivan.pl/kalvet"));
    emit okno.RxRichEdit1->anchorClicked(QUrl("file:///etc/passwd"));
    EXPECT_EQ(ui.otwarteDokumenty, QStringList({"https://www.merivan.pl/kalvet"}));

    QTest::keyClick(&okno, Qt::Key_Return);
    EXPECT_FALSE(okno.isVisible()) << "Enter presses \"Zamknij to okno\"";
    EXPECT_TRUE(QFile::exists(plik));

    // The same window is shown again, since Enter closed it and left the file; this time the
    // confirmed button deletes it.
    okno.show();
    ui.odpowiedzi << kIdTak;
    QTest::mouseClick(okno.BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_FALSE(QFile::exists(plik));
}
