/*
 * Drives the real main window through one note's whole life: add, extend, edit, move, filter and
 * delete, then looks at the database file from outside with isql-fb. Answers are queued in ui
 * before an action is triggered, and the action takes them when it would ask the user. The steps
 * share one window and one database, so each relies on the rows and the selection left by the step
 * before. The sums panel is compared as text after the steps that change the totals.
 */
#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "app/Formaty.h"
#include "app/Komunikaty.h"
#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "notes/EditNota.h"
#include "notes/FiltrNot.h"
#include "program/Main.h"
#include "notes/ModelEdycjiNoty.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/SqlListyNot.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The NOTA rows as isql-fb reads them from the file, in IDNOTA order:
// NUMER|DATA|MIESIAC|ROK|OBCIAZYLISMY|UZNALISMY|TRESC.
QStringList wierszeIsql(const QString& plik)
{
    QProcess isql;
    isql.start(QStringLiteral(ISQL_FB),
               {"-q", "-ch", "UTF8", "-user", BazaTestowa::uzytkownik(), "-password", BazaTestowa::haslo(), plik});
    // A failed start comes back as a row, so the caller's comparison fails and prints the reason.
    if (!isql.waitForStarted())
        return {"isql-fb did not start"};
    isql.write("set heading off;\n"
               "select NUMER || '|' || DATA || '|' || MIESIAC || '|' || ROK || '|' || OBCIAZYLISMY || '|' || "
               "UZNALISMY || '|' || trim(TRESC) from NOTA order by IDNOTA;\n");
    // The end of input lets isql-fb quit; with the channel left open the wait below could run its
    // full 30 seconds.
    isql.closeWriteChannel();
    isql.waitForFinished(30000);
    QStringList w;
    for (const QString& linia : QString::fromUtf8(isql.readAllStandardOutput()).split(u'\n')) {
        const QString t = linia.trimmed();
        if (!t.isEmpty())
            w << t;
    }
    // Errors become one more row, so a failed query cannot pass for an empty table.
    const QString bledy = QString::fromUtf8(isql.readAllStandardError()).trimmed();
    if (!bledy.isEmpty())
        w << "stderr: " + bledy;
    return w;
}

}  // namespace

