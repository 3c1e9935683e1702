#pragma once

#include <firebird/Interface.h>

#include <QString>

#include <vector>

class FbTransakcja;

// One attachment to a database, UTF8 as the connection character set,
// SQL dialect 3. Closed when destroyed.
class FbPolaczenie {
public:
    FbPolaczenie() = default;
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
    Firebird::IAttachment* zalacznik() const;
    // Grows with every attach: statements prepared under an older one are
    // prepared again.
    unsigned pokolenie() const { return pokolenie_; }

    void dolacz(FbTransakcja* t);
    void odlacz(FbTransakcja* t);

private:
    std::vector<FbTransakcja*> transakcje_;
    unsigned pokolenie_ = 0;
    Firebird::IAttachment* zalacznik_ = nullptr;
    QString nazwaBazy_;
};
