#pragma once

#include <QDate>
#include <QString>

#include <optional>

class FbTransakcja;
struct Firma;
struct PozycjaNoty;

// A number belongs to one note, one date and one recipient, within the
// company's numbering period (its month or its year): the note that holds
// it, seen from a position about to take it.
struct NotaZNumerem {
    int IDNOTA = 0;  // its first position
    QDate Data;
    int IDKontrahent = 0;
    QString odbiorca;  // NAZWA1 and NAZWA2
};

// The note of another date or another recipient that holds p's number in
// the period of p's date, read in t; one of another date comes first. The
// position idNoty is left out, and so is the note (number and date of
// pominieta) that changes whole together with it.
std::optional<NotaZNumerem> InnaNotaZNumerem(FbTransakcja& t, const Firma& firma, const PozycjaNoty& p, int idNoty,
                                             const PozycjaNoty* pominieta = nullptr);
// How many positions but idNoty the note numer/data has, read in t.
int InnePozycjeNoty(FbTransakcja& t, const Firma& firma, int numer, const QDate& data, int idNoty);
// The refusal of a number that such a note holds, naming that note.
QString OdmowaNumeru(const Firma& firma, int numer, const NotaZNumerem& nota);
