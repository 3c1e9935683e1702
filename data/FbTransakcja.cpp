/*
 * Holds at most one open transaction of a connection, started on first use by uchwyt and ended by
 * commit, rollback or release. Each object registers with its FbPolaczenie, which rolls it back on
 * closing and drops its handle when the connection is lost; the connection must therefore outlive
 * it. Zapis and ZapisPonawiany run a whole unit of work on top of this.
 */
#include "data/FbTransakcja.h"

#include "data/FbKlient.h"
#include "data/FbBlad.h"
#include "data/FbPolaczenie.h"
#include "data/RodzajBleduBazy.h"

using namespace Firebird;

FbTransakcja::FbTransakcja(FbPolaczenie& polaczenie) : polaczenie_(polaczenie)
{
    polaczenie_.dolacz(this);
}

FbTransakcja::~FbTransakcja()
{
    polaczenie_.odlacz(this);
    try {
        if (transakcja_ && polaczenie_.otwarte())
            wycofaj();
        else
            porzuc();
    } catch (...) {
    }
}

void FbTransakcja::start()
{
    if (transakcja_)
        return;
    // Fetched anew for each transaction, since this call may attach again after a lost connection.
    IAttachment* z = polaczenie_.zalacznik();
    transakcja_ = FbKlient::wywolaj([&](ThrowStatusWrapper& st) { return z->startTransaction(&st, 0, nullptr); });
}

void FbTransakcja::zatwierdz()
{
    if (!transakcja_)
        return;
    FbKlient::wywolaj([&](ThrowStatusWrapper& st) { transakcja_->commit(&st); });
    // Reached only after a successful commit; a failed one leaves the handle for wycofaj, unless a
    // lost connection has dropped it.
    transakcja_ = nullptr;
}

void FbTransakcja::wycofaj()
{
    if (!transakcja_)
        return;
    ITransaction* t = transakcja_;
    // Cleared before the call: a network error in the rollback can lead back to porzuc, which
    // would release the same handle a second time.
    transakcja_ = nullptr;
    try {
        FbKlient::wywolaj([&](ThrowStatusWrapper& st) { t->rollback(&st); });
    } catch (...) {
        t->release();
        throw;
    }
}

ITransaction* FbTransakcja::uchwyt()
{
    start();
    return transakcja_;
}

void FbTransakcja::porzuc()
{
    if (transakcja_) {
        transakcja_->release();
        transakcja_ = nullptr;
    }
}

void FbTransakcja::Zapis(FbPolaczenie& polaczenie, const std::function<void(FbTransakcja&)>& instrukcje)
{
    FbTransakcja t(polaczenie);
    t.start();
    try {
        instrukcje(t);
        t.zatwierdz();
    } catch (...) {
        if (t.aktywna()) {
            try {
                t.wycofaj();
            } catch (...) {
            }
        }
        // The first error goes to the caller, even when the rollback fails too.
        throw;
    }
}

void FbTransakcja::ZapisPonawiany(FbPolaczenie& polaczenie, const std::function<void(FbTransakcja&)>& instrukcje)
{
    // Only a conflict is retried, at once and in a new transaction, and the tenth failure is
    // thrown. The instructions may run several times, so their effects outside the database must
    // bear repeating.
    constexpr int kProby = 10;
    for (int proba = 1;; ++proba) {
        try {
            Zapis(polaczenie, instrukcje);
            return;
        } catch (const BladBazy& e) {
            if (proba == kProby || RodzajBledu(e) != RodzajBleduBazy::Konflikt)
                throw;
        }
    }
}
