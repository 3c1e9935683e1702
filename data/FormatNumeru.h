#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

// Note numbers are stored as integers and shown through the company's
// template: RRRR, RR, MM, NNNN, NNN, NN, each replaced once, in this order.
QString FormatujNumer(const QString& szablon, int numer, const QDate& data);
QString UzupelnijZerami(int64_t wartosc, int szerokosc);

QDate PierwszyDzienMiesiaca(const QDate& data);
QDate OstatniDzienMiesiaca(const QDate& data);
QDate PierwszyDzienRoku(const QDate& data);
QDate OstatniDzienRoku(const QDate& data);
