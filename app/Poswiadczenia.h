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

// The [Baza] section of the private file: a login and the network line
// ("server:path" of fnet.cfg) it was entered for. A file written before
// the line was kept with it has no Dla key.
struct ZapisanePoswiadczenia {
    QString uzytkownik;
    QString haslo;
    QString dla;
    bool maDla = false;

    // A login belongs to a server: it is never tried on the local database,
    // and one entered for another line is not tried on this one.
    bool pasujeDo(const QString& liniaSieciowa) const;
};

// $XDG_CONFIG_HOME/Merivan/Kalvet.conf (~/.config when unset).
QString DomyslnyPlikPoswiadczen(const QProcessEnvironment& env);

// The file counts only while nobody but its owner may read or change it.
bool PlikPrywatny(const QString& plik);

// The stored login; false when the file does not count, cannot be read or
// holds no user name.
bool WczytajZapisanePoswiadczenia(const QString& plikPrywatny, ZapisanePoswiadczenia& wynik);

// The login for a start whose network line is liniaSieciowa (empty or
// blank: the local database).
Poswiadczenia WczytajPoswiadczenia(const QString& plikPrywatny, const QProcessEnvironment& env,
                                   const QString& liniaSieciowa);

// Stores the login in the [Baza] section, every other line of the file
// kept. The file is replaced whole, readable by its owner only; missing
// folders are made for the owner only. Returns why it failed, empty when
// written.
QString ZapiszPoswiadczenia(const QString& plikPrywatny, const ZapisanePoswiadczenia& poswiadczenia);
