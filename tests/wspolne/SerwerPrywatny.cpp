/*
 * Runs a Firebird server process out of a temporary folder. The constructor fills the folder with
 * links to the installed engine, a copied security database and its own configuration, and sets
 * the process environment, but starts nothing. uruchom starts the process and polls the port until
 * a connection succeeds; zatrzymaj ends it. Port and folder are chosen once, so addresses from
 * adres stay valid across a stop and restart.
 */
#include "SerwerPrywatny.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral("/usr/sbin/firebird");
const QString kKorzen = QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0");
const QString kBezpieczenstwo = QStringLiteral("/var/lib/firebird/3.0/system/security3.fdb");

sockaddr_in adresLokalny(int port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// A port nobody listens on now: the system's pick for port 0.
int wolnyPort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    sockaddr_in a = adresLokalny(0);
    socklen_t dl = sizeof a;
    int port = 0;
    // Binding to port 0 makes the system assign a port, and getsockname reads it back. The socket
    // is closed afterwards so that the server can bind the same number; 0 is returned on failure.
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &dl) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

// Probes with a real connection, closed at once: success means that something is listening on the
// port.
bool przyjmuje(int port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    sockaddr_in a = adresLokalny(port);
    const bool tak = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return tak;
}

}  // namespace

QString SerwerPrywatny::niedostepny()
{
    if (!QFileInfo(kProgram).isExecutable())
        return QStringLiteral("no Firebird 3 server program at ") + kProgram;
    if (!QFileInfo(kBezpieczenstwo).isReadable())
        return QStringLiteral("the security database cannot be copied (not run as root?)");
    return {};
}

SerwerPrywatny::SerwerPrywatny()
{
    const QString d = katalog_.path();
    // The engine's files from the installation, the configuration its own.
    for (const QString& f : {QStringLiteral("firebird.msg"), QStringLiteral("intl"), QStringLiteral("plugins"),
                             QStringLiteral("plugins.conf"), QStringLiteral("UDF"), QStringLiteral("lib")})
        QFile::link(kKorzen + u'/' + f, d + u'/' + f);
    // Copied, not linked like the engine's files, so that this server works on a security database
    // file of its own.
    QFile::copy(kBezpieczenstwo, d + QStringLiteral("/security3.fdb"));
    QDir(d).mkdir(QStringLiteral("blokady"));
    // Must be known before firebird.conf is written, since the port goes into it.
    port_ = wolnyPort();
    QFile konf(d + QStringLiteral("/firebird.conf"));
    if (konf.open(QIODevice::WriteOnly))
        konf.write(QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\n"
                                  "SecurityDatabase = %2/security3.fdb\nDefaultDbCachePages = 256\n")
                       .arg(port_)
                       .arg(d)
                       .toUtf8());
    QFile bazy(d + QStringLiteral("/databases.conf"));
    if (bazy.open(QIODevice::WriteOnly))
        bazy.write(QStringLiteral("security.db = %1/security3.fdb\n").arg(d).toUtf8());
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    // Points the server at this folder as its root, so it reads the configuration files written
    // above.
    srodowisko.insert(QStringLiteral("FIREBIRD"), d);
    srodowisko.insert(QStringLiteral("FIREBIRD_LOCK"), d + QStringLiteral("/blokady"));
    proces_.setProcessEnvironment(srodowisko);
    // Puts stderr into the same stream, so the readAll in uruchom picks up the server's error
    // output too.
    proces_.setProcessChannelMode(QProcess::MergedChannels);
    proces_.setWorkingDirectory(d);
}

SerwerPrywatny::~SerwerPrywatny()
{
    zatrzymaj();
}

bool SerwerPrywatny::uruchom()
{
    // A second call while the server runs changes nothing and succeeds.
    if (dziala())
        return true;
    proces_.start(kProgram, {});
    if (!proces_.waitForStarted(10000)) {
        blad_ = QStringLiteral("the server did not start: ") + proces_.errorString();
        return false;
    }
    QElapsedTimer czas;
    czas.start();
    while (czas.elapsed() < 20000) {
        if (przyjmuje(port_))
            return true;
        // Serves as the pause between probes, up to 100 ms, and ends the wait early when the
        // server exits.
        if (proces_.waitForFinished(100))
            break;
    }
    // The output is collected before the process is stopped, so blad() carries what the server had
    // said by then.
    blad_ = QStringLiteral("the server does not listen on port %1: ").arg(port_)
            + QString::fromLocal8Bit(proces_.readAll());
    zatrzymaj();
    return false;
}

void SerwerPrywatny::zatrzymaj()
{
    if (!dziala())
        return;
    // The server takes its time over SIGTERM with attachments open.
    proces_.terminate();
    // Waiting after the kill as well lets QProcess notice the exit, so dziala() turns false and a
    // later uruchom can start afresh.
    if (!proces_.waitForFinished(3000)) {
        proces_.kill();
        proces_.waitForFinished(5000);
    }
}

QString SerwerPrywatny::adres(const QString& plik) const
{
    return QStringLiteral("127.0.0.1/%1:%2").arg(port_).arg(plik);
}