TEST(SciezkaNoty, DodajPoprawPrzesunFiltrujKasujWOknieGlownym)
{
    // The expected sums depend on this locale: a decimal comma, and U+00A0 between thousands.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormaty();
    QTemporaryDir roboczy;
    Srodowisko s;
    s.folderRoboczy = roboczy.path();
    s.wersja = Wersja{2022, 1, 1, 0};
    UstawSrodowisko(s);
    UstawUstawienia(Ustawienia{});
    // The list's SQL, the filter and the last date are shared by the whole process, so they are
    // reset before the window reads them.
    SqlListyNot() = BazowySqlListyNot();
    filtrNot() = FiltrNot::domyslny(QDate::currentDate());
    const QDate dzis = QDate::currentDate();
    OstatniaData() = dzis;

    BazaTestowa baza;
    auto dm = std::make_unique<TDataModule1>(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    const int firma = DodajFirme(*dm, "Firma Łódzka", "NN/MM/RRRR", true);
    const int odbiorca = DodajOdbiorce(*dm, firma, "Żabka");
    ustawienia().IDFirma = firma;
    // Declared outside the window's block, so it outlives the window and can still answer the
    // question asked on closing.
    FalszywyUzytkownik ui;
    {
        auto okno = std::make_unique<TfrmMain>(*dm);
        okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
        auto* sumy = okno->findChild<QLabel*>("panelSum");
        ASSERT_NE(sumy, nullptr);
        EXPECT_EQ(sumy->text(), " Pozycji: 0   Obciążyliśmy: 0,00   Uznaliśmy: 0,00   Saldo zerowe ");

        // 1. A new note on the empty list, typed into the real dialog.
        ui.odpowiedziOdbiorcy << odbiorca;
        // Runs while trigger() is still in progress: p brings the proposed values in and carries
        // the result out. If Return did not accept the dialog, result() stays Rejected and the
        // answer is false, as after a cancel.
        ui.odpowiedziPozycji << [&](PozycjaNoty& p) {
            ModelEdycjiNoty model(*dm, okno->model().AktualnaFirma, 1, false, p);
            TfrmEditNota dialog(model);
            dialog.show();
            QTest::mouseClick(dialog.bbtnListaKontrahent, Qt::LeftButton);
            dialog.rxceObciazylismy->setFocus();
            // With the old content selected, the typed amount replaces it instead of being added
            // to it.
            dialog.rxceObciazylismy->selectAll();
            QTest::keyClicks(dialog.rxceObciazylismy, "1 000,10");
            dialog.memTresc->setPlainText("Pierwsza pozycja");
            QTest::keyClick(dialog.rxceObciazylismy, Qt::Key_Return);
            p = model.wynik();
            return dialog.result() == QDialog::Accepted;
        };
        okno->actDodaj->trigger();
        // An empty list has no note to continue, so the choice between a new note and a further
        // position is not offered.
        EXPECT_TRUE(ui.pytaniaWyboru.isEmpty());
        ASSERT_EQ(okno->siatka()->model()->rowCount(), 1);
        EXPECT_EQ(sumy->text(), " Pozycji: 1   Obciążyliśmy: 1\u00A0000,10   Uznaliśmy: 0,00   Do zapłaty: 1\u00A0000,10 zł ");

        // 2. A further position of that note.
        ui.odpowiedziWyboru << 2;
        ui.odpowiedziPozycji << [](PozycjaNoty& p) {
            // Amounts count ten-thousandths: 2000 is 0,20, and 1000,10 less 0,20 gives the 999,90
            // expected below.
            p.Uznalismy = 2000;
            p.Tresc = "Druga pozycja";
            return true;
        };
        okno->actDodaj->trigger();
        EXPECT_EQ(ui.pytaniaWyboru.last()[2], "Nową notę#Kolejną pozycję noty nr " + dzis.toString("1/MM/yyyy"));
        ASSERT_EQ(okno->siatka()->model()->rowCount(), 2);
        EXPECT_EQ(sumy->text(), " Pozycji: 2   Obciążyliśmy: 1\u00A0000,10   Uznaliśmy: 0,20   Do zapłaty: 999,90 zł ");

        // 3. Edit the second row's text (F5 through the action).
        okno->siatka()->setCurrentIndex(okno->siatka()->model()->index(1, 0));
        ui.odpowiedziPozycji << [](PozycjaNoty& p) {
            p.Tresc = "Druga, poprawiona";
            return true;
        };
        okno->actPopraw->trigger();
        EXPECT_EQ(okno->siatka()->currentIndex().row(), 1);

        // 4. Move it up: the selection follows it.
        okno->actUp->trigger();
        EXPECT_TRUE(ui.komunikaty.isEmpty()) << ui.teksty().join(" | ").toStdString();
        EXPECT_EQ(okno->siatka()->currentIndex().row(), 0);
        EXPECT_EQ(okno->model().lista().TRESC(0), "Druga, poprawiona");

        // 5. Filter on a fragment of the first text.
        ui.odpowiedziFiltru << [](FiltrNot& f) {
            // Capitals must still find "Pierwsza pozycja". The returned 1 applies the filter; the
            // 2 in step 6 removes it.
            f.Tresc = "PIERWSZA";
            return 1;
        };
        okno->actFiltr->trigger();
        EXPECT_EQ(okno->findChild<QLabel*>("panelFiltru")->text(), " Filtrowane");
        EXPECT_FALSE(okno->actDodaj->isEnabled());
        EXPECT_FALSE(okno->actUp->isEnabled());
        EXPECT_FALSE(okno->actDown->isEnabled());
        EXPECT_TRUE(okno->actKasuj->isEnabled());
        ASSERT_EQ(okno->siatka()->model()->rowCount(), 1);
        EXPECT_EQ(sumy->text(), " Pozycji: 1   Obciążyliśmy: 1\u00A0000,10   Uznaliśmy: 0,00   Do zapłaty: 1\u00A0000,10 zł ");

        // 6. Delete the filtered row, then remove the filter.
        ui.odpowiedzi << kIdTak;
        okno->actKasuj->trigger();
        EXPECT_EQ(okno->siatka()->model()->rowCount(), 0);
        EXPECT_EQ(sumy->text(), " Pozycji: 0   Obciążyliśmy: 0,00   Uznaliśmy: 0,00   Saldo zerowe ");
        ui.odpowiedziFiltru << [](FiltrNot&) { return 2; };
        okno->actFiltr->trigger();
        EXPECT_EQ(okno->findChild<QLabel*>("panelFiltru")->text(), " ");
        EXPECT_TRUE(okno->actDodaj->isEnabled());
        EXPECT_EQ(okno->siatka()->model()->rowCount(), 1);
        // Over all six steps the deletion question is the only message shown.
        EXPECT_EQ(ui.teksty(), QStringList({"Czy usunąć zaznaczoną pozycję ?"}));

        ui.odpowiedzi << kIdTak;  // the exit question
        okno->close();
    }
    // The order matters: the window built on *dm is destroyed at the end of its block, then the
    // connection is closed, and only then does isql-fb open the file.
    dm.reset();

    // DATA is a day count from 30.12.1899, so 5 March 2024 would be 45356.
    const int dzien = static_cast<int>(QDate(1899, 12, 30).daysTo(dzis));
    const QString data = QStringLiteral("1|%1|%2|%3|").arg(dzien).arg(dzis.month()).arg(dzis.year());
    // The survivor is the position moved up in step 4, still under number 1; its 2000 reads as
    // 0.2000 here.
    EXPECT_EQ(wierszeIsql(baza.plik()), QStringList({data + "0.0000|0.2000|Druga, poprawiona"}));
}
