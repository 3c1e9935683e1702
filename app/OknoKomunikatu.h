#pragma once

#include <QString>

class QMessageBox;

// The box's text as plain text that wraps inside the box, also where a
// path or the database's words run on without a space; Ctrl+C in the box
// copies its title and the text as it was.
void UstawTekstKomunikatu(QMessageBox& okno, const QString& tekst);
