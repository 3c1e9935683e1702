#pragma once

#include <QString>

class QMessageBox;

// The box's text as plain text that wraps inside the box, also where a
// path or the database's words run on without a space; Ctrl+C in the box
// copies its title and the text as it was.
void UstawTekstKomunikatu(QMessageBox& okno, const QString& tekst);
// The text with a zero-width space after a separator in a long word (or
// every 40 characters where there is none): the places it may wrap.
QString ZMozliwymPodzialem(const QString& tekst);
