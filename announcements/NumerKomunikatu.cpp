#include "announcements/NumerKomunikatu.h"

#include "app/KodowanieTekstu.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

QDate dataZTekstu(const QString& t)
{
    static const QRegularExpression cyfry(QStringLiteral("^[0-9]{8}$"));
    if (!cyfry.match(t).hasMatch())
        return {};
    return QDate::fromString(t, QStringLiteral("yyyyMMdd"));
}

}  // namespace

bool PoprawnyNumerKomunikatu(const QString& numer)
{
    static const QRegularExpression wzor(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return wzor.match(numer).hasMatch();
}

QString NumerKomunikatuZListy(const QByteArray& tresc, const QDate& dzis)
{
    QString numer;
    const QStringList linie =
        DekodujTekst(tresc).tekst.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString& linia : linie) {
        if (!linia.startsWith(QStringLiteral("NumerKomunikatu")))
            continue;
        // The word and one separator of any kind. Blanks an editor left at
        // the end are no part of the number: it names a file and a URL.
        QString r = linia.mid(16);
        qsizetype dlugosc = r.size();
        while (dlugosc > 0 && r.at(dlugosc - 1).isSpace())
            --dlugosc;
        r.truncate(dlugosc);
        if (r.size() < 16)
            continue;
        const QDate ostatni = dataZTekstu(r.mid(0, 8));
        const QDate pierwszy = dataZTekstu(r.mid(8, 8));
        if (!ostatni.isValid() || !pierwszy.isValid())
            continue;
        if (!PoprawnyNumerKomunikatu(r))
            continue;
        if (pierwszy <= dzis && dzis <= ostatni)
            numer = r;
    }
    return numer;
}
