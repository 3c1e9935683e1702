/*
 * Runs numbered reads one after another in the event loop of a worker thread. zlec queues czytaj
 * there, and its result is posted back to the owner's thread, where gotowe is emitted. porzucone_
 * is shared between the threads and tells a read to give up; the connection is used on the worker
 * alone, so closing it goes through the same queue.
 */
#include "notes/OdczytListyWTle.h"

#include "app/OpisBleduBazy.h"
#include "data/FbBlad.h"
#include "data/FbPolaczenie.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"

OdczytListyWTle::OdczytListyWTle(const QString& nazwaBazy, const QString& uzytkownik, const QString& haslo,
                                 QObject* rodzic)
    : QObject(rodzic), nazwaBazy_(nazwaBazy), uzytkownik_(uzytkownik), haslo_(haslo), wykonawca_(new QObject)
{
    watek_.setObjectName(QStringLiteral("OdczytListy"));
    wykonawca_->moveToThread(&watek_);
    connect(&watek_, &QThread::finished, wykonawca_, &QObject::deleteLater);
    watek_.start();
}

OdczytListyWTle::~OdczytListyWTle()
{
    // Dropping every number first lets queued and running reads end early, so the blocking zwolnij
    // below has less to wait for. It needs the event loop still running, hence quit comes after
    // it.
    porzucDo(INT32_MAX);
    try {
        zwolnij();
    } catch (...) {
    }
    watek_.quit();
    watek_.wait();
}

void OdczytListyWTle::zlec(int numer, const QString& sql, Wiazanie wiaz)
{
    QMetaObject::invokeMethod(
        wykonawca_, [this, numer, sql, wiaz = std::move(wiaz)] { czytaj(numer, sql, wiaz); }, Qt::QueuedConnection);
}

void OdczytListyWTle::porzucDo(int numer)
{
    // The mark only rises: with 5 stored, 3 changes nothing and 8 replaces it. A failed exchange
    // reloads bylo, and the loop checks again.
    int bylo = porzucone_.load();
    while (bylo < numer && !porzucone_.compare_exchange_weak(bylo, numer)) {
    }
}

void OdczytListyWTle::zwolnij()
{
    // The caller blocks until the worker has run this, so calling it from the worker itself would
    // deadlock.
    QMetaObject::invokeMethod(
        wykonawca_,
        [this] {
            if (!polaczenie_)
                return;
            try {
                polaczenie_->zamknij();
            } catch (const BladBazy&) {
                // A connection already lost has nothing left to close.
            }
            polaczenie_.reset();
        },
        Qt::BlockingQueuedConnection);
}

void OdczytListyWTle::czytaj(int numer, const QString& sql, const Wiazanie& wiaz)
{
    const auto porzucony = [this, numer] { return numer <= porzucone_.load(std::memory_order_relaxed); };
    if (porzucony())
        return;
    auto wynik = std::make_shared<Wynik>();
    try {
        if (!polaczenie_) {
            // Stored only once opened, so a failed attach leaves polaczenie_ empty and the next
            // read tries again.
            auto p = std::make_unique<FbPolaczenie>();
            p->otworz(nazwaBazy_, uzytkownik_, haslo_);
            polaczenie_ = std::move(p);
        }
        // A transaction started now: everything committed before the
        // event that asked for this read is in it.
        FbTransakcja t(*polaczenie_);
        {
            FbZapytanie q(t, sql);
            wiaz(q);
            q.otworz();
            // A dropped read leaves without a commit or a report, but keeps the connection for the
            // next one.
            if (!wynik->lista.wczytaj(q, porzucony))
                return;
            q.zamknij();
        }
        t.zatwierdz();
        wynik->sumy = SumyListy::policz(wynik->lista);
    } catch (const BladBazy& e) {
        wynik->blad = TekstBleduBazy(e);
        // The connection may be what failed: the next read attaches anew.
        try {
            if (polaczenie_)
                polaczenie_->zamknij();
        } catch (const BladBazy&) {
        }
        polaczenie_.reset();
    } catch (const std::exception& e) {
        wynik->blad = QString::fromUtf8(e.what());
    }
    if (porzucony())
        return;
    // A number dropped after the check above is still delivered, so the receiver has to compare
    // numer itself.
    QMetaObject::invokeMethod(
        this, [this, numer, wynik] { emit gotowe(numer, wynik); }, Qt::QueuedConnection);
}
