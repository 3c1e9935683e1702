#include "app/UkladNaglowka.h"

#include "app/UkladSiatki.h"

#include <QHeaderView>

void PrzywrocUkladNaglowka(QHeaderView* naglowek, const QString& sekcja)
{
    const QByteArray zapisany = WczytajUkladSiatki(sekcja);
    if (!zapisany.isEmpty())
        naglowek->restoreState(zapisany);
}

void ZapiszUkladNaglowka(const QHeaderView* naglowek, const QString& sekcja)
{
    ZapiszUkladSiatki(sekcja, naglowek->saveState());
}
