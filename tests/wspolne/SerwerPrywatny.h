#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A Firebird 3 server of the test's own on 127.0.0.1, on a free port, with
// its own configuration, lock folder and a copy of the security database
// (so the test login holds): a test may stop and start it without touching
// the machine's shared server. Stopped when destroyed.
class SerwerPrywatny {
public:
    SerwerPrywatny();
    ~SerwerPrywatny();
    SerwerPrywatny(const SerwerPrywatny&) = delete;
    SerwerPrywatny& operator=(const SerwerPrywatny&) = delete;

    // Why this machine cannot run one (empty when it can): for GTEST_SKIP.
    static QString niedostepny();

    // Starts the server and waits until it accepts connections; false with
    // the reason in blad() when it does not within the time.
    bool uruchom();
    // Stops it as the system does (SIGTERM, SIGKILL when it lingers).
    void zatrzymaj();
    bool dziala() const { return proces_.state() != QProcess::NotRunning; }
    const QString& blad() const { return blad_; }

    int port() const { return port_; }
    // The connection string of a database file on this server.
    QString adres(const QString& plik) const;

private:
    QTemporaryDir katalog_;
    QProcess proces_;
    int port_ = 0;
    QString blad_;
};
