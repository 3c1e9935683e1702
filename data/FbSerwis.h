#pragma once

#include <QString>

#include <functional>

namespace Firebird {
class IService;
}

// The service manager: "service_mgr" is the embedded engine,
// "host:service_mgr" a server. Backup and restore run to their end, every
// verbose line handed to the caller as it comes.
class FbSerwis {
public:
    using Linia = std::function<void(const QString&)>;

    FbSerwis() = default;
    ~FbSerwis();
    FbSerwis(const FbSerwis&) = delete;
    FbSerwis& operator=(const FbSerwis&) = delete;

    void polacz(const QString& menedzer, const QString& uzytkownik, const QString& haslo);
    void rozlacz();
    bool polaczony() const { return serwis_ != nullptr; }

    void archiwizuj(const QString& baza, const QString& plikArchiwum, const Linia& linia);
    // Restores into a new file, replacing one that exists, with data pages
    // filled completely.
    void odtworz(const QString& plikArchiwum, const QString& baza, const Linia& linia);

private:
    void czytajWyjscie(const Linia& linia);

    Firebird::IService* serwis_ = nullptr;
};
