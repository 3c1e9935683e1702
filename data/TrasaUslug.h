#pragma once

#include <QString>

class FbPolaczenie;

// How the services reach the database: the same way the connection does.
// A plain local path is served by the embedded engine; when a server holds
// the file the client reached it through the local server, and the server
// then reads and writes files as its own user.
struct TrasaUslug {
    QString menedzer;   // "service_mgr" or "host:service_mgr"
    QString baza;       // the database as the service manager names it
    bool przezSerwer = false;

    // Another file on the same machine as a connection on this route
    // names it: "host:" before the path when a server serves it.
    QString nazwaPliku(const QString& sciezka) const;
};

// Asks the open connection which protocol carries it.
TrasaUslug TrasaPolaczenia(FbPolaczenie& polaczenie);
// The route for a database name and the protocol of its connection (empty
// for the embedded engine).
TrasaUslug TrasaDlaBazy(const QString& nazwaBazy, const QString& protokol);
