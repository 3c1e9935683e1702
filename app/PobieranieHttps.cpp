/*
 * Turns an asynchronous network request into a blocking call by running a nested event loop until
 * the reply finishes. The time and size guards set a flag and abort the reply, which also ends the
 * loop; the flags and the reply's error are then sorted into one outcome. A separate check accepts
 * or refuses a host name with an optional port.
 */
#include "app/PobieranieHttps.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

OdpowiedzHttps PobierzHttps(const QUrl& adres, int limitMs, qint64 najwiecejBajtow)
{
    QNetworkAccessManager siec;
    QNetworkRequest zadanie(adres);
    zadanie.setTransferTimeout(limitMs);
    zadanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply* odpowiedz = siec.get(zadanie);
    QEventLoop petla;
    QTimer limit;
    limit.setSingleShot(true);
    bool poLimicie = false;
    bool zaDuza = false;
    // The flag is set before abort(), as an aborted reply reports just a cancelled operation and
    // not who cancelled it.
    QObject::connect(&limit, &QTimer::timeout, odpowiedz, [&] {
        poLimicie = true;
        odpowiedz->abort();
    });
    QObject::connect(odpowiedz, &QNetworkReply::downloadProgress, odpowiedz, [&](qint64 ile, qint64 razem) {
        // razem is -1 while the length is unknown, so the bytes received so far are compared too;
        // a known length that is too big stops the transfer early.
        if (ile > najwiecejBajtow || razem > najwiecejBajtow) {
            zaDuza = true;
            odpowiedz->abort();
        }
    });
    QObject::connect(odpowiedz, &QNetworkReply::finished, &petla, &QEventLoop::quit);
    // The transfer timeout above limits a stall with no data moving; this timer limits the whole
    // run, so a slow trickle of bytes ends as well.
    limit.start(limitMs);
    // A reply already finished won't signal again, and the loop would wait forever. User input is
    // held back so that no click can start other work meanwhile.
    if (!odpowiedz->isFinished())
        petla.exec(QEventLoop::ExcludeUserInputEvents);

    OdpowiedzHttps wynik;
    const QVariant status = odpowiedz->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The order matters: the abort flags come before the general branches, which would report the
    // cancelled request as a network error.
    if (zaDuza) {
        wynik.wynik = OdpowiedzHttps::Wynik::ZaDuza;
    } else if (odpowiedz->error() == QNetworkReply::InsecureRedirectError) {
        wynik.wynik = OdpowiedzHttps::Wynik::Obce;
        // Location may be relative, so it is resolved against the address asked for; user info,
        // query and fragment are left out of the text shown.
        const QUrl cel = QUrl::fromEncoded(odpowiedz->rawHeader("Location"));
        wynik.opis = adres.resolved(cel).toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery |
                                                         QUrl::RemoveFragment);
    } else if (poLimicie || odpowiedz->error() == QNetworkReply::TimeoutError) {
        // Qt's codes from ContentAccessDenied upwards concern content and server, those below it
        // connection and proxy. A 404 therefore counts as an answer and keeps its body.
        wynik.wynik = OdpowiedzHttps::Wynik::LimitCzasu;
    } else if (status.isValid() && (odpowiedz->error() == QNetworkReply::NoError ||
                                    odpowiedz->error() >= QNetworkReply::ContentAccessDenied)) {
        // An answer of the server, an error status included: its body may
        // say why.
        wynik.wynik = OdpowiedzHttps::Wynik::Odpowiedz;
        wynik.kod = status.toInt();
        wynik.tresc = odpowiedz->readAll();
        // Checked again on the body itself, so the limit doesn't depend on progress signals; an
        // oversized body is dropped.
        if (wynik.tresc.size() > najwiecejBajtow) {
            wynik = {};
            wynik.wynik = OdpowiedzHttps::Wynik::ZaDuza;
        }
    } else {
        wynik.opis = odpowiedz->errorString();
    }
    odpowiedz->deleteLater();
    return wynik;
}

bool PoprawnyHost(const QString& host)
{
    // Dot-separated labels of letters, digits and inner hyphens: "a..b"
    // or "-a.b" would only come back as a lookup error without a name.
    static const QRegularExpression wzor(QStringLiteral(
        "^(?=[^:]{1,253}(?::|$))[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
        "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*(?::([0-9]{1,5}))?$"));
    // The lookahead limits the name to 253 characters without the port, and each label has 1 to
    // 63.
    const QRegularExpressionMatch m = wzor.match(host);
    if (!m.hasMatch())
        return false;
    const QString port = m.captured(1);
    // The pattern lets through up to five digits, so "host:70000" matches and is refused here, as
    // is port 0.
    return port.isEmpty() || (port.toInt() >= 1 && port.toInt() <= 65535);
}
