#pragma once

#include <QChar>
#include <QDate>
#include <QString>

// The lookups' conversions that need no database: flags, the parts of a
// date, the keys of the incremental search and the fields of a separated
// text.
bool FlagaZTekstu(const QString& tekst);
QString FlagaNaTekst(bool flaga);
int MiesiacDaty(const QDate& data);
int RokDaty(const QDate& data);
// ASCII letters and digits extend the incremental search of the lists.
bool ZnakSzukania(QChar znak);
// Cuts the first field off a separated text; the text keeps the rest.
QString PobierzPole(QString& tekst, QChar separator);
