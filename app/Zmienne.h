#pragma once

#include "app/Srodowisko.h"

#include <QString>
#include <QStringList>

#include <functional>

// What the start-up needs of the system it runs on.
struct Platforma {
    QStringList argumenty;           // without the program name
    QString folderProgramu;          // folder of the executable, ends with "/"
    QString folderDomowy;            // base of the default work folder
    QString folderWspolny;           // machine-wide application data, e.g. /var/lib
    QString folderBiezacy;           // for a relative work folder
    std::function<int()> glebiaKolorow;  // bits per pixel of the desktop
    // First values of the state the windows own (the list statement, the
    // filter, the date offered for a new note); given by the program's top.
    std::function<void()> stanPoczatkowy;
    Wersja wersja = Wersja::programu();
};

// The file an installation puts into the program folder: that program
// keeps its database in the machine's shared data folder.
inline const QString kZnacznikDanychWspolnych = QStringLiteral("dane-wspolne");

enum class WynikStartu {
    Zakonczony,  // the program goes on
    Przerwany    // stopped at a check or a read error: no settings are written
};

// The start-up initialisation: environment values, the two refusal checks,
// fnet.cfg, folders, erasemb.cfg or the database from its template, and
// last the settings. Sets srodowisko() and ustawienia().
WynikStartu InicjalizacjaStartowa(const Platforma& platforma);

// The first line of a file, up to the first line break; throws
// std::runtime_error with the reason when the file cannot be read.
QString PierwszaLinia(const QString& plik);
