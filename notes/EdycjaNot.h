#pragma once

#include <QDate>

class ModelOknaGlownego;
struct PozycjaNoty;

// Adding, changing, showing and deleting note positions of the main
// window's list; the dialogs are asked through the seam.
class EdycjaNot {
public:
    explicit EdycjaNot(ModelOknaGlownego& model) : model_(model) {}

    void actDodaj();
    void actPopraw();
    void actPokaz();
    void actKasuj();
    // "Kopiuj notę": the current row's note again, dated dzien (today in
    // the window) under the next number; the copy becomes current.
    void actKopiuj(const QDate& dzien);

private:
    PozycjaNoty biezacaPozycja() const;
    // The copy through the note dialog, its number typed: false when the
    // dialog was cancelled.
    bool kopiujZWpisanymNumerem(const PozycjaNoty& zrodlo, const QDate& dzien, int& pierwsza);

    ModelOknaGlownego& model_;
};
