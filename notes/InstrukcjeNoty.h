#pragma once

#include "notes/PozycjaNoty.h"

#include <QString>

class FbZapytanie;

// The statements that change NOTA, and the binding of a position's values
// (MIESIAC and ROK derived from the date, the text trimmed).
QString SqlInsertNoty();
QString SqlUpdateNoty();
QString SqlDeleteNoty();
void UstawParametryPozycji(FbZapytanie& q, const PozycjaNoty& p);
