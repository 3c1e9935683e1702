#pragma once

#include "data/Firma.h"
#include "notes/PozycjaNoty.h"

class FbTransakcja;
class TDataModule1;

// The save of "Popraw" from the note dialog, run on OK while the dialog is
// open.
// - The position is compared with what the dialog was opened with: changed
//   on another workstation meanwhile, the save is refused naming each
//   change, and what was found becomes the base, so OK again overwrites it
//   knowingly.
// - A number belongs to one note (one date, one recipient) in its period:
//   a date or recipient changed on one position of a note of several is
//   offered for the whole note (within the period); a date in another
//   period gives the position the next free number there; a number another
//   note holds is refused or, for the same date, offered to join.
class PoprawaPozycji {
public:
    PoprawaPozycji(TDataModule1& dm, const Firma& firma, int idNoty, const PozycjaNoty& wczytana);

    // True when stored; false when a question was answered No. A refusal
    // is thrown with its reason.
    bool Zapisz(const PozycjaNoty& w);

    static QString PytanieOCalaNote(const Firma& firma, const PozycjaNoty& bylo, int pozycji, const PozycjaNoty& w,
                                    const QString& odbiorca);
    static QString PytanieONowyNumer(const Firma& firma, const PozycjaNoty& bylo, const PozycjaNoty& w,
                                     int proponowany);

private:
    // Throws when the stored position is gone or differs from the base
    // (which then takes what was found).
    void sprawdzBezZmian(FbTransakcja& t);

    TDataModule1& dm_;
    Firma firma_;
    int idNoty_;
    PozycjaNoty baza_;
};
