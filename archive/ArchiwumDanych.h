#pragma once

#include "data/TrasaUslug.h"

#include <QDate>
#include <QString>

#include <functional>

class DziennikUslugi;
class TDataModule1;

// Archive and restore of the local database through the services of the
// Firebird server: the file dialogs, the log view, closing and opening the
// connection, the temporary "kv.fdb_" and the swap of the database file.
class ArchiwumDanych {
public:
    // What the main window does around a closed connection.
    struct Okno {
        std::function<void()> przedZamknieciem;  // the event registration ends
        std::function<void()> poOtwarciu;        // the event registration starts again
        std::function<void()> WczytajListeNot;
    };

    ArchiwumDanych(TDataModule1& dm, const QString& folderDanych, DziennikUslugi& dziennik, Okno okno);

    void Archiwizuj(const QDate& dzis = QDate::currentDate());
    void Dearchiwizuj();

    static QString ProponowanaNazwa(const QDate& dzis);
    static const QString kFiltr;
    static const QString kRozszerzenie;

private:
    void zamknijPolaczenie();
    void otworzPolaczenie();
    // Other attachments to the database than this program's own.
    int inneZalaczenia();

    TDataModule1& dm_;
    QString folderDanych_;
    DziennikUslugi& dziennik_;
    Okno okno_;
};
