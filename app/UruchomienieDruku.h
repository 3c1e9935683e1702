#pragma once

#include "app/Uzytkownik.h"

#include <QString>
#include <QStringList>

#include <functional>

// The desktop's print action on Linux: the print command of the settings
// (app/PolecenieDruku.h) run on a document and watched to its end, so that
// a print that could not be done is said, in the command's own words.

// Starts the print command on plik. drukarki: the printers of the system;
// asked only for the default command, LibreOffice, which prints to the
// default printer and, with none, ends as if it had printed. False when
// there is no printer or the command cannot be started, gdyNiepowodzenie
// then gets the reason at once; a command that ends with an error calls it
// when it ends.
bool UruchomDruk(const QString& plik, const std::function<QStringList()>& drukarki,
                 const NiepowodzeniePulpitu& gdyNiepowodzenie);

// The reason for a print command that ended with kodWyjscia: the code and
// the last lines the command wrote on stderr.
QString PowodNiewydrukowania(const QString& program, int kodWyjscia, const QString& bledy);
