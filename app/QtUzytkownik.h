#pragma once

#include "app/Uzytkownik.h"

// The seam with real windows: system-style message boxes over the active
// window, the busy pointer.
class QtUzytkownik : public Uzytkownik {
public:
    int komunikat(const QString& tytul, const QString& tekst, int flagi) override;
    void zajety(bool tak) override;
    int WybierzFirme() override;
};
