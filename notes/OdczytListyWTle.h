#pragma once

#include "notes/ListaNot.h"
#include "notes/SumyListy.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class FbPolaczenie;
class FbZapytanie;

// Reads the note list on a thread of its own, over a connection of its
// own (kept open between reads, so a refresh costs no attach), and hands
// the rows and their sums back to the thread that owns this object. Reads
// are numbered; one whose number was dropped ends early and is not
// reported. The window's thread never waits on the database here.
class OdczytListyWTle : public QObject {
    Q_OBJECT
public:
    struct Wynik {
        ListaNot lista;
        SumyListy sumy;
        QString blad;  // the database's message; empty when read
    };
    using Wiazanie = std::function<void(FbZapytanie&)>;

    OdczytListyWTle(const QString& nazwaBazy, const QString& uzytkownik, const QString& haslo,
                    QObject* rodzic = nullptr);
    ~OdczytListyWTle() override;

    // Queues a read of sql; wiaz binds its parameters on the reading
    // thread, so it may hold copies only.
    void zlec(int numer, const QString& sql, Wiazanie wiaz);
    // Reads numbered up to this one are not wanted any more.
    void porzucDo(int numer);
    // Waits for what is queued and closes the connection (the database is
    // to be closed or replaced); the next read opens it again.
    void zwolnij();

signals:
    void gotowe(int numer, std::shared_ptr<OdczytListyWTle::Wynik> wynik);

private:
    void czytaj(int numer, const QString& sql, const Wiazanie& wiaz);

    QString nazwaBazy_, uzytkownik_, haslo_;
    QThread watek_;
    QObject* wykonawca_;  // lives on watek_
    std::unique_ptr<FbPolaczenie> polaczenie_;  // used on watek_ only
    std::atomic<int> porzucone_{0};
};
