#pragma once

#include <QString>

class BladBazy;

// The Polish line that says what went wrong and what to do, for the
// database errors the engine reports often; empty for any other error.
QString OpisBleduBazy(const BladBazy& blad);
// A database error as the general error display shows it: that line first
// (a general one where there is none), the database's own words below it,
// marked as the server's.
QString TekstBleduBazy(const BladBazy& blad);
// The database's own words as they follow a Polish message: on lines of
// their own under a heading that says whose words they are (the engine's
// English is no part of what the program says).
QString SlowaSerwera(const QString& tekstBazy);
