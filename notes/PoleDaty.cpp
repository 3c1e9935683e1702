#include "notes/PoleDaty.h"

PoleDaty::PoleDaty(QWidget* rodzic) : QDateEdit(rodzic)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setMinimumDate(QDate(1899, 12, 30));
}

bool PoleDaty::focusNextPrevChild(bool naprzod)
{
    return QWidget::focusNextPrevChild(naprzod);
}
