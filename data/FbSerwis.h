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

    // A run ends when the service says it has ended; an error status, or an
    // error the service writes into its output (a restore that stops at a
    // truncated archive reports only so), throws BladBazy.
    void archiwizuj(const QString& baza, const QString& plikArchiwum, const Linia& linia);
    // Restores into a new file, replacing one that exists, with data pages
    // filled completely. The archive is streamed (odtworzZeStrumienia).
    void odtworz(const QString& plikArchiwum, const QString& baza, const Linia& linia);

    // Full shutdown: the engine refuses every new attachment, the
    // privileged ones of SYSDBA and the owner too (every workstation logs
    // in so, and an embedded engine lets any name in). Fails, and changes
    // nothing, while another attachment is there: none is forced out. The
    // state is kept in the database file, so every engine that opens it
    // later, a server or another program's embedded one, refuses as well.
    void wylaczBaze(const QString& baza);
    // Open to all again.
    void wlaczBaze(const QString& baza);

    // Streams through the service connection, so a server that holds the
    // database reads and writes the archive as the client's own file. The
    // backup stream carries the data: the service allows no verbose lines
    // with it. The restore reads the archive from the client and sends its
    // verbose lines as usual.
    // postep: the bytes written so far, after every block.
    void archiwizujDoStrumienia(const QString& baza, QIODevice& cel, const std::function<void(qint64)>& postep = {});
    void odtworzZeStrumienia(QIODevice& zrodlo, const QString& baza, const Linia& linia);

private:
    void wymagajPolaczenia() const;
    // Polls the running service until it has ended: lines to linia, data of
    // the output stream to wyjscie, and as much of wejscie as the service
    // asks for (the end of the file when there is none).
    void wymiana(QIODevice* wejscie, QIODevice* wyjscie, const Linia& linia,
                 const std::function<void(qint64)>& postep = {});

    Firebird::IService* serwis_ = nullptr;
};
