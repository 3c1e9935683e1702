#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class FbPolaczenie;

namespace Firebird {
class IEvents;
}

// Registration for one database event. The client calls back on a thread
// of its own; the call is handed to the thread of this object, which
// compares the counts, queues again and emits zdarzenie().
class FbZdarzenia : public QObject {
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
    void kolejkuj();

    FbPolaczenie& polaczenie_;
    QByteArray nazwa_;
    unsigned char* buforZdarzen_ = nullptr;
    unsigned char* buforWyniku_ = nullptr;
    unsigned dlugosc_ = 0;
    bool bazowe_ = true;
    Odbiorca* odbiorca_ = nullptr;
    Firebird::IEvents* zdarzenia_ = nullptr;
};
