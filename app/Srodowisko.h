#pragma once

#include "app/Wersja.h"

#include <QString>

// Process-wide values fixed by the start-up; read-only afterwards. Paths are
// built by plain concatenation: only the program folder ends with "/".
struct Srodowisko {
    Wersja wersja;
    QString folderProgramu;
    QString folderRoboczy;
    QString folderWydrukow;
    QString folderDanych;
    QString lokalizacjaBazy;
    QString liniaSieciowa;
    bool trybSerwisowy = false;

    // The network line is not blank: the database lies on a server.
    bool stanowiskoSieciowe() const;
    // Location + separator + "kv.fdb"; the separator follows the location's
    // own style, "\" after a Windows path on a server, "/" for a local one.
    QString nazwaBazy() const;
    // Config.ini of the work folder, whatever the letter case it was given.
    QString plikKonfiguracji() const;
};

const Srodowisko& srodowisko();
void UstawSrodowisko(const Srodowisko& s);

// sieciowa: the location is "server:path" from fnet.cfg.
QString NazwaBazy(const QString& lokalizacja, bool sieciowa);
bool JestPusty(const QString& linia);  // empty after trimming spaces and control characters
