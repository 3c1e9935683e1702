/*
 * Fills number templates and finds the first and last days of months and years. With number 7 in
 * March 2024, the template NNN/MM/RRRR gives 007/03/2024.
 */
#include "data/FormatNumeru.h"

namespace {

// Only the first occurrence is replaced: a repeated token stays as letters.
void zastapPierwsze(QString& tekst, const QString& znacznik, const QString& wartosc)
{
    const qsizetype i = tekst.indexOf(znacznik);
    if (i >= 0)
        tekst.replace(i, znacznik.size(), wartosc);
}

}  // namespace

QString FormatujNumer(const QString& szablon, int numer, const QDate& data)
{
    const int rok = data.year();
    const int miesiac = data.month();
    QString wynik = szablon;
    // The order matters: longer tokens first, so RR does not eat half of RRRR.
    zastapPierwsze(wynik, QStringLiteral("RRRR"), QString::number(rok));
    // Keeps the last two digits of a four-digit year: 2024 gives 24.
    zastapPierwsze(wynik, QStringLiteral("RR"), QString::number(rok).mid(2, 2));
    zastapPierwsze(wynik, QStringLiteral("MM"), UzupelnijZerami(miesiac, 2));
    zastapPierwsze(wynik, QStringLiteral("NNNN"), UzupelnijZerami(numer, 4));
    zastapPierwsze(wynik, QStringLiteral("NNN"), UzupelnijZerami(numer, 3));
    // Unlike the longer tokens, NN adds no zeros: 7 stays 7.
    zastapPierwsze(wynik, QStringLiteral("NN"), QString::number(numer));
    return wynik;
}

QString UzupelnijZerami(int64_t wartosc, int szerokosc)
{
    const QString tekst = QString::number(wartosc);
    // A longer number is never cut: 12345 at width 4 stays whole.
    if (tekst.size() >= szerokosc)
        return tekst;
    return QString(szerokosc - tekst.size(), u'0') + tekst;
}

QDate PierwszyDzienMiesiaca(const QDate& data)
{
    return QDate(data.year(), data.month(), 1);
}

QDate OstatniDzienMiesiaca(const QDate& data)
{
    // December is handled apart because month 13 would make an invalid date.
    if (data.month() == 12)
        return QDate(data.year(), 12, 31);
    // The day before the next month's first gives 28 or 29 for February without a leap-year test.
    return QDate(data.year(), data.month() + 1, 1).addDays(-1);
}

QDate PierwszyDzienRoku(const QDate& data)
{
    return QDate(data.year(), 1, 1);
}

QDate OstatniDzienRoku(const QDate& data)
{
    return QDate(data.year(), 12, 31);
}
