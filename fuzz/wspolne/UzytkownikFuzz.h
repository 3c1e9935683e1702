/*
 * Puts a silent user in the place of the real one for a fuzz run: code that asks through the
 * installed Uzytkownik gets a fixed answer at once and no window opens. An object installs itself
 * when constructed and clears the registration when destroyed, so it has to live as long as the
 * code under test may ask. Only komunikat() counts its calls; the other overrides leave no trace.
 */
#pragma once

// The seam to the user for the targets whose parser belongs to a class
// that may ask something: every question is counted and answered "No",
// a text input gets the text the target gives it.

#include "app/Uzytkownik.h"

class UzytkownikFuzz : public Uzytkownik {
public:
    UzytkownikFuzz() { UstawUzytkownika(this); }
    // Clears the registration whichever object made it, so the lifetimes of two instances must not
    // overlap.
    ~UzytkownikFuzz() override { UstawUzytkownika(nullptr); }

    int komunikat(const QString&, const QString&, int) override
    {
        ++komunikaty;
        return 7;
    }
    void zajety(bool) override {}
    int WybierzFirme() override { return 0; }
    int WybierzOdbiorce(int, bool) override { return 0; }
    int PytanieWyboru(const QString&, const QString&, const QString&, int) override { return 0; }
    QString WybierzZListy(const QString&, const QString&, int, int) override { return {}; }
    QString PlikDoZapisu(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QString PlikDoOtwarcia(const QString&, const QString&, const QString&) override { return {}; }
    void PokazKomunikat(const QString&) override {}
    // Returns false without running the save it was handed, so nothing is stored from here.
    bool EdytujPozycje(const Firma&, int, bool, PozycjaNoty&, const ZapisDialogu<PozycjaNoty>&) override
    {
        return false;
    }
    int EdytujFiltr(FiltrNot&, int) override { return 0; }
    int PytanieDrukowania(const QString&, bool, bool&) override { return -1; }
    bool DrukujDokument(const QString&, const NiepowodzeniePulpitu&) override { return false; }
    bool WyslijEmail(const QString&, const QString&, const NiepowodzeniePulpitu&) override { return false; }
    bool EdytujFirme(RekordFirmy&, bool, const ZapisDialogu<RekordFirmy>&) override { return false; }
    bool EdytujOdbiorce(RekordOdbiorcy&, bool, bool, const ZapisDialogu<RekordOdbiorcy>&) override { return false; }
    bool WprowadzTekst(const QString&, const QString&, QString& tekst) override
    {
        tekst = wpisywany;
        return true;
    }
    int WybierzPozycje(const QString&, const QString&, const QStringList&) override { return -1; }
    bool OtworzDokument(const QString&, const NiepowodzeniePulpitu&) override { return false; }

    // Grows over the object's whole life and is not reset between inputs.
    int komunikaty = 0;
    QString wpisywany;
};
