#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class QIODevice;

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

    // Streams through the service connection, so a server that holds the
    // database reads and writes the archive as the client's own file. The
    // backup stream carries the data: the service allows no verbose lines
    // with it. The restore reads the archive from the client and sends its
    // verbose lines as usual.
    // postep: the bytes written so far, after every block.
    void archiwizujDoStrumienia(const QString& baza, QIODevice& cel, const std::function<void(qint64)>& postep = {});
    void odtworzZeStrumienia(QIODevice& zrodlo, const QString& baza, const Linia& linia);

private:
    void czytajWyjscie(const Linia& linia);
    // Polls the running service: lines to linia, data of the output stream
    // to wyjscie, and as much of wejscie as the service asks for.
    void wymiana(QIODevice* wejscie, QIODevice* wyjscie, const Linia& linia,
                 const std::function<void(qint64)>& postep = {});

    Firebird::IService* serwis_ = nullptr;
};
