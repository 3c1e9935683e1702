#pragma once

#include <QHash>
#include <QMap>
#include <QSslServer>
#include <QString>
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

    QMap<QString, QByteArray> pliki;  // path -> content; others answer 404
    QHash<QString, int> zadania;      // path -> number of requests

private:
    void obsluz(QSslSocket* gniazdo);

    QTemporaryDir katalog_;
    QSslServer serwer_;
    bool gotowy_ = false;
};
