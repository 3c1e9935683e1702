#pragma once

#include "KonfiguracjaStanowiska.h"

#include <QObject>
#include <QThread>

#include <atomic>

// Runs the connection checks on a thread of its own, one after another, and
// reports each on the thread that owns this object. A check given up is
// never reported; one already attaching ends by itself within the
// connection limit.
class SprawdzanieWTle : public QObject {
    Q_OBJECT
public:
    explicit SprawdzanieWTle(QObject* rodzic = nullptr);
    // Waits for a check under way (at most the connection limit).
    ~SprawdzanieWTle() override;

    void zlec(const KonfiguracjaStanowiska::Wpis& wpis);
    // The check asked for last is not wanted any more.
    void porzuc();
    bool trwa() const { return aktualny_ != 0; }

signals:
    void gotowe(const KonfiguracjaStanowiska::Sprawdzenie& wynik);

private:
    QThread watek_;
    QObject* wykonawca_;  // lives on watek_
    int numer_ = 0;
    // The check wanted now, 0 for none; read by the thread to skip those
    // given up before they started.
    std::atomic<int> aktualny_{0};
};
