#pragma once

class ModelOknaGlownego;

// Moving a position one place up or down within its note: the contents of
// two neighbouring rows are exchanged, their IDNOTA stay.
class PrzesuwaniePozycji {
public:
    explicit PrzesuwaniePozycji(ModelOknaGlownego& model) : model_(model) {}

    void actUp();
    void actDown();

private:
    // krok -1: with the previous row, +1: with the next one.
    void przesun(int krok);

    ModelOknaGlownego& model_;
};
