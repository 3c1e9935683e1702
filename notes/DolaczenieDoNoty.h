#pragma once

#include <QString>

class FbTransakcja;
class TDataModule1;
struct Firma;
struct PozycjaNoty;

// A note is the positions of one company with equal NUMER and DATA, and a
// number belongs to one note (one date, one recipient) in its numbering
// period. A position saved with a typed number is checked first, in a
// fresh read: a note of another date holding the number refuses the save
// (an error with the reason, naming that note); the note of that number and
// date issued for another recipient is offered: Yes joins it, and the
// position takes that note's recipient, since a note has one. True when
// the save may go on; false on No. idNoty is the position itself when it is
// changed (0 for a new one).
bool PotwierdzDolaczenie(TDataModule1& dm, const Firma& firma, PozycjaNoty& p, int idNoty);
// The same check in the save's transaction t, under the company's lock
// (ZablokujNumeracje): a note another workstation gave that number since
// refuses the save; nothing is asked there.
void SprawdzNumerPrzedZapisem(FbTransakcja& t, const Firma& firma, const PozycjaNoty& p, int idNoty,
                              const PozycjaNoty* pominieta = nullptr);
QString PytanieODolaczenie(const QString& numer, const QString& data, const QString& odbiorca);
