#pragma once

#include "app/PobieranieHttps.h"

#include <QString>

// The maker's web host: a setting of the program (Config.ini, section
// "Ustawienia", key "HostWWW"), a bare host name with an optional port.
// A value that is anything else (PoprawnyHost) falls back to the default.
QString HostWWW();
// "https://" + host + sciezka
QString AdresWWW(const QString& sciezka = {});

inline const QString kDomyslnyHostWWW = QStringLiteral("www.merivan.pl");
