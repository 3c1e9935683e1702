/*
 * Serves scripted answers over HTTPS on the loopback address. The constructor has the openssl tool
 * issue a CA and a server certificate in a temporary folder, adds the CA to this process's default
 * TLS configuration, then listens. Any failed step returns early and leaves gotowy_ false. Each
 * connection goes to obsluz, which gathers the request, records it and answers from the tables a
 * test fills in.
 */
#include "SerwerHttps.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

namespace {

// A missing tool, a timeout, a crash and a non-zero exit code all come back as false.
bool openssl(const QString& folder, const QStringList& argumenty)
{
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral("openssl"), argumenty);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QByteArray czytaj(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

SerwerHttps::SerwerHttps()
{
    const QString d = katalog_.path();
    QFile rozszerzenia(d + "/ext.cnf");
    if (!rozszerzenia.open(QIODevice::WriteOnly))
        return;
    rozszerzenia.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
    rozszerzenia.close();
    // The order matters: the third command signs srv.csr with ca.key, so both must exist by then.
    if (!openssl(d, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.crt", "-days",
                     "2", "-subj", "/CN=Kalvet test CA"}) ||
        !openssl(d, {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "srv.key", "-out", "srv.csr", "-subj",
                     "/CN=127.0.0.1"}) ||
        !openssl(d, {"x509", "-req", "-in", "srv.csr", "-CA", "ca.crt", "-CAkey", "ca.key", "-CAcreateserial", "-out",
                     "srv.crt", "-days", "2", "-extfile", "ext.cnf"}))
        return;

    const QSslCertificate ca(czytaj(d + "/ca.crt"));
    const QSslCertificate certyfikat(czytaj(d + "/srv.crt"));
    const QSslKey klucz(czytaj(d + "/srv.key"), QSsl::Rsa);
    if (ca.isNull() || certyfikat.isNull() || klucz.isNull())
        return;

    // The clients of this process trust the test CA; verification stays on.
    QSslConfiguration klient = QSslConfiguration::defaultConfiguration();
    // Changes only a copy; clients see the CA once the copy is set as the default, and only in
    // configurations taken after that.
    klient.addCaCertificate(ca);
    QSslConfiguration::setDefaultConfiguration(klient);

    QSslConfiguration konfiguracja = QSslConfiguration::defaultConfiguration();
    konfiguracja.setLocalCertificate(certyfikat);
    konfiguracja.setPrivateKey(klucz);
    // The server asks its clients for no certificate; their check of the server is unaffected.
    konfiguracja.setPeerVerifyMode(QSslSocket::VerifyNone);
    serwer_.setSslConfiguration(konfiguracja);
    connect(&serwer_, &QSslServer::pendingConnectionAvailable, this, [this] {
        while (auto* g = qobject_cast<QSslSocket*>(serwer_.nextPendingConnection()))
            obsluz(g);
    });
    // Port 0 lets the system pick a free port, which host() reads back.
    gotowy_ = serwer_.listen(QHostAddress::LocalHost, 0);
}

QString SerwerHttps::host() const
{
    return QStringLiteral("127.0.0.1:") + QString::number(serwer_.serverPort());
}

void SerwerHttps::obsluz(QSslSocket* gniazdo)
{
    connect(gniazdo, &QSslSocket::disconnected, gniazdo, &QObject::deleteLater);
    connect(gniazdo, &QSslSocket::readyRead, gniazdo, [this, gniazdo] {
        // A request may arrive in pieces, so the bytes so far are kept in a property of the socket
        // until the blank line that ends the headers.
        const QByteArray naglowek = gniazdo->property("zadanie").toByteArray() + gniazdo->readAll();
        gniazdo->setProperty("zadanie", naglowek);
        if (!naglowek.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> pierwsza = naglowek.left(naglowek.indexOf("\r\n")).split(' ');
        const QString cel = pierwsza.size() > 1 ? QString::fromUtf8(pierwsza[1]) : QString();
        // For "GET /a?x=1 HTTP/1.1" the target is /a?x=1 and the path /a: zadania counts under /a,
        // adresy keeps the whole target.
        const QString sciezka = cel.section(u'?', 0, 0);
        ++zadania[sciezka];
        adresy << cel;
        // Comes after the recording, so an unanswered request is still counted.
        if (milczy)
            return;
        QByteArray odpowiedz;
        if (odpowiedzi.contains(sciezka)) {
            const Odpowiedz& o = odpowiedzi[sciezka];
            odpowiedz = "HTTP/1.1 " + QByteArray::number(o.kod) + (o.kod == 200 ? " OK" : " Error") +
                        "\r\nContent-Type: " + o.typ + "\r\nContent-Length: " + QByteArray::number(o.tresc.size()) +
                        "\r\n" + o.naglowki + "Connection: close\r\n\r\n" + o.tresc;
        } else if (pliki.contains(sciezka)) {
            const QByteArray tresc = pliki.value(sciezka);
            odpowiedz = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                        QByteArray::number(tresc.size()) + "\r\nConnection: close\r\n\r\n" + tresc;
        } else {
            const QByteArray tresc = "<html><body>404 Not Found</body></html>";
            odpowiedz = "HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: " +
                        QByteArray::number(tresc.size()) + "\r\nConnection: close\r\n\r\n" + tresc;
        }
        gniazdo->write(odpowiedz);
        // Closes only after the pending bytes are written; the disconnected signal then deletes
        // the socket.
        gniazdo->disconnectFromHost();
    });
}
