/*
 * Small conversions of flags, dates, search keys and separated text.
 */
#include "data/Konwersje.h"

#include "data/Tekst.h"

bool FlagaZTekstu(const QString& tekst)
{
    // Case is ignored, but blanks are not: " T" is false, as is an empty text.
    const QString duze = tekst.toUpper();
    return duze == QStringLiteral("Y") || duze == QStringLiteral("T");
}

QString FlagaNaTekst(bool flaga)
{
    return flaga ? QStringLiteral("Y") : QStringLiteral("N");
}

int MiesiacDaty(const QDate& data)
{
    return data.month();
}

int RokDaty(const QDate& data)
{
    return data.year();
}

bool ZnakSzukania(QChar znak)
{
    const char16_t c = znak.unicode();
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

QString PobierzPole(QString& tekst, QChar separator)
{
    tekst = przytnijLewo(tekst);
    const qsizetype i = tekst.indexOf(separator);
    // Without a separator the whole text is the last field, and tekst becomes empty.
    if (i < 0) {
        QString wynik = tekst;
        tekst.clear();
        return wynik;
    }
    QString wynik = tekst.left(i);
    // Skips the separator itself: "A;B;C" gives A and leaves "B;C".
    tekst = tekst.mid(i + 1);
    return wynik;
}
