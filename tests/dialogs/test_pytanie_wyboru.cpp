/*
 * Checks how answers joined by "#" become at most twelve captions, and how the modal dialog turns
 * a key or a click into a number. Captions are tested on plain strings, the layout on a dialog
 * shown without blocking, and the result through PytanieWyboru, which returns once the dialog is
 * closed. The user's action must therefore be queued with poOtwarciu before each such call.
 * Answers count from 1, and 0 means that none was picked.
 */
#include "dialogs/Ify_Vok.h"
#include "dialogs/OdpowiedziWyboru.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

TEST(OdpowiedziWyboru, PodpisyPrzyciskow)
{
    struct Przypadek {
        QString odpowiedzi;
        QStringList podpisy;
    };
    QString trzynascie;
    QStringList dwanascie;
    // Builds "O1#O2#...#O13"; the first eleven captions stand alone, and the twelfth takes all the
    // rest with its "#".
    for (int i = 1; i <= 13; ++i) {
        trzynascie += (i > 1 ? "#" : "") + QString("O%1").arg(i);
        if (i <= 11)
            dwanascie << QString("O%1").arg(i);
    }
    dwanascie << "O12#O13";
    // An empty string still gives one empty caption, and two neighbouring "#" keep an empty one
    // between them.
    const Przypadek przypadki[] = {
        {"Nową notę#Kolejną pozycję noty nr 5/03/2024", {"Nową notę", "Kolejną pozycję noty nr 5/03/2024"}},
        {"", {""}},
        {"a##b", {"a", "", "b"}},
        // Spaces after a "#" go, spaces before one stay.
        {"Tak  #   Nie", {"Tak  ", "Nie"}},
        {"#", {"", ""}},
        {trzynascie, dwanascie},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(OdpowiedziWyboru(p.odpowiedzi), p.podpisy) << p.odpowiedzi.toStdString();
}

namespace {

// Presses a key in the modal dialog once it shows.
void poOtwarciu(const std::function<void(TfrmIfy*)>& akcja)
{
    // The timer fires once an event loop runs, here the dialog's own. The action is captured by
    // value because this function has returned by then.
    QTimer::singleShot(0, [akcja] {
        auto* okno = qobject_cast<TfrmIfy*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        akcja(okno);
    });
}

}  // namespace

TEST(PytanieWyboru, PrzyciskiKlawiszeIWynik)
{
    TfrmIfy okno;
    okno.ustaw("Utworzyć:", "Dodawanie nowej noty lub pozycji", "Nową notę#Kolejną pozycję noty nr 7 & 8", 14);
    okno.show();
    // Visibility and focus are checked after the window is exposed, as they are not settled
    // before.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_EQ(okno.windowTitle(), "Dodawanie nowej noty lub pozycji");
    EXPECT_EQ(okno.Label1->text(), "Utworzyć:");
    EXPECT_EQ(okno.Label1->font().pointSize(), 14);
    EXPECT_TRUE(okno.pnl[0]->isVisible() && okno.pnl[1]->isVisible());
    EXPECT_FALSE(okno.pnl[2]->isVisible());
    EXPECT_EQ(okno.Button[1]->accessibleName(), "Kolejną pozycję noty nr 7 & 8");
    EXPECT_TRUE(okno.Button[0]->font().bold());
    // The captions differ in length, yet the buttons share one width.
    EXPECT_EQ(okno.Button[0]->width(), okno.Button[1]->width());
    EXPECT_TRUE(okno.Button[0]->hasFocus());
    okno.close();

    // Enter picks the first answer, a click the one clicked, Esc none.
    poOtwarciu([](TfrmIfy* o) { QTest::keyClick(o->Button[0], Qt::Key_Return); });
    EXPECT_EQ(TfrmIfy::PytanieWyboru("Utworzyć:", "T", "Nową notę#Kolejną", 14), 1);
    poOtwarciu([](TfrmIfy* o) { o->Button[1]->click(); });
    EXPECT_EQ(TfrmIfy::PytanieWyboru("Utworzyć:", "T", "Nową notę#Kolejną", 14), 2);
    poOtwarciu([](TfrmIfy* o) { QTest::keyClick(o->Button[0], Qt::Key_Escape); });
    EXPECT_EQ(TfrmIfy::PytanieWyboru("Utworzyć:", "T", "Nową notę#Kolejną", 14), 0);
    poOtwarciu([](TfrmIfy* o) {
        EXPECT_TRUE(o->pnl[11]->isVisible());
        EXPECT_EQ(o->Button[11]->accessibleName(), "l#m");
        o->Button[11]->click();
    });
    EXPECT_EQ(TfrmIfy::PytanieWyboru("Opis", "T", "a#b#c#d#e#f#g#h#i#j#k#l#m", 10), 12);
    poOtwarciu([](TfrmIfy* o) { o->Button[0]->click(); });
    // Empty answers still leave one button to click.
    EXPECT_EQ(TfrmIfy::PytanieWyboru("Opis", "T", "", 10), 1);
}
