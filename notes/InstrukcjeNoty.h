#pragma once

#include "notes/PozycjaNoty.h"

#include <QString>

#include <optional>

class FbTransakcja;
class FbZapytanie;

// The statements that change NOTA, and the binding of a position's values
// (MIESIAC and ROK derived from the date, the text trimmed).
QString SqlInsertNoty();
QString SqlUpdateNoty();
QString SqlDeleteNoty();
void UstawParametryPozycji(FbZapytanie& q, const PozycjaNoty& p);
// The UPDATE of one position in t; false when the position is not there
// any more (deleted on another workstation since the list was read).
bool ZmienPozycjeNoty(FbTransakcja& t, int idNoty, const PozycjaNoty& p);
// The position as stored, read in t, its text trimmed as the list shows
// it; none when it is not there any more.
std::optional<PozycjaNoty> CzytajPozycjeNoty(FbTransakcja& t, int idNoty);
// The refusal of a change of a position deleted on another workstation.
QString OdmowaUsunietejPozycji();
