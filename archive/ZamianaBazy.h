#pragma once

#include "data/TrasaUslug.h"

#include <QString>

// The restored file takes the database's place. The database is shut down
// through the services, so the engine itself refuses every attachment
// while the file changes (an attachment still there makes the swap fail),
// the restored file is renamed over it in its own folder, one step that
// leaves the old file whole until it happens, and the new one is open to
// all. A failure leaves the old database in place and online again, and
// raises BladBazy with the reason in the user's words.
class ZamianaBazy {
public:
    // trasa: how the services reach the database; the program's own
    // connection to it is closed.
    ZamianaBazy(const TrasaUslug& trasa, const QString& uzytkownik, const QString& haslo);

    // nowa: the restored file; baza: the database file itself (links
    // followed), in the same folder.
    void zamien(const QString& nowa, const QString& baza);

private:
    TrasaUslug trasa_;
    QString uzytkownik_;
    QString haslo_;
};
