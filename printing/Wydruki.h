#pragma once

#include <QString>

class ModelOknaGlownego;
class TDataModule1;

// The print mode of the last confirmed print-mode dialog, for the run:
// true = direct print, false = print from preview.
bool& WydrukBezposredni();
// "Oryginał i kopia" as the last confirmed note dialog left it, for the run.
bool& OryginalIKopia();

// What the print-mode dialog answers through the seam.
enum WynikPytaniaWydruku {
    kWydrukAnulowany = -1,
    kWydrukBezposredni = 0,
    kWydrukZPodgladu = 1,
    kWydrukPdf = 2,
    kWydrukEmail = 3
};

// What a confirmed print-mode dialog asked for besides the print mode.
struct WyborWydruku {
    // Dokument: printed or opened, as WydrukBezposredni says; Pdf: saved
    // as PDF and that opened; Email: saved as PDF and handed to the mail
    // program.
    enum Cel { Dokument, Pdf, Email };
    Cel cel = Dokument;
    bool oryginalIKopia = false;  // the note and its copy in one document
};

// Asks for the print mode. False when cancelled, wydrukBezposredni then
// untouched; otherwise it takes the confirmed mode. "Zapisz PDF" and
// "Wyślij e-mailem" leave the mode as it was. dlaNoty: the note's choices
// are offered, the check box "Oryginał i kopia" as OryginalIKopia() holds
// it, which keeps what was confirmed.
bool PytanieDrukowania(const QString& tekst, bool& wydrukBezposredni, WyborWydruku& wybor, bool dlaNoty);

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

    // rodzaj "N": the note of the current row, "R": the register; wybor:
    // what else the dialog asked for.
    void DrukujWydruk(const QString& rodzaj, const WyborWydruku& wybor = {});
    // Re-opens the list on the positions of the current row's note.
    void ZawezDoNumeru();
    // Days from the list's first row to its last one; 0 when empty.
    int ZakresDniListy() const;

    static QString PlikSzablonu(const QString& rodzaj);
    static QString PlikWyjsciowy(const QString& rodzaj);

private:
    // The RTF as PDF under nazwa in the printouts folder: opened, or handed
    // to the mail program with temat.
    void przekazPdf(const QString& dokument, const QString& nazwa, const WyborWydruku& wybor,
                    const QString& temat);

    TDataModule1& dm_;
    ModelOknaGlownego& model_;
};
