#include "data/TrasaUslug.h"

#include "data/FbPolaczenie.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"

#include <QRegularExpression>

TrasaUslug TrasaDlaBazy(const QString& nazwaBazy, const QString& protokol)
{
    TrasaUslug t;
    // "host:path", but not a Windows drive "C:\..." nor a plain path.
    static const QRegularExpression zHostem(QStringLiteral("^([^:/\\\\]{2,}):(.+)$"));
    const QRegularExpressionMatch m = zHostem.match(nazwaBazy);
    if (m.hasMatch()) {
        t.menedzer = m.captured(1) + QStringLiteral(":service_mgr");
        t.baza = m.captured(2);
        t.przezSerwer = true;
    } else if (!protokol.trimmed().isEmpty()) {
        // The client fell back to the local server (its loopback goes to
        // "localhost"): the services go there too.
        t.menedzer = QStringLiteral("localhost:service_mgr");
        t.baza = nazwaBazy;
        t.przezSerwer = true;
    } else {
        t.menedzer = QStringLiteral("service_mgr");
        t.baza = nazwaBazy;
    }
    return t;
}

QString TrasaUslug::nazwaPliku(const QString& sciezka) const
{
    if (!przezSerwer)
        return sciezka;
    // "host:service_mgr" without the service's name.
    return menedzer.left(menedzer.lastIndexOf(QLatin1Char(':')) + 1) + sciezka;
}

TrasaUslug TrasaPolaczenia(FbPolaczenie& polaczenie)
{
    FbTransakcja tr(polaczenie);
    FbZapytanie q(tr, QStringLiteral("select rdb$get_context('SYSTEM', 'NETWORK_PROTOCOL') from rdb$database"));
    q.otworz();
    QString protokol;
    if (q.nastepny() && !q.jestNull(0))
        protokol = q.tekstPrzyciety(0);
    q.zamknij();
    tr.zatwierdz();
    return TrasaDlaBazy(polaczenie.nazwaBazy(), protokol);
}
