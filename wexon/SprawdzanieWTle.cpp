/*
 * Runs connection checks in turn on a worker thread and brings results back to the owner's thread
 * through gotowe. Each request gets a new number, and only the current one may start or report. A
 * newer request or porzuc() thus silences an older check without interrupting it.
 */
#include "SprawdzanieWTle.h"

SprawdzanieWTle::SprawdzanieWTle(QObject* rodzic) : QObject(rodzic), wykonawca_(new QObject)
{
    wykonawca_->moveToThread(&watek_);
    connect(&watek_, &QThread::finished, wykonawca_, &QObject::deleteLater);
    watek_.start();
}

SprawdzanieWTle::~SprawdzanieWTle()
{
    // Blocks until a running check returns, so its lambda cannot outlive this object.
    watek_.quit();
    watek_.wait();
}

void SprawdzanieWTle::zlec(const KonfiguracjaStanowiska::Wpis& wpis)
{
    const int numer = ++numer_;
    aktualny_ = numer;
    QMetaObject::invokeMethod(wykonawca_, [this, numer, wpis] {
        if (aktualny_ != numer)
            return;
        const KonfiguracjaStanowiska::Sprawdzenie wynik = KonfiguracjaStanowiska::sprawdzPolaczenie(wpis);
        // Back on the owner's thread; dropped with this object.
        QMetaObject::invokeMethod(this, [this, numer, wynik] {
            if (aktualny_ != numer)
                return;
            aktualny_ = 0;
            emit gotowe(wynik);
        }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

void SprawdzanieWTle::porzuc()
{
    aktualny_ = 0;
}
