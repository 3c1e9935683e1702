#pragma once

#include "printing/OkresZestawienia.h"

#include <QDate>
#include <QString>

struct Firma;

// The names "Zapisz PDF" gives its files in the printouts folder, so that
// one note's PDF does not take another's place: the note after its number
// and recipient, the register after its dates. Only characters that every
// file system takes.

// "Nota_1_12_2026_Nazwa.pdf". numerWskazujeNote: the shown number tells
// the company's notes apart (NumerWskazujeNote); otherwise the plain
// number and the note's date go into the name as well.
QString NazwaPdfNoty(const QString& numerWyswietlany, int numer, const QDate& data, const QString& odbiorca,
                     bool numerWskazujeNote);
// True when the company's numbering template shows the number and the
// period it runs in: the year, and for monthly numbering the month.
bool NumerWskazujeNote(const Firma& firma);
// "Zestawienie_not_2024-03-01_2024-03-31.pdf", one date for one day.
QString NazwaPdfZestawienia(const DatyZestawienia& daty);

// tekst as part of a file name: characters that a file system refuses or
// that separate folders, spaces and control characters become "_", at
// most maks characters, no "_" or "." at either end.
QString CzescNazwyPliku(const QString& tekst, int maks);
