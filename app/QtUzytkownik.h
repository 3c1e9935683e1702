#pragma once

#include "app/Uzytkownik.h"

// The seam with real message boxes over the active window and the busy
// pointer. The calls that open the program's own windows answer "no
// choice" here; the composition root (OknaProgramu) overrides them with the
// real windows, so nothing else under app/ needs a window.
class QtUzytkownik : public Uzytkownik {
public:
    int komunikat(const QString& tytul, const QString& tekst, int flagi) override;
    void zajety(bool tak) override;
    int WybierzFirme() override;
    int WybierzOdbiorce(int idFirmy, bool wybor) override;
    int PytanieWyboru(const QString& opis, const QString& tytul, const QString& odpowiedzi,
                      int rozmiarCzcionki) override;
    QString WybierzZListy(const QString& tytul, const QString& plik, int szerokosc, int wysokosc) override;

    // Archive, announcements and help.
    QString PlikDoZapisu(const QString& tytul, const QString& filtr, const QString& rozszerzenie,
                         const QString& proponowanaNazwa) override;
    QString PlikDoOtwarcia(const QString& tytul, const QString& filtr, const QString& rozszerzenie) override;
    void PokazKomunikat(const QString& plikKomunikatu) override;
    // Note entry and the note filter.
    bool EdytujPozycje(const Firma& firma, int tryb, bool podglad, PozycjaNoty& pozycja,
                       const ZapisDialogu<PozycjaNoty>& zapisz) override;
    int EdytujFiltr(FiltrNot& filtr, int idFirmy) override;
    // Printing
    int PytanieDrukowania(const QString& tekst, bool dlaNoty, bool& oryginalIKopia) override;
    bool DrukujDokument(const QString& sciezka, const NiepowodzeniePulpitu& gdyNiepowodzenie = {}) override;
    // xdg-email of the desktop.
    bool WyslijEmail(const QString& zalacznik, const QString& temat,
                     const NiepowodzeniePulpitu& gdyNiepowodzenie) override;
    // Companies, recipients and the picklist.
    bool EdytujFirme(RekordFirmy& dane, bool podglad, const ZapisDialogu<RekordFirmy>& zapisz) override;
    bool EdytujOdbiorce(RekordOdbiorcy& dane, bool ukryjAktywny, bool podglad,
                        const ZapisDialogu<RekordOdbiorcy>& zapisz) override;
    bool WprowadzTekst(const QString& tytul, const QString& etykieta, QString& tekst) override;
    int WybierzPozycje(const QString& tytul, const QString& etykieta, const QStringList& pozycje) override;
    // On Linux xdg-open, run by the program itself so that its exit code
    // tells whether the desktop could open the target; elsewhere Qt's own
    // desktop services.
    bool OtworzDokument(const QString& sciezkaLubUrl, const NiepowodzeniePulpitu& gdyNiepowodzenie = {}) override;
};
