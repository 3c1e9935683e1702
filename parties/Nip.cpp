/*
 * Judges a tax number by stripping spaces, dashes and a leading PL, then testing for ten digits
 * and summing the first nine with weights. Both public functions share these steps but part on
 * malformed text: BlednaCyfraKontrolnaNip returns false for it, while UwagaNip reports the wrong
 * length.
 */
#include "parties/Nip.h"

namespace {

bool literaAZ(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The number without spaces and dashes.
QString bezOdstepow(const QString& nip)
{
    QString wynik;
    for (QChar c : nip) {
        if (c != u' ' && c != u'-')
            wynik += c;
    }
    return wynik;
}

bool dziesiecCyfr(const QString& s)
{
    if (s.size() != 10)
        return false;
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Needs exactly ten digits, so dziesiecCyfr must run first. For 1234563218 the weighted sum is
// 118, and 118 % 11 = 8 equals the last digit, so the sum is right.
bool zlaSuma(const QString& cyfry)
{
    static const int wagi[9] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    int suma = 0;
    for (int i = 0; i < 9; ++i)
        suma += wagi[i] * (cyfry[i].unicode() - u'0');
    // A remainder of 10 fits no digit: such a number is never valid.
    return suma % 11 != cyfry[9].unicode() - u'0';
}

}  // namespace

bool BlednaCyfraKontrolnaNip(const QString& nip)
{
    QString cyfry = bezOdstepow(nip);
    if (cyfry.startsWith(QStringLiteral("PL"), Qt::CaseInsensitive))
        cyfry.remove(0, 2);
    return dziesiecCyfr(cyfry) && zlaSuma(cyfry);
}

QString UwagaNip(const QString& nip)
{
    QString cyfry = bezOdstepow(nip);
    if (cyfry.isEmpty())
        return {};
    // The size is tested first, because a single character has no cyfry[1].
    if (cyfry.size() >= 2 && literaAZ(cyfry[0]) && literaAZ(cyfry[1])) {
        // Another country's numbers follow rules of their own.
        if (!cyfry.startsWith(QStringLiteral("PL"), Qt::CaseInsensitive))
            return {};
        cyfry.remove(0, 2);
    }
    if (!dziesiecCyfr(cyfry))
        return QStringLiteral("NIP powinien mieć 10 cyfr");
    return zlaSuma(cyfry) ? QStringLiteral("Błędna cyfra kontrolna NIP") : QString();
}
