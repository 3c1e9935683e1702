#include "notes/TekstKwoty.h"

#include "app/Formaty.h"

namespace {

QString bladZakresu()
{
    return QStringLiteral("Kwota jest za duża: mieści się najwyżej 99 999 999 999 999,99 (co do wartości).");
}

// The text without thousands separators, as the amount is read.
QString bezOdstepow(const QString& tekst)
{
    QString t;
    t.reserve(tekst.size());
    for (QChar z : tekst) {
        // Thousands separators as Polish keyboards and locales write them.
        if (z == u' ' || z == QChar(0x00A0) || z == QChar(0x202F) || z == u'\t')
            continue;
        t += z;
    }
    return t;
}

// With both a comma and a point, the one that comes last separates the
// decimals and the other one the thousands ("1.234,56", "1,234.56").
QChar separatorDziesietny(const QString& t)
{
    return t.lastIndexOf(u'.') > t.lastIndexOf(u',') ? u'.' : u',';
}

bool odmowa(QString* blad, const QString& tekst)
{
    if (blad)
        *blad = tekst;
    return false;
}

}  // namespace

bool CzytajKwote(const QString& tekst, int64_t& wynik, QString* blad)
{
    QString t = bezOdstepow(tekst);
    if (blad)
        blad->clear();
    if (t.isEmpty()) {
        wynik = 0;
        return true;
    }
    bool ujemna = false;
    qsizetype i = 0;
    if (t[0] == u'-' || t[0] == QChar(0x2212)) {
        ujemna = true;
        ++i;
    } else if (t[0] == u'+') {
        ++i;
    }
    const QChar dziesietny = separatorDziesietny(t);
    const QChar grupy = dziesietny == u',' ? u'.' : u',';
    if (t.contains(u',') && t.contains(u'.'))
        t.remove(grupy);
    if (t.count(dziesietny) > 1)
        return odmowa(blad, QStringLiteral("Nieprawidłowa kwota: za dużo separatorów dziesiętnych."));

    const QString nieprawidlowa = QStringLiteral("Nieprawidłowa kwota: dozwolone są tylko cyfry, znak minus "
                                                 "i przecinek (lub kropka) dziesiętny.");
    // Magnitude in 1/10000; checked against the column's range at each digit.
    uint64_t m = 0;
    int cyfr = 0, dziesietnych = 0;
    bool poPrzecinku = false;
    for (; i < t.size(); ++i) {
        const QChar z = t[i];
        if (z == dziesietny) {
            poPrzecinku = true;
            continue;
        }
        if (z < u'0' || z > u'9')
            return odmowa(blad, nieprawidlowa);
        const unsigned c = z.unicode() - u'0';
        ++cyfr;
        if (poPrzecinku && ++dziesietnych > 2)
            return odmowa(blad, UwagaMiejscPoPrzecinku());
        if (m > static_cast<uint64_t>(kMaxKwota))
            return odmowa(blad, bladZakresu());
        m = m * 10 + c;
    }
    if (cyfr == 0)
        return odmowa(blad, nieprawidlowa);
    for (int d = dziesietnych; d < 4; ++d) {
        if (m > static_cast<uint64_t>(kMaxKwota))
            return odmowa(blad, bladZakresu());
        m *= 10;
    }
    if (m > static_cast<uint64_t>(kMaxKwota))
        return odmowa(blad, bladZakresu());
    wynik = ujemna ? -static_cast<int64_t>(m) : static_cast<int64_t>(m);
    return true;
}

bool ZaDuzoMiejscPoPrzecinku(const QString& tekst)
{
    const QString t = bezOdstepow(tekst);
    const qsizetype przecinek = t.lastIndexOf(separatorDziesietny(t));
    if (przecinek < 0)
        return false;
    int cyfr = 0;
    for (qsizetype i = przecinek + 1; i < t.size(); ++i)
        if (t[i] >= u'0' && t[i] <= u'9')
            ++cyfr;
    return cyfr > 2;
}

QString UwagaMiejscPoPrzecinku()
{
    return QStringLiteral("Najwyżej dwa miejsca po przecinku (grosze).");
}

QString KwotaPola(int64_t kwota)
{
    return KwotaNaTekst(kwota);
}

QString KwotaSql(int64_t kwota)
{
    const bool ujemna = kwota < 0;
    const uint64_t m = ujemna ? uint64_t(0) - static_cast<uint64_t>(kwota) : static_cast<uint64_t>(kwota);
    QString t = QString::number(m / 10000);
    unsigned ulamek = static_cast<unsigned>(m % 10000);
    if (ulamek != 0) {
        QString u = QStringLiteral("%1").arg(ulamek, 4, 10, QLatin1Char('0'));
        while (u.endsWith(u'0'))
            u.chop(1);
        t += u'.' + u;
    }
    return ujemna ? u'-' + t : t;
}
