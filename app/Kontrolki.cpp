/*
 * Builds and wires the small widgets that the program's windows share: actions, labels, buttons,
 * hints and keyboard behaviour. The functions keep no state of their own; what must react later
 * lives in signal connections or in an event filter owned by the window. EtykietaPola prepares a
 * field by naming it and cleaning its text, and UwagiPol later reads that name for its length
 * hints, so a field should get its label first. EnterNaPrzyciskach works on the buttons it finds
 * at the time of the call.
 */
#include "app/Kontrolki.h"

#include "app/Uwagi.h"
#include "data/Tekst.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QWidget>

namespace {

// Enter and the keypad's Enter click the tool button they reach.
class EnterKlika : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(zdarzenie);
        // Keypad Enter carries KeypadModifier, so that bit is masked out before the test. Enter
        // with Ctrl, Shift or Alt is left to the button's normal handling.
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // A held key clicks once; its repeats are still swallowed by the return below. The cast
        // holds because EnterNaPrzyciskach installs the filter on tool buttons only.
        if (!k->isAutoRepeat())
            static_cast<QAbstractButton*>(obiekt)->click();
        return true;
    }
};

}  // namespace

QAction* NowaAkcja(QWidget* okno, const QString& nazwa, const QString& tytul, const QKeySequence& skrot)
{
    auto* a = new QAction(tytul, okno);
    a->setObjectName(nazwa);
    if (!skrot.isEmpty()) {
        a->setShortcut(skrot);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    // A shortcut works only for an action that belongs to a widget, so this makes it live even
    // when no menu or button shows the action.
    okno->addAction(a);
    return a;
}

void CzystyTekstPola(QWidget* pole)
{
    if (auto* linia = qobject_cast<QLineEdit*>(pole); linia && !linia->validator()) {
        QObject::connect(linia, &QLineEdit::textChanged, linia, [linia](const QString& t) {
            const QString czysty = BezZnakowSterujacych(t);
            // setText below emits textChanged again. That second pass finds nothing to remove and
            // returns here, which ends the recursion.
            if (czysty == t)
                return;
            // The cursor moves back by the number of characters dropped. With five characters
            // pasted after "abc", two of them dropped, it goes from 8 to 6.
            const int kursor = linia->cursorPosition() - static_cast<int>(t.size() - czysty.size());
            linia->setText(czysty);
            linia->setCursorPosition(qMax(0, kursor));
        });
    } else if (auto* tekst = qobject_cast<QPlainTextEdit*>(pole)) {
        QObject::connect(tekst, &QPlainTextEdit::textChanged, tekst, [tekst] {
            const QString t = tekst->toPlainText();
            const QString czysty = BezZnakowSterujacych(t, true);
            if (czysty == t)
                return;
            const int kursor = tekst->textCursor().position() - static_cast<int>(t.size() - czysty.size());
            tekst->setPlainText(czysty);
            QTextCursor c = tekst->textCursor();
            // setPlainText puts the cursor at the start, so it is set again here. QTextCursor
            // refuses a position outside the text, hence the bound on both sides.
            c.setPosition(qBound(0, kursor, static_cast<int>(czysty.size())));
            tekst->setTextCursor(c);
        });
    }
}

QLabel* EtykietaPola(const QString& tekst, QWidget* pole)
{
    auto* l = new QLabel(tekst);
    l->setBuddy(pole);
    // The mark of the keyboard mnemonic is not part of the name: "&Nazwa" becomes "Nazwa". The
    // removal works on a copy, so the label keeps its mnemonic.
    pole->setAccessibleName(QString(tekst).remove(u'&'));
    CzystyTekstPola(pole);
    return l;
}

void KolejnoscTab(std::initializer_list<QWidget*> kolejne)
{
    QWidget* poprzedni = nullptr;
    for (QWidget* w : kolejne) {
        // Qt links tab order in pairs, so a, b, c becomes a to b, then b to c. The first widget
        // has no predecessor to link.
        if (poprzedni)
            QWidget::setTabOrder(poprzedni, w);
        poprzedni = w;
    }
}

QToolButton* PrzyciskAkcji(QAction* akcja, const QString& nazwa)
{
    auto* b = new QToolButton;
    b->setObjectName(nazwa);
    b->setDefaultAction(akcja);
    b->setAccessibleName(akcja->text().remove(u'&'));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setMinimumWidth(90);
    return b;
}

void PokazBiezacyWSiatce(QTableView* siatka, int wiersz, int kolumnaPoczatkowa)
{
    if (wiersz < 0) {
        siatka->setCurrentIndex({});
        return;
    }
    const QModelIndex teraz = siatka->currentIndex();
    const QModelIndex i = siatka->model()->index(wiersz, teraz.isValid() ? teraz.column() : kolumnaPoczatkowa);
    // With no current cell the row is -1, so the first call always sets one. When the row already
    // matches, the user's cell is left alone and the grid only scrolls.
    if (teraz.row() != wiersz)
        siatka->setCurrentIndex(i);
    siatka->scrollTo(i);
}

QPushButton* NowyPrzycisk(const QString& nazwa, const QString& tekst)
{
    auto* p = new QPushButton(tekst);
    p->setObjectName(nazwa);
    p->setAccessibleName(QString(tekst).remove(u'&'));
    return p;
}

PrzyciskiDialogu NowePrzyciskiDialogu()
{
    // The buttons and the row have no parent yet. They get one when the caller puts the row into
    // the dialog's layout; until then the caller owns them.
    PrzyciskiDialogu p{NowyPrzycisk(QStringLiteral("bbtnOK"), QStringLiteral("OK")),
                       NowyPrzycisk(QStringLiteral("bbtnAnuluj"), QStringLiteral("Anuluj")), new QHBoxLayout};
    p.ok->setDefault(true);
    p.rzad->addStretch(1);
    p.rzad->addWidget(p.ok);
    p.rzad->addWidget(p.anuluj);
    return p;
}

void EnterNaPrzyciskach(QWidget* okno)
{
    // The window is the filter's parent, so the filter lives as long as the buttons it serves.
    auto* filtr = new EnterKlika(okno);
    for (QAbstractButton* b : okno->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            continue;
        // A tool button that takes no focus receives no key presses, so it needs no filter.
        if (auto* p = qobject_cast<QPushButton*>(b))
            p->setAutoDefault(true);
        else if (qobject_cast<QToolButton*>(b) && b->focusPolicy() != Qt::NoFocus)
            b->installEventFilter(filtr);
    }
}

QLabel* NowaUwaga(const QString& nazwa)
{
    auto* l = new QLabel;
    l->setObjectName(nazwa);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QStringLiteral("color: #b00000;"));
    QFont f = l->font();
    // A 10 pt font gives a 9 pt hint.
    f.setPointSizeF(f.pointSizeF() * 0.9);
    l->setFont(f);
    // An explicit hide keeps the label hidden when its window is shown, until PokazUwage has text
    // for it.
    l->hide();
    return l;
}

void PokazUwage(QLabel* uwaga, const QString& tekst)
{
    if (uwaga->text() != tekst)
        uwaga->setText(tekst);
    uwaga->setVisible(!tekst.isEmpty());
}

void UwagiPol(QLabel* uwaga, std::initializer_list<QLineEdit*> pola, const std::function<QString()>& regula)
{
    // The array behind an initializer_list is gone after the call, while the lambda below runs on
    // each later change, so the pointers are copied into a list it can hold.
    const QList<QLineEdit*> lista(pola);
    auto pokaz = [uwaga, lista, regula] {
        QStringList uwagi;
        if (regula)
            uwagi << regula();
        for (const QLineEdit* p : lista)
            uwagi << UwagaLimitu(p->accessibleName(), p->text().size(), p->maxLength());
        PokazUwage(uwaga, PolaczUwagi(uwagi));
    };
    // The hint is the context object, so the connections end with it. Each run reads all the
    // fields, not only the changed one, so they must live as long as the connections.
    for (QLineEdit* p : lista)
        QObject::connect(p, &QLineEdit::textChanged, uwaga, pokaz);
    // The first run covers text the fields already hold, before any change is signalled.
    pokaz();
}
