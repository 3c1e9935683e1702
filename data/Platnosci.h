#pragma once

#include "data/DanePlatnosci.h"

#include <QDate>
#include <QString>

#include <optional>

class FbTransakcja;
class TDataModule1;

// The payment details of a company, as a printout reads them: none when
// the company has no row of them or the database has no table for them.
std::optional<DanePlatnosci> PlatnosciFirmy(TDataModule1& dm, int idFirmy);

// Read and written in the transaction of a list window; the write is not
// committed. Details with nothing in them remove the company's row.
std::optional<DanePlatnosci> CzytajPlatnosci(FbTransakcja& t, int idFirmy);
void ZapiszPlatnosci(FbTransakcja& t, int idFirmy, const DanePlatnosci& dane);

// The due date of a note: its date and the term in days.
QDate TerminZaplaty(const QDate& dataNoty, int dni);
// "30.12.2026 (14 dni)"
QString OpisTerminuZaplaty(const QDate& dataNoty, int dni);
// "Termin zapłaty: 30.12.2026 (14 dni)"
QString TekstTerminuZaplaty(const QDate& dataNoty, int dni);
