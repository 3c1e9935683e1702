#pragma once

#include "announcements/NumerKomunikatu.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// Announcements from the maker's web server: the number list, one file per
// announcement fetched once, and the pending one shown at every start
// until it is read. Everything runs at start-up, synchronously.
class PobieranieKomunikatow {
public:
    // folderRoboczy: the work folder; host: the maker's web host.
    PobieranieKomunikatow(const QString& folderRoboczy, const QString& host);

    // Downloads url into plik, replacing it only when the whole download
    // succeeded. False (after "Błąd") only when the local file cannot be
    // written; a network failure returns true and leaves plik as it was.
    bool PobierzPlik(const QString& url, const QString& plik);
    QString PobierzNumerKomunikatu();
    void PobierzKomunikat(const QString& nrKomunikatu);
    // The start-up sequence: number, fetch, show while one is pending.
    void Uruchom();

    QString plikKomunikatu() const;  // the pending announcement
    QString plikNumerow() const;

    // A download that does not finish within this time is abandoned.
    int limitMs = 5000;

    // The number in force among the lines of a number list, or empty.
    static QString NumerZListy(const QByteArray& tresc, const QDate& dzis)
    {
        return NumerKomunikatuZListy(tresc, dzis);
    }
    // Numbers become a file name and a URL: letters, digits, "-", "_".
    static bool PoprawnyNumer(const QString& numer) { return PoprawnyNumerKomunikatu(numer); }

private:
    QString folderRoboczy_;
    QString host_;
};
