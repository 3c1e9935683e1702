#pragma once

#include "app/QtUzytkownik.h"
#include "app/Start.h"

// The composition root: the windows of the program entry, and the seam's
// calls that open the program's own windows.
class OknaProgramu : public OknaStartu, public QtUzytkownik {
public:
    QString zastosujStyl() override;
    void pokazOProgramie() override;
    void uruchomOknoGlowne(TDataModule1& dm) override;

    int WybierzFirme() override;
    int WybierzOdbiorce(int idFirmy, bool wybor) override;
    int PytanieWyboru(const QString& opis, const QString& tytul, const QString& odpowiedzi,
                      int rozmiarCzcionki) override;
    QString WybierzZListy(const QString& tytul, const QString& plik, int szerokosc, int wysokosc) override;

    // Archive, announcements and help.
    void PokazKomunikat(const QString& plikKomunikatu) override;
    // Note entry and the note filter.
    bool EdytujPozycje(const Firma& firma, int tryb, bool podglad, PozycjaNoty& pozycja,
                       const ZapisDialogu<PozycjaNoty>& zapisz) override;
    int EdytujFiltr(FiltrNot& filtr, int idFirmy) override;
    // Printing
    int PytanieDrukowania(const QString& tekst, bool dlaNoty, bool& oryginalIKopia) override;
    // Companies, recipients and the picklist.
    bool EdytujFirme(RekordFirmy& dane, bool podglad, const ZapisDialogu<RekordFirmy>& zapisz) override;
    bool EdytujOdbiorce(RekordOdbiorcy& dane, bool ukryjAktywny, bool podglad,
                        const ZapisDialogu<RekordOdbiorcy>& zapisz) override;

private:
    // The connection while the main window runs; the windows read through it.
    TDataModule1* dm_ = nullptr;
};
