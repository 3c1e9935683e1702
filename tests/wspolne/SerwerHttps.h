#pragma once

#include <QHash>
#include <QMap>
#include <QSslServer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A small HTTPS server on 127.0.0.1 for the tests: a certificate authority
// and a server certificate made with the openssl tool for this run, files
// served from a table, every request counted. The CA is trusted by this
// test process only.
class SerwerHttps : public QObject {
    Q_OBJECT
public:
    SerwerHttps();
    bool gotowy() const { return gotowy_; }
    QString host() const;  // "127.0.0.1:port"

    // An answer of any status, for a service's own errors.
    struct Odpowiedz {
        int kod = 200;
        QByteArray tresc;
        QByteArray typ = "application/json";
        QByteArray naglowki = {};  // further header lines, each ending with CR LF
    };

    // Paths are matched without their query.
    QMap<QString, QByteArray> pliki;         // path -> content; others answer 404
    QMap<QString, Odpowiedz> odpowiedzi;     // path -> answer, before pliki
    QHash<QString, int> zadania;             // path -> number of requests
    QStringList adresy;                      // every request's target, query included
    // Takes the connection and the request and never answers.
    bool milczy = false;

private:
    void obsluz(QSslSocket* gniazdo);

    QTemporaryDir katalog_;
    QSslServer serwer_;
    bool gotowy_ = false;
};
