#pragma once

#include <firebird/Interface.h>

#include <QString>

#include <vector>

class FbTransakcja;

// One attachment to a database, UTF8 as the connection character set,
// SQL dialect 3. Closed when destroyed.
class FbPolaczenie {
public:
    FbPolaczenie();
    ~FbPolaczenie();
    FbPolaczenie(const FbPolaczenie&) = delete;
    FbPolaczenie& operator=(const FbPolaczenie&) = delete;

    void otworz(const QString& nazwaBazy, const QString& uzytkownik, const QString& haslo);

    // Seconds a server may take to answer the attach, so a server that
    // accepts and stays silent gives an error in seconds, not minutes.
    static constexpr int kDomyslnyLimitPolaczenia = 15;
    static void ustawLimitPolaczenia(int sekundy);
    static int limitPolaczenia();
    void zamknij();
    bool otwarte() const { return zalacznik_ != nullptr; }

    const QString& nazwaBazy() const { return nazwaBazy_; }
    // The attachment; one lost with its server is made again here, with
    // the same login, so the next command after a server restart goes on.
    Firebird::IAttachment* zalacznik();
    // The connection broke and is to be made again by the next call.
    bool zerwane() const { return zerwane_; }

    // Told when the connection is dropped as lost and when it is made
    // again (the event registration lives on the attachment).
    class Obserwator {
    public:
        virtual void polaczenieZerwane() = 0;
        virtual void polaczenieOdnowione() = 0;

    protected:
        ~Obserwator() = default;
    };
    void dolaczObserwatora(Obserwator* o);
    void odlaczObserwatora(Obserwator* o);

    // After a network error from any call: every connection whose server
    // no longer answers a ping lets its handles go (they cannot be used or
    // even closed any more) and waits for the next call to attach again.
    static void SprawdzPoZerwaniu();
    // Grows with every attach: statements prepared under an older one are
    // prepared again.
    unsigned pokolenie() const { return pokolenie_; }

    void dolacz(FbTransakcja* t);
    void odlacz(FbTransakcja* t);

private:
    void porzucZerwane();

    std::vector<FbTransakcja*> transakcje_;
    std::vector<Obserwator*> obserwatorzy_;
    QString uzytkownik_;
    QString haslo_;
    bool zerwane_ = false;
    unsigned pokolenie_ = 0;
    Firebird::IAttachment* zalacznik_ = nullptr;
    QString nazwaBazy_;
};
