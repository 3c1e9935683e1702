#pragma once

#include <QString>
#include <QStringList>

// The lock file LibreOffice keeps beside a document it has open,
// ".~lock.<name>#": one line "<name>,<user>,<host>,<time>,<profile URL>;"
// (a "," or ";" inside a field escaped with "\"). It names no process: an
// editor that crashed leaves it behind.
class BlokadaEdytora {
public:
    // The lock of dokument as it lies now.
    static BlokadaEdytora sprawdz(const QString& dokument);

    const QString& plik() const { return plik_; }
    bool istnieje() const { return istnieje_; }
    const QString& uzytkownik() const { return uzytkownik_; }
    const QString& host() const { return host_; }
    // Left by an editor that is gone: made by this user on this host, and no
    // process here holds the document open (LibreOffice keeps the document
    // open as long as it shows it). A lock of another host or user, or one
    // that cannot be read, is never taken for left behind.
    bool porzucona() const { return porzucona_; }

    // The user name and host name a lock of this session carries.
    static QString biezacyUzytkownik();
    static bool tenSamHost(const QString& host);
    // True when some process this user may look at has the file open.
    static bool otwartyWProcesie(const QString& plik);
    // The fields of the lock's line; empty when the line is not closed.
    static QStringList PolaBlokady(const QString& linia);

private:
    QString plik_;
    bool istnieje_ = false;
    QString uzytkownik_;
    QString host_;
    bool porzucona_ = false;
};
