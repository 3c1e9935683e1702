#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class QLineEdit;

// A text field of an edit dialog: its name, accessible name (the label's
// text) and typed-length limit.
QLineEdit* PoleTekstowe(const QString& nazwa, const QString& etykieta, int dlugosc, const QString& tekst);
// A label tied to its field, for the keyboard and the accessibility bus.
QLabel* Etykieta(const QString& tekst, QLineEdit* pole);
// The note beside the NIP field: small, red, empty when all is well.
QLabel* UwagaPola(const QString& nazwa);
