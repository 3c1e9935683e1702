#pragma once

#include <QString>
#include <QStringList>

class FbPolaczenie;
class FbTransakcja;

// The table of payment details, PLATNOSCI, came after the first databases:
// a database without it gets it when the program connects. Earlier
// versions of the program go on working on it, since nothing they read or
// write changes.
struct StanTabeliPlatnosci {
    bool jest = false;      // the database has the table
    bool dostepna = false;  // and this login may read it
    bool dodana = false;    // added by this connection
    bool tylkoDoOdczytu = false;  // a database set read-only: nobody can add it
    QString powod;          // why not, in the database's words
};

// Adds the table when it is missing, in one transaction: all of it or, on
// any failure, nothing. Never throws; a database this login may not change
// is reported in the result.
StanTabeliPlatnosci PrzygotujTabelePlatnosci(FbPolaczenie& polaczenie);

// The statement that makes the table, the same as in the template.
QString TworzenieTabeliPlatnosci();
// Whoever may read or change the companies may do the same with their
// payment details: the rights on FIRMA as GRANT statements on PLATNOSCI.
QStringList NadaniaPlatnosci(FbTransakcja& t);
// Runs statements in one transaction and commits; on a failure rolls the
// whole back and throws BladBazy.
void WykonajWJednejTransakcji(FbPolaczenie& polaczenie, const QStringList& instrukcje);

// The message of a start that could not add the table or may not read it:
// what it means on the first line, the database's reason on the next.
QString KomunikatBrakuPlatnosci(const StanTabeliPlatnosci& stan);
