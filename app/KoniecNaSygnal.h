#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (a session that logs out, Ctrl+C) end the
// program the normal way: main window closed without its question, any
// message box or dialog open at that moment closed, the connection closed,
// the settings written. The Firebird client would take
// these signals for itself and shut its engine down under a program that
// then keeps running with a dead connection.
class KoniecNaSygnal : public QObject {
    Q_OBJECT
public:
    // One per process, made before the first window.
    static KoniecNaSygnal& instancja();

    // True once a signal asked the program to end.
    bool zadany() const { return zadany_; }
    // The same without making the instance: long work that processes
    // events asks it to stop in time.
    static bool koniecZadany();

signals:
    void koniec();

private:
    KoniecNaSygnal();
    void odczytaj();

    QSocketNotifier* powiadamiacz_ = nullptr;
    bool zadany_ = false;
};

// exit() called from elsewhere than the program's own end (Qt does so when
// the display goes away) ends the process at once: the database engine's
// own clean-up at exit would otherwise hang with the connection still
// attached. Every change is committed when it is made, so nothing is lost.
void ZabezpieczWyjscie();
// The program's own end: from here exit() does its usual clean-up.
void WyjscieNormalne();
