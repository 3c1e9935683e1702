/*
 * Turns Firebird's one-shot event notices into a repeating Qt signal. The client's thread leaves
 * the counts in Odbiorca and posts a call; dostarczono, on this object's thread, compares them,
 * queues the next wait and emits zdarzenie. The mutex in Odbiorca guards what the two threads
 * share. Observer calls from the connection drop the handles when it breaks and register again
 * when it returns.
 */
#include "data/FbZdarzenia.h"

#include "data/FbKlient.h"
#include "data/FbPolaczenie.h"

#include <ibase.h>

#include <QMetaObject>
#include <QPointer>

#include <atomic>
#include <cstring>
#include <mutex>

using namespace Firebird;

// Reference counted because the client may still hold it after FbZdarzenia has let go. It then
// lives on without a target until the last release.
class FbZdarzenia::Odbiorca : public IEventCallbackImpl<Odbiorca, ThrowStatusWrapper> {
public:
    explicit Odbiorca(FbZdarzenia* cel) : cel_(cel) {}

    void addRef() override { ++licznik_; }
    int release() override
    {
        if (--licznik_ == 0) {
            delete this;
            return 0;
        }
        return 1;
    }

    // Client thread.
    void eventCallbackFunction(unsigned length, const unsigned char* events) override
    {
        // Length 0 comes with a cancel or release: no event.
        if (length == 0 || !events)
            return;
        // The lock shared with odlacz means that once odlacz returns, no further call is posted to
        // the target.
        std::lock_guard<std::mutex> blokada(mutex_);
        dane_.assign(events, events + length);
        if (FbZdarzenia* cel = cel_) {
            QPointer<FbZdarzenia> slaby(cel);
            QMetaObject::invokeMethod(
                cel,
                [slaby] {
                    // The target may have been destroyed while the call waited in the queue.
                    if (slaby)
                        slaby->dostarczono();
                },
                Qt::QueuedConnection);
        }
    }

    void odlacz()
    {
        std::lock_guard<std::mutex> blokada(mutex_);
        cel_ = nullptr;
    }

    std::vector<unsigned char> pobierz()
    {
        std::lock_guard<std::mutex> blokada(mutex_);
        // Leaves dane_ empty, so when two deliveries were posted before either was handled, the
        // second call finds nothing and returns.
        return std::move(dane_);
    }

private:
    std::atomic<int> licznik_{1};
    std::mutex mutex_;
    FbZdarzenia* cel_;
    std::vector<unsigned char> dane_;
};

FbZdarzenia::FbZdarzenia(FbPolaczenie& polaczenie, const QString& nazwa, QObject* rodzic)
    : QObject(rodzic), polaczenie_(polaczenie), nazwa_(nazwa.toUtf8())
{
    dlugosc_ = static_cast<unsigned>(isc_event_block(&buforZdarzen_, &buforWyniku_, 1, nazwa_.constData()));
    polaczenie_.dolaczObserwatora(this);
}

FbZdarzenia::~FbZdarzenia()
{
    // Done first, so that the connection cannot notify an object that is being taken apart.
    polaczenie_.odlaczObserwatora(this);
    try {
        wyrejestruj();
    } catch (...) {
    }
    isc_free(reinterpret_cast<ISC_SCHAR*>(buforZdarzen_));
    isc_free(reinterpret_cast<ISC_SCHAR*>(buforWyniku_));
}

void FbZdarzenia::zarejestruj()
{
    wyrejestruj();
    ponowic_ = poOdnowieniu_ = false;
    // Counts start at zero, so the first delivery only brings the current
    // counts: it sets the baseline and is not an event.
    isc_free(reinterpret_cast<ISC_SCHAR*>(buforZdarzen_));
    isc_free(reinterpret_cast<ISC_SCHAR*>(buforWyniku_));
    buforZdarzen_ = buforWyniku_ = nullptr;
    dlugosc_ = static_cast<unsigned>(isc_event_block(&buforZdarzen_, &buforWyniku_, 1, nazwa_.constData()));
    bazowe_ = true;
    // Starts with a count of one, which belongs to odbiorca_ and is dropped in wyrejestruj or
    // polaczenieZerwane.
    odbiorca_ = new Odbiorca(this);
    kolejkuj();
}

void FbZdarzenia::kolejkuj()
{
    IAttachment* z = polaczenie_.zalacznik();
    zdarzenia_ = FbKlient::wywolaj(
        [&](ThrowStatusWrapper& st) { return z->queEvents(&st, odbiorca_, dlugosc_, buforZdarzen_); });
}

void FbZdarzenia::wyrejestruj()
{
    // Detached before the cancel, so a callback that comes during it posts nothing.
    if (odbiorca_)
        odbiorca_->odlacz();
    if (zdarzenia_) {
        IEvents* e = zdarzenia_;
        zdarzenia_ = nullptr;
        if (polaczenie_.otwarte()) {
            try {
                // A successful cancel gives up the interface itself; release is for the failed
                // one.
                FbKlient::wywolaj([&](ThrowStatusWrapper& st) { e->cancel(&st); });
            } catch (...) {
                e->release();
            }
        } else {
            e->release();
        }
    }
    if (odbiorca_) {
        odbiorca_->release();
        odbiorca_ = nullptr;
    }
}

void FbZdarzenia::dostarczono()
{
    // A call posted before the registration ended may still arrive here.
    if (!odbiorca_ || !zdarzenia_ || !polaczenie_.otwarte())
        return;
    std::vector<unsigned char> dane = odbiorca_->pobierz();
    if (dane.empty())
        return;
    std::memcpy(buforWyniku_, dane.data(), std::min<size_t>(dane.size(), dlugosc_));
    ISC_ULONG liczniki[20] = {};
    // Writes the new counts back into the event buffer for the next queue.
    isc_event_counts(liczniki, static_cast<short>(dlugosc_), buforZdarzen_, buforWyniku_);
    // liczniki holds the difference between the two buffers: a count going from 7 to 9 gives 2.
    // The first delivery is skipped as the baseline, unless it follows a reconnect.
    const bool bylo = (!bazowe_ && liczniki[0] > 0) || poOdnowieniu_;
    poOdnowieniu_ = false;
    bazowe_ = false;
    // A notice is delivered once, so the used handle is released and a new wait queued.
    zdarzenia_->release();
    zdarzenia_ = nullptr;
    try {
        kolejkuj();
    } catch (const BladBazy&) {
        // Called from the event loop: nothing above it could catch. The
        // connection is gone; whoever opens it again registers again.
    }
    // Emitted last, when the flags are settled and the next wait has been tried, so a slot sees
    // the final state.
    if (bylo)
        emit zdarzenie();
}

void FbZdarzenia::polaczenieZerwane()
{
    // The handles died with the connection: let go, never cancelled.
    ponowic_ = odbiorca_ != nullptr;
    if (odbiorca_)
        odbiorca_->odlacz();
    if (zdarzenia_) {
        zdarzenia_->release();
        zdarzenia_ = nullptr;
    }
    if (odbiorca_) {
        odbiorca_->release();
        odbiorca_ = nullptr;
    }
}

void FbZdarzenia::polaczenieOdnowione()
{
    if (!ponowic_)
        return;
    try {
        zarejestruj();
        // Set after zarejestruj, which clears this flag.
        poOdnowieniu_ = true;
    } catch (const BladBazy&) {
        // Lost again at once: the next attach tries again.
        ponowic_ = true;
    }
}
