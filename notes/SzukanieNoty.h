#pragma once

#include <QString>

class ListaNot;

// The first row, in list order, whose number as shown (through the
// company's template) or recipient begins with poczatek, compared without
// regard to case; -1 when none does or poczatek is empty.
int PierwszaNotaZaczynajacaSie(const ListaNot& lista, const QString& szablon, const QString& poczatek);
