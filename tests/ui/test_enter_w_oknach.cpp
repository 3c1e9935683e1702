/*
 * Checks what Enter does in each listed window that names a default button or declares it has
 * none. One unshown window serves to collect the names of its buttons and fields; then every name
 * gets a newly made window, where enterNa focuses the control, presses Enter and reports the
 * clicks. Names link the two stages because the widgets themselves are gone by then.
 */
#include "OknaDoTestow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace {

// Every window of the program with buttons, each made afresh for one key.
class EnterWOknach : public OknaDoTestow {};

// Check boxes and radio buttons are QAbstractButtons too, so they are ruled out here and count as
// fields. The focus test looks at the Tab bit: StrongFocus contains it, ClickFocus alone does not.
bool przyciskWOknie(QAbstractButton* b)
{
    return !qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b) && (b->focusPolicy() & Qt::TabFocus)
           && b->isVisibleTo(b->window()) && b->isEnabled();
}

bool poleWOknie(QWidget* w)
{
    // isVisibleTo asks whether the control would show along with its window. Plain isVisible would
    // be false for everything, as the window examined is never shown.
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(w->window()) || !w->isEnabled())
        return false;
    // Must come before the QAbstractItemView test below, which a table view would also pass.
    if (qobject_cast<QTableView*>(w))
        return false;  // Enter in the list windows' grids chooses by their own rule
    if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
        return false;  // the spin box's own line, the spin box stands for it
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QCheckBox*>(w)
           || qobject_cast<QRadioButton*>(w) || qobject_cast<QAbstractItemView*>(w)
           || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
}

// Shows a fresh window, gives the named control the focus and presses
// Enter there; returns the buttons that were clicked.
QStringList enterNa(const std::function<std::unique_ptr<QWidget>()>& utworz, const QString& nazwa, QWidget** pole = nullptr,
                    std::unique_ptr<QWidget>* trzymane = nullptr)
{
    std::unique_ptr<QWidget> okno = utworz();
    okno->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    QApplication::setActiveWindow(okno.get());
    QStringList klikniete;
    for (QAbstractButton* b : okno->findChildren<QAbstractButton*>())
        QObject::connect(b, &QAbstractButton::clicked, [&klikniete, b] { klikniete << b->objectName(); });
    QWidget* w = okno->findChild<QWidget*>(nazwa);
    EXPECT_NE(w, nullptr) << nazwa.toStdString();
    // EXPECT_NE does not stop the function, and ASSERT cannot be used where a value is returned,
    // so a missing control leaves here with no clicks and pole untouched.
    if (!w)
        return {};
    w->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), w) << nazwa.toStdString();
    QTest::keyClick(w, Qt::Key_Return);
    // The pointer leads into the window, which dies on return unless trzymane takes it over. A
    // caller that wants pole must therefore pass both.
    if (pole)
        *pole = w;
    if (trzymane)
        *trzymane = std::move(okno);
    return klikniete;
}

}  // namespace

TEST_F(EnterWOknach, EnterNaPrzyciskuWciskaGoAWPoluWciskaOK)
{
    for (const Okno& o : okna()) {
        if (!o.domyslny)
            continue;
        SCOPED_TRACE(o.nazwa);
        QStringList przyciski, pola;
        {
            std::unique_ptr<QWidget> wzor = o.utworz();
            for (QAbstractButton* b : wzor->findChildren<QAbstractButton*>())
                if (przyciskWOknie(b)) {
                    EXPECT_FALSE(b->objectName().isEmpty()) << b->text().toStdString();
                    przyciski << b->objectName();
                }
            for (QWidget* w : wzor->findChildren<QWidget*>())
                if (poleWOknie(w) && !w->objectName().isEmpty())
                    pola << w->objectName();
        }
        // Without this, a window where no button was found would pass the next loop unchecked.
        EXPECT_FALSE(przyciski.isEmpty());
        for (const QString& p : przyciski)
            EXPECT_EQ(enterNa(o.utworz, p), QStringList{p}) << "Enter on " << p.toStdString();

        for (const QString& p : pola) {
            QWidget* pole = nullptr;
            std::unique_ptr<QWidget> okno;
            const QStringList klikniete = enterNa(o.utworz, p, &pole, &okno);
            if (qobject_cast<QPlainTextEdit*>(pole) || qobject_cast<QTextEdit*>(pole)) {
                // A multi-line text takes Enter as its line break.
                EXPECT_EQ(klikniete, QStringList()) << "Enter in " << p.toStdString();
                const QString tekst = qobject_cast<QPlainTextEdit*>(pole)
                                          ? qobject_cast<QPlainTextEdit*>(pole)->toPlainText()
                                          : qobject_cast<QTextEdit*>(pole)->toPlainText();
                EXPECT_TRUE(tekst.contains(u'\n') || tekst.contains(QChar::ParagraphSeparator)) << p.toStdString();
                continue;
            }
            // The first character tells the cases apart: "bbtnOK" starts with 'b' and gives a list
            // of that one name, while "" starts with the terminator and gives an empty list,
            // meaning no click at all. Null was skipped at the top of the loop.
            const QStringList oczekiwane = *o.domyslny ? QStringList{QString::fromLatin1(o.domyslny)} : QStringList();
            EXPECT_EQ(klikniete, oczekiwane) << "Enter in " << p.toStdString();
        }
    }
}
