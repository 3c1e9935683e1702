#pragma once

#include <QString>

// A Firebird user of the test server, not the owner of the database: it has
// the rights a site gives the login of its workstations (the tables and the
// sequences of the register), made for one test and dropped after it.
class UzytkownikSerwera {
public:
    // bazaPrzezSerwer: host:path of the database whose objects it may use.
    explicit UzytkownikSerwera(const QString& bazaPrzezSerwer);
    ~UzytkownikSerwera();
    UzytkownikSerwera(const UzytkownikSerwera&) = delete;
    UzytkownikSerwera& operator=(const UzytkownikSerwera&) = delete;

    const QString& nazwa() const { return nazwa_; }
    const QString& haslo() const { return haslo_; }

private:
    QString baza_;
    QString nazwa_;
    QString haslo_;
};

// isql-fb on a database as the test's own SYSDBA login: the script given on
// its input, or the metadata (-x) without a script; what it printed.
QString Isql(const QString& baza, const QString& skrypt);
QString IsqlMetadane(const QString& baza);
