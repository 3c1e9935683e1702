#pragma once

#include <QDate>

class FbTransakcja;
struct Firma;

// Copies the note of the company with this number and date: its positions,
// in their order and each with its recipient, amounts and text, become a
// new note dated dzien under the next number of that day's month or year.
// The positions are read, the number found and the copies inserted in the
// one transaction given, so the copy is made whole or not at all; the
// number is taken under the company's lock (NumerDoZapisu). Returns
// the IDNOTA of the copy's first position; 0 when the note has no
// positions (any more) and nothing was inserted.
int KopiujNote(FbTransakcja& t, const Firma& firma, int numer, const QDate& data, const QDate& dzien);
