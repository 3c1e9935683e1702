#pragma once

#include <firebird/Interface.h>

#include <functional>

class FbPolaczenie;

// A transaction with the server's default parameters (snapshot, wait,
// read-write). Rolled back when destroyed while still active.
class FbTransakcja {
public:
    explicit FbTransakcja(FbPolaczenie& polaczenie);
    ~FbTransakcja();
    FbTransakcja(const FbTransakcja&) = delete;
    FbTransakcja& operator=(const FbTransakcja&) = delete;

    void start();
    void zatwierdz();
    void wycofaj();
    bool aktywna() const { return transakcja_ != nullptr; }
    // Starts the transaction when it is not active.
    Firebird::ITransaction* uchwyt();
    FbPolaczenie& polaczenie() const { return polaczenie_; }
    // Forgets the handle without a call to the server: the connection that
    // carried it is gone already.
    void porzuc();

    // Runs the statements of one change in a transaction of its own,
    // started now, so that they see everything committed before them (by
    // other workstations and by the other transactions of this program),
    // and commits it. On an error it is rolled back and the error goes on;
    // no list's snapshot is touched either way.
    static void Zapis(FbPolaczenie& polaczenie, const std::function<void(FbTransakcja&)>& instrukcje);

    // Zapis for a change that takes a lock to number what it adds: a
    // conflict means another workstation held it and committed meanwhile,
    // so the change runs again in a fresh transaction, a few times at most.
    static void ZapisPonawiany(FbPolaczenie& polaczenie, const std::function<void(FbTransakcja&)>& instrukcje);

private:
    FbPolaczenie& polaczenie_;
    Firebird::ITransaction* transakcja_ = nullptr;
};
