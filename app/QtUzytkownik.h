#pragma once

#include "app/Uzytkownik.h"

// The seam with real windows: system-style message boxes over the active
// window, the busy pointer.
class QtUzytkownik : public Uzytkownik {
public:
    int komunikat(const QString& tytul, const QString& tekst, int flagi) override;
    void zajety(bool tak) override;
    int WybierzFirme() override;
    int WybierzOdbiorce(int idFirmy, bool wybor) override;
    int PytanieWyboru(const QString& opis, const QString& tytul, const QString& odpowiedzi,
                      int rozmiarCzcionki) override;
    QString WybierzZListy(const QString& tytul, const QString& plik, int szerokosc, int wysokosc) override;
};
