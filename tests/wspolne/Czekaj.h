#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

// Processes queued calls (database events among them) until the condition
// holds or the time is up.
template <typename F>
bool czekaj(F warunek, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!warunek() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return warunek();
}
