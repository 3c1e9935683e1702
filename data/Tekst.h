#pragma once

#include <QString>

// Leading and trailing spaces and control characters go; letters with
// diacritics and no-break spaces stay.
QString przytnij(const QString& t);
QString przytnijLewo(const QString& t);
