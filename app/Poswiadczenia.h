#pragma once

#include <QProcessEnvironment>
#include <QString>

// Database user and password: the program's defaults, then a private file
// of the user's, then the Firebird client's ISC_USER / ISC_PASSWORD. The
// password is never written to Config.ini, shown or logged.
struct Poswiadczenia {
    QString uzytkownik = QStringLiteral("sysdba");
    QString haslo = QStringLiteral("bluecanoe");
};

// $XDG_CONFIG_HOME/Merivan/Kalvet.conf (~/.config when unset).
QString DomyslnyPlikPoswiadczen(const QProcessEnvironment& env);

// The file counts only while nobody but its owner may read or change it.
Poswiadczenia WczytajPoswiadczenia(const QString& plikPrywatny, const QProcessEnvironment& env);
bool PlikPrywatny(const QString& plik);
