#pragma once

#include <QString>

class TDataModule1;
struct FiltrNot;

// The list statement carries a filter: every filter adds "nota.data>=".
bool ListaFiltrowana();
// The description of the filter for the printouts, CR LF between lines.
QString OpisFiltru(TDataModule1& dm, const FiltrNot& filtr);
QString OpisFiltru(TDataModule1& dm);
