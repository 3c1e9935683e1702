#pragma once

#include "data/Firma.h"
#include "data/Konwersje.h"

#include <QDate>
#include <QString>

class TDataModule1;

// Reads the company into firma's texts and flag (IDFIRMA untouched). When
// there is no such company the texts are emptied, the flag is left as it
// was and the result is false.
bool DaneFirmy(TDataModule1& dm, int idFirmy, Firma& firma);
// NAZWA1 + " " + NAZWA2, empty when there is no such recipient.
QString NazwaOdbiorcy(TDataModule1& dm, int idOdbiorcy);
// The recipient block of a printed note, CR LF between lines.
QString AdresOdbiorcy(TDataModule1& dm, int idOdbiorcy);
