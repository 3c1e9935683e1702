#pragma once

#include <QString>

class ModelOknaGlownego;
class TDataModule1;

// The print mode of the last confirmed print-mode dialog, for the run:
// true = direct print, false = print from preview.
bool& WydrukBezposredni();

// What the print-mode dialog answers through the seam.
enum WynikPytaniaWydruku { kWydrukAnulowany = -1, kWydrukBezposredni = 0, kWydrukZPodgladu = 1, kWydrukPdf = 2 };

// Asks for the print mode. False when cancelled, wydrukBezposredni then
// untouched; otherwise it takes the confirmed mode. "Zapisz PDF" leaves
// the mode as it was and sets *doPdf.
bool PytanieDrukowania(const QString& tekst, bool& wydrukBezposredni, bool* doPdf = nullptr);

// The printouts of the main window: the note of the current row and the
// register of the listed notes, filled into the templates of the program
// folder and written to the printouts folder.
class Wydruki {
public:
    Wydruki(TDataModule1& dm, ModelOknaGlownego& model);

    // "Drukuj": the note of the current row.
    void actDrukuj();
    // "Zestawienie not": every listed row.
    void actRejestrNot();

    // rodzaj "N": the note of the current row, "R": the register. doPdf:
    // written as PDF beside the RTF and that opened, whatever the mode.
    void DrukujWydruk(const QString& rodzaj, bool doPdf = false);
    // Re-opens the list on the positions of the current row's note.
    void ZawezDoNumeru();
    // Days from the list's first row to its last one; 0 when empty.
    int ZakresDniListy() const;

    static QString PlikSzablonu(const QString& rodzaj);
    static QString PlikWyjsciowy(const QString& rodzaj);

private:
    TDataModule1& dm_;
    ModelOknaGlownego& model_;
};
