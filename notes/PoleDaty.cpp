#include "notes/PoleDaty.h"

#include "app/Formaty.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QWidgetAction>

namespace {

const QDate kDzienZero(1899, 12, 30);

// A small calendar sheet for the button that opens the calendar.
QIcon ikonaKalendarza()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setPen(QColor(0x1b, 0x2a, 0x38));
    m.setBrush(Qt::white);
    m.drawRect(1, 2, 13, 12);
    m.fillRect(2, 3, 12, 3, QColor(0x4f, 0x86, 0xb9));
    for (int y = 8; y <= 12; y += 2)
        for (int x = 3; x <= 12; x += 3)
            m.fillRect(x, y, 2, 1, QColor(0x1b, 0x2a, 0x38));
    return QIcon(p);
}

}  // namespace

PoleDaty::PoleDaty(QWidget* rodzic) : QLineEdit(rodzic)
{
    // Digits and the separators a Polish keyboard gives, the keypad's comma
    // included; what they make is judged as a whole.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]{0,10}")), this));
    setMaxLength(10);
    setProperty("bledna", false);
    QFontMetrics fm(font());
    setMinimumWidth(fm.horizontalAdvance(QStringLiteral("00.00.00000")) + 40);
    przyciskKalendarza_ = addAction(ikonaKalendarza(), QLineEdit::TrailingPosition);
    przyciskKalendarza_->setText(QStringLiteral("Kalendarz"));
    przyciskKalendarza_->setToolTip(QStringLiteral("Kalendarz (F4)"));
    connect(przyciskKalendarza_, &QAction::triggered, this, &PoleDaty::pokazKalendarz);
    connect(this, &QLineEdit::textChanged, this, [this] { tekstZmieniony(false); });
    // A text that is still no date when the field is left counts now; a
    // date typed short is shown in full.
    connect(this, &QLineEdit::editingFinished, this, [this] {
        tekstZmieniony(true);
        if (poprawna() && !text().trimmed().isEmpty() && text() != DataNaTekst(data_))
            setText(DataNaTekst(data_));
    });
    data_ = kDzienZero;
}

void PoleDaty::setDate(const QDate& data)
{
    setText(data.isValid() ? DataNaTekst(data) : QString());
}

void PoleDaty::tekstZmieniony(bool skonczone)
{
    QDate d;
    if (!CzytajDate(text(), d)) {
        // A date half typed is no fault yet: it counts once the field is
        // left (or when it is set from outside).
        if (hasFocus() && !skonczone)
            return;
        d = QDate();
    }
    if (property("bledna").toBool() != !d.isValid()) {
        setProperty("bledna", !d.isValid());
        style()->unpolish(this);
        style()->polish(this);
    }
    if (d == data_)
        return;
    data_ = d;
    emit dateChanged(data_);
}

void PoleDaty::focusInEvent(QFocusEvent* zdarzenie)
{
    QLineEdit::focusInEvent(zdarzenie);
    // A click places the cursor after this; the whole date is selected
    // when the button is released.
    if (zdarzenie->reason() == Qt::MouseFocusReason)
        zaznaczPoKliknieciu_ = true;
    else
        selectAll();
}

void PoleDaty::mouseReleaseEvent(QMouseEvent* zdarzenie)
{
    QLineEdit::mouseReleaseEvent(zdarzenie);
    // The click that entered the field selects all; a later click, or a
    // drag over part of the date, places the cursor as usual.
    if (zaznaczPoKliknieciu_ && !hasSelectedText())
        selectAll();
    zaznaczPoKliknieciu_ = false;
}

void PoleDaty::keyPressEvent(QKeyEvent* zdarzenie)
{
    const int k = zdarzenie->key();
    if (k == Qt::Key_F4 || (k == Qt::Key_Down && (zdarzenie->modifiers() & Qt::AltModifier))) {
        pokazKalendarz();
        return;
    }
    if ((k == Qt::Key_Up || k == Qt::Key_Down) && zdarzenie->modifiers() == Qt::NoModifier) {
        if (!isReadOnly() && poprawna()) {
            setDate(data_.addDays(k == Qt::Key_Up ? 1 : -1));
            selectAll();
        }
        return;
    }
    QLineEdit::keyPressEvent(zdarzenie);
}

void PoleDaty::changeEvent(QEvent* zdarzenie)
{
    QLineEdit::changeEvent(zdarzenie);
    if (zdarzenie->type() == QEvent::ReadOnlyChange)
        przyciskKalendarza_->setVisible(!isReadOnly());
}

void PoleDaty::pokazKalendarz()
{
    if (isReadOnly() || !isEnabled())
        return;
    if (!menuKalendarza_) {
        menuKalendarza_ = new QMenu(this);
        kalendarz_ = new QCalendarWidget;
        kalendarz_->setObjectName(QStringLiteral("kalendarz"));
        kalendarz_->setAccessibleName(accessibleName());
        kalendarz_->setMinimumDate(kDzienZero);
        kalendarz_->setGridVisible(true);
        auto* a = new QWidgetAction(menuKalendarza_);
        a->setDefaultWidget(kalendarz_);
        menuKalendarza_->addAction(a);
        // A click or Enter on a day takes it; Esc closes with nothing.
        connect(kalendarz_, &QCalendarWidget::activated, this, [this](const QDate& d) {
            menuKalendarza_->close();
            setDate(d);
            setFocus(Qt::PopupFocusReason);
            selectAll();
        });
        connect(kalendarz_, &QCalendarWidget::clicked, kalendarz_, &QCalendarWidget::activated);
    }
    kalendarz_->setSelectedDate(poprawna() ? data_ : QDate::currentDate());
    menuKalendarza_->popup(mapToGlobal(rect().bottomLeft()));
    kalendarz_->setFocus(Qt::PopupFocusReason);
}
