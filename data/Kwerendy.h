#pragma once

#include "data/Firma.h"

#include <QChar>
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

bool FlagaZTekstu(const QString& tekst);
QString FlagaNaTekst(bool flaga);
int MiesiacDaty(const QDate& data);
int RokDaty(const QDate& data);
// ASCII letters and digits extend the incremental search of the lists.
bool ZnakSzukania(QChar znak);
// Cuts the first field off a separated text; the text keeps the rest.
QString PobierzPole(QString& tekst, QChar separator);
