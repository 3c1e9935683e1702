#pragma once

#include "data/FbPolaczenie.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace Firebird {
class IEvents;
}

// Registration for one database event. The client calls back on a thread
// of its own; the call is handed to the thread of this object, which
// compares the counts, queues again and emits zdarzenie(). A registration
// lost with the connection is made again when the connection is, and its
// first delivery then counts as an event: what changed meanwhile is read.
class FbZdarzenia : public QObject, private FbPolaczenie::Obserwator {
    Q_OBJECT
public:
    FbZdarzenia(FbPolaczenie& polaczenie, const QString& nazwa, QObject* rodzic = nullptr);
    ~FbZdarzenia() override;

    void zarejestruj();
    void wyrejestruj();
    bool zarejestrowane() const { return zdarzenia_ != nullptr; }
    // The first delivery (the current counts) has come: from now on every
    // committed change is an event. A change committed before it is part
    // of the baseline.
    bool uzbrojone() const { return zarejestrowane() && !bazowe_; }

signals:
    void zdarzenie();

private:
    class Odbiorca;
    void dostarczono();
    void polaczenieZerwane() override;
    void polaczenieOdnowione() override;
    void kolejkuj();

    FbPolaczenie& polaczenie_;
    QByteArray nazwa_;
    unsigned char* buforZdarzen_ = nullptr;
    unsigned char* buforWyniku_ = nullptr;
    unsigned dlugosc_ = 0;
    bool bazowe_ = true;
    bool ponowic_ = false;       // lost with the connection
    bool poOdnowieniu_ = false;  // registered again: the baseline is news
    Odbiorca* odbiorca_ = nullptr;
    Firebird::IEvents* zdarzenia_ = nullptr;
};
