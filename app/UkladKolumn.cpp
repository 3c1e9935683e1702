/*
 * Converts a column layout to text and back, accepting only text that describes the whole grid.
 * Reading stops at the first field that does not fit and gives no partial layout; writing keeps
 * widths within the range that reading accepts.
 */
#include "app/UkladKolumn.h"

#include <QStringList>

namespace {

// The length limit comes before toInt: six digits give at most 999999, which fits an int. The
// result is written only on success.
bool liczba(const QString& t, int od, int doWlacznie, int* wynik)
{
    // Digits only: no sign, no spaces, no other base.
    if (t.isEmpty() || t.size() > 6)
        return false;
    for (QChar c : t) {
        if (c < u'0' || c > u'9')
            return false;
    }
    const int v = t.toInt();
    if (v < od || v > doWlacznie)
        return false;
    *wynik = v;
    return true;
}

}  // namespace

std::optional<UkladKolumn> UkladKolumn::zTekstu(const QString& tekst, int liczbaKolumn)
{
    if (liczbaKolumn <= 0 || tekst.isEmpty() || tekst.size() > kMaksDlugosc)
        return std::nullopt;
    const QStringList pola = tekst.trimmed().split(u',');
    if (pola.size() != liczbaKolumn)
        return std::nullopt;
    UkladKolumn u;
    QList<bool> byla(liczbaKolumn, false);
    int widoczne = 0;
    for (const QString& pole : pola) {
        const QStringList czesci = pole.split(u':');
        if (czesci.size() < 2 || czesci.size() > 3)
            return std::nullopt;
        Kolumna k;
        // The range check must come first, since it makes the index valid for byla. With the field
        // count equal to the column count, refusing repeats means that each column occurs exactly
        // once.
        if (!liczba(czesci[0], 0, liczbaKolumn - 1, &k.logiczna) || byla[k.logiczna])
            return std::nullopt;
        if (!liczba(czesci[1], 0, kMaksSzerokosc, &k.szerokosc))
            return std::nullopt;
        if (czesci.size() == 3) {
            if (czesci[2] != QStringLiteral("u"))
                return std::nullopt;
            k.ukryta = true;
        } else {
            ++widoczne;
        }
        byla[k.logiczna] = true;
        u.kolumny << k;
    }
    // A grid with every column hidden cannot be used to bring one back.
    if (widoczne == 0)
        return std::nullopt;
    return u;
}

QString UkladKolumn::tekst() const
{
    QStringList pola;
    for (const Kolumna& k : kolumny) {
        QString p = QString::number(k.logiczna) + u':' + QString::number(qBound(0, k.szerokosc, kMaksSzerokosc));
        if (k.ukryta)
            p += QStringLiteral(":u");
        pola << p;
    }
    return pola.join(u',');
}
