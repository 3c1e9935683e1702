/*
 * Scans the rows in order and stops at the first match.
 */
#include "notes/SzukanieNoty.h"

#include "notes/ListaNot.h"

int PierwszaNotaZaczynajacaSie(const ListaNot& lista, const QString& szablon, const QString& poczatek)
{
    // Any text starts with an empty one, so the first row would match.
    if (poczatek.isEmpty())
        return -1;
    for (int i = 0; i < lista.liczba(); ++i) {
        if (lista.sNumer(i, szablon).startsWith(poczatek, Qt::CaseInsensitive)
            || lista.NAZWA1(i).startsWith(poczatek, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}
