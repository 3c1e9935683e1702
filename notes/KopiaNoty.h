#pragma once

#include <QDate>

#include <vector>

class FbTransakcja;
struct Firma;
struct PozycjaNoty;

// Copies the note of the company with this number and date: its positions,
// in their order and each with its recipient, amounts and text, become a
// new note dated dzien under the next number of that day's month or year.
// The positions are read, the number found and the copies inserted in the
// one transaction given, so the copy is made whole or not at all; the
// number is taken under the company's lock (NumerDoZapisu). Returns
// the IDNOTA of the copy's first position; 0 when the note has no
// positions (any more) and nothing was inserted. Throws
// BrakKolejnegoNumeru when the period has no next number.
int KopiujNote(FbTransakcja& t, const Firma& firma, int numer, const QDate& data, const QDate& dzien);
// The same copy as the note dialog gave it where no number could be
// proposed: pierwsza is the copy's first position as edited, the others
// are copied as they are; its date and number go to every position, the
// number checked against the other notes under the company's lock or,
// when it is a proposal, taken afresh.
int KopiujNote(FbTransakcja& t, const Firma& firma, int numer, const QDate& data, const PozycjaNoty& pierwsza);
// The note's positions in their order, as a copy takes them.
std::vector<PozycjaNoty> PozycjeNoty(FbTransakcja& t, const Firma& firma, int numer, const QDate& data);
