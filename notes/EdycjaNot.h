#pragma once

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

private:
    PozycjaNoty biezacaPozycja() const;

    ModelOknaGlownego& model_;
};
