#include "app/WlaczPanel.h"

#include <QWidget>

void WlaczPanel(QWidget* panel, bool wlaczony)
{
    if (!panel)
        return;
    const auto kontrolki = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : kontrolki) {
        // A window owned by the panel is not one of its controls.
        if (!w->isWindow())
            w->setEnabled(wlaczony);
    }
}
