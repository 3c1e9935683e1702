/*
 * A spin box over 0 to INT_MAX that shows the value 0 as empty text.
 */
#include "notes/PoleNumeru.h"

#include <climits>

PoleNumeru::PoleNumeru(QWidget* rodzic) : QSpinBox(rodzic)
{
    setRange(0, INT_MAX);
}

QString PoleNumeru::textFromValue(int wartosc) const
{
    return wartosc == 0 ? QString() : QSpinBox::textFromValue(wartosc);
}
