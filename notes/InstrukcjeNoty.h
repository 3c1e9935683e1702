#pragma once

#include "notes/PozycjaNoty.h"

#include <QString>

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
