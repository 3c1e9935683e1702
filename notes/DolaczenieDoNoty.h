#pragma once

#include <QString>

class TDataModule1;
struct Firma;
struct PozycjaNoty;

// A note is the positions of one company with equal NUMER and DATA: a
// position saved with the number and date of another recipient's note
// joins that note and is printed on it. Before that happens the user is
// asked; true when there is no such note or the answer was Yes. idNoty is
// the position itself when it is changed (0 for a new one).
bool PotwierdzDolaczenie(TDataModule1& dm, const Firma& firma, const PozycjaNoty& p, int idNoty);
QString PytanieODolaczenie(const QString& numer, const QString& data, const QString& odbiorca);
