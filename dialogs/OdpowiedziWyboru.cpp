/*
 * Cuts button captions off the front of a shrinking copy; a text without "#" gives a single
 * caption.
 */
#include "dialogs/OdpowiedziWyboru.h"

#include "data/Kwerendy.h"

QStringList OdpowiedziWyboru(const QString& odpowiedzi)
{
    const qsizetype liczba = odpowiedzi.count(u'#') + 1;
    QString reszta = odpowiedzi;
    QStringList podpisy;
    for (qsizetype k = 1; k <= liczba && k <= kPrzyciskowWyboru; ++k)
        podpisy << (k < kPrzyciskowWyboru ? PobierzPole(reszta, u'#') : reszta);
    return podpisy;
}
