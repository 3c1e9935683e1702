#pragma once

#include <QString>

class ModelOknaGlownego;

// "Eksport do arkusza (CSV)": the positions the list shows, filter and all,
// with date, number, recipient and his NIP, both amounts and the text, in
// a spreadsheet file the user chooses.
class EksportCsv {
public:
    explicit EksportCsv(ModelOknaGlownego& model) : model_(model) {}

    void actEksportCsv();
    // Writes the listed positions to plik, replacing it only once the whole
    // file is written. Throws BladWydruku with the reason when it cannot.
    void Zapisz(const QString& plik) const;

    static const QString kNaglowek[7];

private:
    ModelOknaGlownego& model_;
};
