#pragma once

#include <QString>
#include <QStringList>

// Names of database files and where an archive may be written.

// The file a name leads to, links followed; for a name that does not exist
// (yet), its folder's real path and the name.
QString SciezkaRzeczywista(const QString& plik);

// True when the file begins with the header page of a Firebird database
// (page type 1, a page size the engine knows, a Firebird on-disk structure
// version). Reads 20 bytes of a regular file and nothing of anything else.
bool JestBazaFirebird(const QString& plik);

// Why an archive may not be written to plik, empty when it may: the name
// leads to the database baza, to one of its temporary restore files, or to
// any other Firebird database (an overwritten database is lost).
QString PowodOdmowyCelu(const QString& plik, const QString& baza, const QStringList& tymczasowe);
