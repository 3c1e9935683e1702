#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

// The number list of the maker's web server (NrKomunikatu.txt): lines
// "NumerKomunikatu=" + last day + first day (YYYYMMDD each) + the rest of
// the number.

// The number in force on dzis among the lines of the list, or empty; the
// last line in force wins.
QString NumerKomunikatuZListy(const QByteArray& tresc, const QDate& dzis);
// Numbers become a file name and a URL: letters, digits, "-", "_".
bool PoprawnyNumerKomunikatu(const QString& numer);
