#pragma once

#include <QString>

class QLabel;
class QLineEdit;

// A text field of an edit dialog: its name, accessible name (the label's
// text) and typed-length limit.
QLineEdit* PoleTekstowe(const QString& nazwa, const QString& etykieta, int dlugosc, const QString& tekst);
// The note under a field (the NIP, the account number): small, red,
// word-wrapped, empty when all is well.
QLabel* UwagaPola(const QString& nazwa);
