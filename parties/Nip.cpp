#include "parties/Nip.h"

bool BlednaCyfraKontrolnaNip(const QString& nip)
{
    QString cyfry;
    for (QChar c : nip) {
        if (c != u' ' && c != u'-')
            cyfry += c;
    }
    if (cyfry.startsWith(QStringLiteral("PL"), Qt::CaseInsensitive))
        cyfry.remove(0, 2);
    if (cyfry.size() != 10)
        return false;
    for (QChar c : cyfry) {
        if (c < u'0' || c > u'9')
            return false;
    }
    static const int wagi[9] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    int suma = 0;
    for (int i = 0; i < 9; ++i)
        suma += wagi[i] * (cyfry[i].unicode() - u'0');
    // A remainder of 10 fits no digit: such a number is never valid.
    return suma % 11 != cyfry[9].unicode() - u'0';
}

QString UwagaNip(const QString& nip)
{
    return BlednaCyfraKontrolnaNip(nip) ? QStringLiteral("Błędna cyfra kontrolna NIP") : QString();
}
