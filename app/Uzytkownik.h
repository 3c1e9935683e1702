#pragma once

#include <QString>

// Everything the logic asks of the person at the screen goes through this
// one seam: real windows in the program, a scripted fake in the tests.
class Uzytkownik {
public:
    virtual ~Uzytkownik() = default;

    // A message box: flags 0, 16, 36, 64 or 292; returns 1 = OK, 6 = Yes,
    // 7 = No.
    virtual int komunikat(const QString& tytul, const QString& tekst, int flagi) = 0;
    // The busy pointer while long work runs.
    virtual void zajety(bool tak) = 0;
    // The companies window as a chooser: the chosen IDFIRMA, 0 for none.
    virtual int WybierzFirme() = 0;
    // The recipients window of the company idFirmy; wybor: choose mode.
    // The chosen IDKONTRAHENT, 0 for none (always 0 outside choose mode).
    virtual int WybierzOdbiorce(int idFirmy, bool wybor) = 0;
    // The choice dialog: the description, the title, the answers separated
    // by "#" and the description's font size; the number of the button
    // pressed (1 to 12), 0 for none.
    virtual int PytanieWyboru(const QString& opis, const QString& tytul, const QString& odpowiedzi,
                              int rozmiarCzcionki) = 0;
    // The text picklist over a file: the chosen text, empty for none.
    virtual QString WybierzZListy(const QString& tytul, const QString& plik, int szerokosc, int wysokosc) = 0;

    // Printing: the print-mode dialog and the desktop's document actions.
    // The print-mode dialog asking tekst: its Wynik (0 = direct print,
    // 1 = print from preview, 2 = save as PDF), -1 when cancelled.
    virtual int PytanieDrukowania(const QString& tekst) = 0;
    // Opens the document with the desktop's default application; false
    // when nothing could open it.
    virtual bool OtworzDokument(const QString& sciezka) = 0;
    // Prints the document through the print command; false when the
    // command could not be started.
    virtual bool DrukujDokument(const QString& sciezka) = 0;
};

// The seam of this process; set once at start (and by each test).
Uzytkownik& uzytkownik();
void UstawUzytkownika(Uzytkownik* u);
