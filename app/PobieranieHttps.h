#pragma once

#include <QByteArray>
#include <QString>

class QUrl;

// One GET over HTTPS run to its end on the calling thread, within a time
// limit and a size limit. Certificates are verified; that is never
// switched off.
// Only the host asked answers: a redirect to another host, port or scheme
// is not followed (Obce, with the address it pointed to).
struct OdpowiedzHttps {
    enum class Wynik { Odpowiedz, BladSieci, LimitCzasu, ZaDuza, Obce };
    Wynik wynik = Wynik::BladSieci;
    int kod = 0;       // the HTTP status of an answer
    QByteArray tresc;  // its body, whatever the status
    QString opis;      // the network's own words on a failure; the foreign address
};

OdpowiedzHttps PobierzHttps(const QUrl& adres, int limitMs, qint64 najwiecejBajtow);

// A host name of a setting, with an optional port: letters, digits, dots
// and hyphens, nothing that could add a path, a user or another scheme to
// the addresses built on it.
bool PoprawnyHost(const QString& host);
