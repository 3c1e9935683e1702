#pragma once

#include "data/Firma.h"
#include "data/FormatNumeru.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <stdexcept>

class FbTransakcja;
class TDataModule1;

// The highest NUMER of the company within the month or year of data; 0
// when there is none. Reads in the data module's default transaction,
// committed before and after.
int MaxNumerMiesiaca(TDataModule1& dm, int idFirmy, const QDate& data);
int MaxNumerRoku(TDataModule1& dm, int idFirmy, const QDate& data);
// The period's highest number is the top of the integer range: no next
// number can be proposed, one must be typed.
class BrakKolejnegoNumeru : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The number the note dialog proposes for a new note dated data; throws
// BrakKolejnegoNumeru with the reason when the highest number is already
// the top of the integer range.
int ProponowanyNumer(TDataModule1& dm, const Firma& firma, const QDate& data);
// The same proposal read in the caller's transaction, so that a change
// which numbers and inserts sees one state of the database.
int ProponowanyNumer(FbTransakcja& t, const Firma& firma, const QDate& data);
// The number a new note takes when it is stored: the company's row is
// locked in t first, so two workstations numbering the same company take
// turns, and the proposal is then read in t. A workstation that numbered
// after t began makes the lock fail with a conflict: the change is run
// again in a fresh transaction (FbTransakcja::ZapisPonawiany).
int NumerDoZapisu(FbTransakcja& t, const Firma& firma, const QDate& data);
// The company's row locked in t, as NumerDoZapisu does it: a change that
// must see every number of the company stored (a typed number checked
// against the other notes, a note's date moved) takes its turn with those
// that number. A conflict is retried as for NumerDoZapisu.
void ZablokujNumeracje(FbTransakcja& t, const Firma& firma);
// Both dates fall in one numbering period of the company (its month or its
// year), where a number belongs to one note.
bool TenSamOkresNumeracji(const Firma& firma, const QDate& a, const QDate& b);
QDate PoczatekOkresu(const Firma& firma, const QDate& data);
QDate KoniecOkresu(const Firma& firma, const QDate& data);
