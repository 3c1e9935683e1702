#include "DrukQt.h"

#include "app/Komunikaty.h"
#include "app/QtUzytkownik.h"
#include "app/Srodowisko.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Looks at the box once it is shown, then presses a key in it.
int zOknem(const std::function<int()>& pokaz, const std::function<void(QMessageBox*)>& sprawdz, int klawisz)
{
    QTimer zegar;
    zegar.setInterval(10);
    QObject::connect(&zegar, &QTimer::timeout, [&] {
        auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!okno || !okno->isVisible())
            return;
        zegar.stop();
        sprawdz(okno);
        QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : okno;
        QTest::keyClick(cel, static_cast<Qt::Key>(klawisz));
    });
    zegar.start();
    return pokaz();
}

}  // namespace

TEST(QtUzytkownik, PodpisyIkonyPrzyciskiIDomyslne)
{
    QtUzytkownik u;
    UstawUzytkownika(&u);
    struct Przypadek {
        std::function<int()> pokaz;
        QString tytul;
        QMessageBox::Icon ikona;
        int przyciskow;
        QMessageBox::StandardButton domyslny;
        int naEnter;
    };
    const Przypadek przypadki[] = {
        {[] { return PokazBlad("Błąd ąę"); }, " BŁĄD !", QMessageBox::Critical, 1, QMessageBox::Ok, 1},
        {[] { return PokazInformacje("Info"); }, " INFORMACJA", QMessageBox::Information, 1, QMessageBox::Ok, 1},
        {[] { return Zapytaj("Pytanie ?"); }, " PYTANIE", QMessageBox::Question, 2, QMessageBox::Yes, 6},
        {[] { return ZapytajNie("Usunąć ?"); }, " PYTANIE", QMessageBox::Question, 2, QMessageBox::No, 7},
        {[&u] { return u.komunikat("UWAGA", "Tekst", 0); }, "UWAGA", QMessageBox::NoIcon, 1, QMessageBox::Ok, 1},
    };
    for (const auto& c : przypadki) {
        const int wynik = zOknem(
            c.pokaz,
            [&](QMessageBox* okno) {
                EXPECT_EQ(okno->windowTitle(), c.tytul);
                EXPECT_EQ(okno->icon(), c.ikona);
                EXPECT_EQ(okno->buttons().size(), c.przyciskow);
                EXPECT_EQ(okno->standardButton(okno->defaultButton()), c.domyslny);
            },
            Qt::Key_Return);
        EXPECT_EQ(wynik, c.naEnter) << c.tytul.toStdString();
    }
    // Yes on a No-default question, by its own button.
    const int tak = zOknem([] { return ZapytajNie("Na pewno ?"); },
                           [](QMessageBox* okno) { okno->button(QMessageBox::Yes)->setFocus(); }, Qt::Key_Space);
    EXPECT_EQ(tak, 6);
    UstawUzytkownika(nullptr);
}

TEST(QtUzytkownik, InformacjaSerwisowaTylkoWTrybieSerwisowym)
{
    QtUzytkownik u;
    UstawUzytkownika(&u);
    Srodowisko s;
    UstawSrodowisko(s);
    InformacjaSerwisowa("Instalacja nowej bazy");  // returns at once, no window
    s.trybSerwisowy = true;
    UstawSrodowisko(s);
    bool pokazane = false;
    zOknem(
        [] {
            InformacjaSerwisowa("Instalacja nowej bazy");
            return 0;
        },
        [&](QMessageBox* okno) {
            pokazane = true;
            EXPECT_EQ(okno->windowTitle(), " INFORMACJA");
            EXPECT_EQ(okno->text(), "Instalacja nowej bazy");
        },
        Qt::Key_Return);
    EXPECT_TRUE(pokazane);
    UstawUzytkownika(nullptr);
}
