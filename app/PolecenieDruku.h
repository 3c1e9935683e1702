#pragma once

#include <QString>
#include <QStringList>

// The desktop's print action on Linux: a command of the settings, run
// without a shell.

// The print command of the settings (Config.ini, section "Drukowanie", key
// "PolecenieDruku"): a program and its arguments, "%1" standing for the
// document; without "%1" the document goes last. Empty: LibreOffice's
// headless print.
QString PolecenieDruku();
// The program and arguments that print plik; run without a shell, the
// path is always one argument of its own.
QStringList PolecenieDlaPliku(const QString& polecenie, const QString& plik);

// The LibreOffice program, empty when none is installed.
QString ProgramLibreOffice();
