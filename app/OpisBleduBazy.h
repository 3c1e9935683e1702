#pragma once

#include <QString>

class BladBazy;

// The Polish line that says what went wrong and what to do, for the
// database errors the engine reports often; empty for any other error.
QString OpisBleduBazy(const BladBazy& blad);
// A database error as the general error display shows it: that line first,
// the database's own words on the next.
QString TekstBleduBazy(const BladBazy& blad);
