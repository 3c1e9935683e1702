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
};

// The seam of this process; set once at start (and by each test).
Uzytkownik& uzytkownik();
void UstawUzytkownika(Uzytkownik* u);
