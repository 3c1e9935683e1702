/*
 * Opens the real message boxes of QtUzytkownik and checks what they show and return. Each box is
 * modal and blocks its caller, so zOknem starts a timer first, and the timer's handler inspects
 * the box and presses a key from within the box's own event loop. The tests register a local
 * QtUzytkownik with UstawUzytkownika before showing anything and clear it at the end, since the
 * registered pointer must not outlive the object.
 */
#include "DrukQt.h"

#include "app/Komunikaty.h"
#include "app/QtUzytkownik.h"
#include "app/Srodowisko.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScreen>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Looks at the box once it is shown, then presses a key in it.
int zOknem(const std::function<int()>& pokaz, const std::function<void(QMessageBox*)>& sprawdz, int klawisz)
{
    // The timer lives only as long as this call, so its handler cannot fire after the references
    // it captured are gone.
    QTimer zegar;
    zegar.setInterval(10);
    QObject::connect(&zegar, &QTimer::timeout, [&] {
        // Null while no message box is up yet; the next tick, 10 ms later, tries again.
        auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!okno || !okno->isVisible())
            return;
        // Stopped before the checks: they may process events, and a second tick would press the
        // key twice.
        zegar.stop();
        sprawdz(okno);
        QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : okno;
        QTest::keyClick(cel, static_cast<Qt::Key>(klawisz));
    });
    zegar.start();
    // Returns once the key has closed the box. If pokaz shows no box, sprawdz is never called and
    // nothing here reports it.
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
        // The code returned after Enter, which presses the default button: 1 for OK, 6 for Yes, 7
        // for No.
        int naEnter;
    };
    // The two questions differ only in their default button, so the same key gives 6 for one and 7
    // for the other. The last row calls komunikat directly with flags 0: its own title, no icon,
    // OK alone.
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
    // Space presses the focused button, here Yes, where Enter on the default would have given 7.
    EXPECT_EQ(tak, 6);
    UstawUzytkownika(nullptr);
}

TEST(QtUzytkownik, InformacjaSerwisowaTylkoWTrybieSerwisowym)
{
    QtUzytkownik u;
    UstawUzytkownika(&u);
    Srodowisko s;
    UstawSrodowisko(s);
    // Called without zOknem: a box shown here would have nobody to close it and would block the
    // test.
    InformacjaSerwisowa("Instalacja nowej bazy");  // returns at once, no window
    s.trybSerwisowy = true;
    UstawSrodowisko(s);
    // Set only inside the check, so it proves that a box really appeared.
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

// A long message wraps inside the box, also where a path or the engine's
// words run on without a space; nothing is cut at the box's edge and the
// text stays as it was for copying.
TEST(QtUzytkownik, DlugiKomunikatZawijanyWOknie)
{
    QtUzytkownik u;
    UstawUzytkownika(&u);
    // 37 characters repeated 8 times make 296 in a row without a space to wrap at.
    const QString sciezka = "/srv/biuro/" + QString("bardzo_dluga_nazwa_folderu_bez_spacji").repeated(8) + "/kv.fdb";
    const QString zdanie = QString("Połączenie z bazą danych zostało przerwane, proszę sprawdzić sieć. ").repeated(12);
    for (const QString& tekst : {zdanie, "Baza danych: " + sciezka + "\r\n\r\nKomunikat serwera bazy danych:\r\n" +
                                             QString("I/O error during open() of ") + sciezka}) {
        zOknem([&] { return PokazBlad(tekst); },
               [&](QMessageBox* okno) {
                   auto* etykieta = okno->findChild<QLabel*>("qt_msgbox_label");
                   // A failure leaves only this lambda; zOknem still presses Return, so the box
                   // closes.
                   ASSERT_NE(etykieta, nullptr);
                   const QRect ekran = okno->screen()->availableGeometry();
                   EXPECT_LE(okno->width(), ekran.width());
                   EXPECT_TRUE(etykieta->wordWrap());
                   // With word wrap on, the minimum width is that of the longest piece that cannot
                   // be broken.
                   EXPECT_LE(etykieta->minimumSizeHint().width(), etykieta->width()) << "a line wider than the box";
                   EXPECT_LE(etykieta->heightForWidth(etykieta->width()), etykieta->height());
                   QString bezZnakowPodzialu = etykieta->text();
                   // U+200B is a zero-width space, an invisible place to break a line; without
                   // these marks the text must equal the original.
                   bezZnakowPodzialu.remove(QChar(0x200B));
                   EXPECT_EQ(bezZnakowPodzialu, QString(tekst).replace("\r\n", "\n"));
                   QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : okno;
                   QTest::keyClick(cel, Qt::Key_C, Qt::ControlModifier);
                   // Expects the title, a line feed and the message, with no break marks among
                   // them.
                   EXPECT_EQ(QGuiApplication::clipboard()->text(),
                             " BŁĄD !\n" + QString(tekst).replace("\r\n", "\n"))
                       << "copied as it was";
               },
               Qt::Key_Return);
    }
    UstawUzytkownika(nullptr);
}
