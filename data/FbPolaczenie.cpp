#include "data/FbPolaczenie.h"

#include "data/FbKlient.h"
#include "data/FbTransakcja.h"

#include <algorithm>

#include <ibase.h>

using namespace Firebird;

namespace {
int gLimitPolaczenia = FbPolaczenie::kDomyslnyLimitPolaczenia;
// Every connection of the process, for the check after a network error.
std::vector<FbPolaczenie*> gPolaczenia;
}

FbPolaczenie::FbPolaczenie()
{
    gPolaczenia.push_back(this);
}

void FbPolaczenie::ustawLimitPolaczenia(int sekundy)
{
    gLimitPolaczenia = sekundy;
}

int FbPolaczenie::limitPolaczenia()
{
    return gLimitPolaczenia;
}

FbPolaczenie::~FbPolaczenie()
{
    gPolaczenia.erase(std::remove(gPolaczenia.begin(), gPolaczenia.end(), this), gPolaczenia.end());
    try {
        zamknij();
    } catch (...) {
        // A failed detach at the end leaves nothing to save.
    }
}

void FbPolaczenie::otworz(const QString& nazwaBazy, const QString& uzytkownik, const QString& haslo)
{
    zamknij();
    const QByteArray nazwa = nazwaBazy.toUtf8();
    const QByteArray user = uzytkownik.toUtf8();
    const QByteArray pass = haslo.toUtf8();
    zalacznik_ = FbKlient::wywolaj([&](ThrowStatusWrapper& st) {
        IXpbBuilder* dpb = FbKlient::util()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        struct Zwolnij {
            IXpbBuilder* b;
            ~Zwolnij() { b->dispose(); }
        } zwolnij{dpb};
        dpb->insertString(&st, isc_dpb_user_name, user.constData());
        dpb->insertString(&st, isc_dpb_password, pass.constData());
        dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
        dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
        // The client waits for the server's first answer as long as its
        // ConnectionTimeout says (three minutes by default), a setting it
        // takes per connection. isc_dpb_connect_timeout is not used: it
        // covers only the time after that answer, and on a damaged local
        // file it held the embedded attach for minutes.
        const QByteArray konfiguracja = "ConnectionTimeout=" + QByteArray::number(gLimitPolaczenia);
        dpb->insertString(&st, isc_dpb_config, konfiguracja.constData());
        // Names are passed as UTF-8 whatever the system's code page.
        dpb->insertTag(&st, isc_dpb_utf8_filename);
        return FbKlient::dostawca()->attachDatabase(&st, nazwa.constData(), dpb->getBufferLength(&st),
                                                    dpb->getBuffer(&st));
    });
    nazwaBazy_ = nazwaBazy;
    uzytkownik_ = uzytkownik;
    haslo_ = haslo;
    zerwane_ = false;
    ++pokolenie_;
}

void FbPolaczenie::zamknij()
{
    // Closed on purpose (a restore): not to be opened again by itself.
    zerwane_ = false;
    if (!zalacznik_)
        return;
    // A detach with open transactions is refused: the lists' transactions
    // end here, their uncommitted reads are worth nothing.
    for (FbTransakcja* t : transakcje_) {
        try {
            t->wycofaj();
        } catch (...) {
            t->porzuc();
        }
    }
    IAttachment* z = zalacznik_;
    zalacznik_ = nullptr;
    try {
        FbKlient::wywolaj([&](ThrowStatusWrapper& st) { z->detach(&st); });
    } catch (...) {
        z->release();
        throw;
    }
}

IAttachment* FbPolaczenie::zalacznik()
{
    if (!zalacznik_ && zerwane_) {
        // Still lost when the server is down: the error says so and the
        // next call tries again.
        try {
            otworz(nazwaBazy_, uzytkownik_, haslo_);
        } catch (...) {
            zerwane_ = true;
            throw;
        }
        const std::vector<Obserwator*> obserwatorzy = obserwatorzy_;
        for (Obserwator* o : obserwatorzy)
            o->polaczenieOdnowione();
    }
    if (!zalacznik_)
        throw BladBazy(QStringLiteral("Brak połączenia z bazą danych."));
    return zalacznik_;
}

void FbPolaczenie::dolacz(FbTransakcja* t)
{
    transakcje_.push_back(t);
}

void FbPolaczenie::odlacz(FbTransakcja* t)
{
    transakcje_.erase(std::remove(transakcje_.begin(), transakcje_.end(), t), transakcje_.end());
}

void FbPolaczenie::dolaczObserwatora(Obserwator* o)
{
    obserwatorzy_.push_back(o);
}

void FbPolaczenie::odlaczObserwatora(Obserwator* o)
{
    obserwatorzy_.erase(std::remove(obserwatorzy_.begin(), obserwatorzy_.end(), o), obserwatorzy_.end());
}

void FbPolaczenie::porzucZerwane()
{
    for (FbTransakcja* t : transakcje_)
        t->porzuc();
    const std::vector<Obserwator*> obserwatorzy = obserwatorzy_;
    for (Obserwator* o : obserwatorzy)
        o->polaczenieZerwane();
    zalacznik_->release();
    zalacznik_ = nullptr;
    zerwane_ = true;
    // The statements prepared on it are dead too: prepared again, and
    // never used, even while no new attachment is made.
    ++pokolenie_;
}

void FbPolaczenie::SprawdzPoZerwaniu()
{
    // The ping's own failure comes back here through the client's calls.
    static bool wToku = false;
    if (wToku)
        return;
    wToku = true;
    const std::vector<FbPolaczenie*> polaczenia = gPolaczenia;
    for (FbPolaczenie* p : polaczenia) {
        if (!p->zalacznik_)
            continue;
        try {
            FbKlient::wywolaj([&](ThrowStatusWrapper& st) { p->zalacznik_->ping(&st); });
        } catch (...) {
            p->porzucZerwane();
        }
    }
    wToku = false;
}
