#pragma once

#include <QString>

// The short hint shown under a field whose text has reached its length
// limit, so typing that stops is not a mystery; empty below the limit.
// pole: the field's label.
QString UwagaLimitu(const QString& pole, qsizetype dlugosc, qsizetype limit);

// The hint under a field that is too short for OK, which waits for it.
QString UwagaZaKrotkiego(const QString& pole, int minimum);

// Several hints of one row of fields as one line; empty ones left out.
QString PolaczUwagi(const QStringList& uwagi);
