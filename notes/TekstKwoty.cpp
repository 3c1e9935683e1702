#include "notes/TekstKwoty.h"

#include "app/Formaty.h"

#include <QStringList>

namespace {

QString bladZakresu()
{
    return QStringLiteral("Kwota jest za duża: mieści się najwyżej 99 999 999 999 999,99 (co do wartości).");
}

QString bladZnakow()
{
    return QStringLiteral("Nieprawidłowa kwota: dozwolone są tylko cyfry, znak minus (lub nawiasy), przecinek "
                          "(lub kropka) dziesiętny i „zł” lub „PLN” po kwocie.");
}

QString bladGrup(QChar grupy)
{
    return grupy == u'.'
        ? QStringLiteral("Nieprawidłowa kwota: kropka oddziela tysiące tylko w grupach po trzy cyfry (np. 12.345,67).")
        : QStringLiteral("Nieprawidłowa kwota: przecinek oddziela tysiące tylko w grupach po trzy cyfry (np. 12,345.67).");
}

// Separators of thousands as Polish keyboards, locales and spreadsheets
// write them. A tab or a line break inside is no separator: it parts two
// cells of a sheet.
bool odstepTysiecy(QChar z)
{
    return z == u' ' || z == QChar(0x00A0) || z == QChar(0x202F) || z == QChar(0x2009);
}

bool minus(QChar z)
{
    return z == u'-' || z == QChar(0x2212);
}

// The currency a sheet or a bank statement writes beside the amount.
void bezWaluty(QString& t)
{
    for (const QString& w : {QStringLiteral("zł"), QStringLiteral("zl"), QStringLiteral("pln")}) {
        if (t.endsWith(w, Qt::CaseInsensitive)) {
            t.chop(w.size());
            t = t.trimmed();
            break;
        }
    }
    if (t.startsWith(QStringLiteral("pln"), Qt::CaseInsensitive))
        t = t.mid(3).trimmed();
}

// True when the separator parts whole thousands: 1 to 3 digits without a
// leading zero, then groups of exactly 3 ("2.500", "12.345.678").
bool tysiace(const QString& calkowite, QChar grupy)
{
    const QStringList czesci = calkowite.split(grupy);
    if (czesci.size() < 2 || czesci[0].isEmpty() || czesci[0].size() > 3 || czesci[0][0] == u'0')
        return false;
    for (qsizetype i = 1; i < czesci.size(); ++i)
        if (czesci[i].size() != 3)
            return false;
    return true;
}

enum class Odczyt { Dobrze, Inna, TrzeciaCyfra };

Odczyt odmowa(QString* blad, const QString& tekst, Odczyt jaka = Odczyt::Inna)
{
    if (blad)
        *blad = tekst;
    return jaka;
}

// How an amount is read, the same while it is typed and when it is pasted:
// - around it may stand line breaks and spaces, "zł"/"PLN", parentheses
//   (an accountant's negative); a minus in front or behind;
// - spaces (also no-break and narrow ones) part the thousands anywhere;
// - with a comma and a point, the last one is the decimal separator and
//   the other one parts thousands;
// - a point alone parts thousands when the points form whole groups of
//   three ("2.500", "12.345.678"), and is the decimal point otherwise
//   ("2.5", "2.50", "0.500" with its third decimal);
// - a comma alone is the decimal comma;
// - at most two decimals.
// Exact: the text is never passed through a double.
Odczyt czytaj(const QString& tekst, int64_t& wynik, QString* blad)
{
    if (blad)
        blad->clear();
    QString t = tekst.trimmed();
    if (t.isEmpty()) {
        wynik = 0;
        return Odczyt::Dobrze;
    }
    bool ujemna = false;
    bezWaluty(t);
    if (t.size() >= 2 && t.startsWith(u'(') && t.endsWith(u')')) {
        ujemna = true;
        t = t.mid(1, t.size() - 2).trimmed();
        bezWaluty(t);
    }
    t.removeIf(odstepTysiecy);
    if (!t.isEmpty() && (minus(t.front()) || t.front() == u'+')) {
        if (minus(t.front()) && ujemna)
            return odmowa(blad, bladZnakow());
        ujemna = ujemna || minus(t.front());
        t.remove(0, 1);
    } else if (!t.isEmpty() && minus(t.back())) {
        if (ujemna)
            return odmowa(blad, bladZnakow());
        ujemna = true;
        t.chop(1);
    }
    for (QChar z : t)
        if (!(z >= u'0' && z <= u'9') && z != u'.' && z != u',')
            return odmowa(blad, bladZnakow());

    const qsizetype kropka = t.lastIndexOf(u'.'), przecinek = t.lastIndexOf(u',');
    QChar dziesietny, grupy;
    if (kropka >= 0 && przecinek >= 0) {
        dziesietny = kropka > przecinek ? u'.' : u',';
        grupy = kropka > przecinek ? u',' : u'.';
    } else if (przecinek >= 0) {
        dziesietny = u',';
    } else if (kropka >= 0) {
        if (t.count(u'.') > 1 || tysiace(t, u'.'))
            grupy = u'.';
        else
            dziesietny = u'.';
    }
    QString calkowite = t, ulamek;
    if (!dziesietny.isNull()) {
        if (t.count(dziesietny) > 1)
            return odmowa(blad, QStringLiteral("Nieprawidłowa kwota: za dużo separatorów dziesiętnych."));
        const qsizetype p = t.indexOf(dziesietny);
        calkowite = t.left(p);
        ulamek = t.mid(p + 1);
    }
    if (!grupy.isNull()) {
        if (!tysiace(calkowite, grupy))
            return odmowa(blad, bladGrup(grupy));
        calkowite.remove(grupy);
    }
    if (ulamek.size() > 2)
        return odmowa(blad, UwagaMiejscPoPrzecinku(), Odczyt::TrzeciaCyfra);
    if (calkowite.isEmpty() && ulamek.isEmpty())
        return odmowa(blad, bladZnakow());

    // Magnitude in 1/10000; checked against the column's range at each digit.
    uint64_t m = 0;
    for (QChar z : calkowite + ulamek.leftJustified(4, u'0')) {
        if (m > static_cast<uint64_t>(kMaxKwota))
            return odmowa(blad, bladZakresu());
        m = m * 10 + (z.unicode() - u'0');
    }
    if (m > static_cast<uint64_t>(kMaxKwota))
        return odmowa(blad, bladZakresu());
    wynik = ujemna ? -static_cast<int64_t>(m) : static_cast<int64_t>(m);
    return Odczyt::Dobrze;
}

}  // namespace

bool CzytajKwote(const QString& tekst, int64_t& wynik, QString* blad)
{
    return czytaj(tekst, wynik, blad) == Odczyt::Dobrze;
}

bool ZaDuzoMiejscPoPrzecinku(const QString& tekst)
{
    int64_t v = 0;
    return czytaj(tekst, v, nullptr) == Odczyt::TrzeciaCyfra;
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
