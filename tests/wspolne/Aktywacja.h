#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Activates the window and waits until the application has taken the
// activation in. Without a window manager (offscreen) the request is only
// queued and QTest::qWaitForWindowActive may answer before it is handled:
// keys sent then meet shortcuts that still belong to the previous window.
inline bool uaktywnij(QWidget* okno)
{
    QWidget* w = okno->window();
    w->activateWindow();
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w && w->isActiveWindow(); }, 5000);
}
