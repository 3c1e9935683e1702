#pragma once

// What both benchmarks share: a seam that answers nothing, the process's
// peak memory, a database of one company's positions and a bare fetch of
// the list statement through the client's own interfaces.

#include "app/Uzytkownik.h"

class TDataModule1;

class CichyUzytkownik : public Uzytkownik {
public:
    int komunikat(const QString&, const QString&, int) override { return 1; }
    void zajety(bool) override {}
    int WybierzFirme() override { return 0; }
    int WybierzOdbiorce(int, bool) override { return 0; }
    int PytanieWyboru(const QString&, const QString&, const QString&, int) override { return 0; }
    QString WybierzZListy(const QString&, const QString&, int, int) override { return {}; }
    // Archive, announcements and help.
    QString PlikDoZapisu(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QString PlikDoOtwarcia(const QString&, const QString&, const QString&) override { return {}; }
    void PokazKomunikat(const QString&) override {}
    bool OtworzDokument(const QString&, const NiepowodzeniePulpitu&) override { return false; }
    // Note entry and the note filter.
    bool EdytujPozycje(const Firma&, int, bool, PozycjaNoty&, const ZapisDialogu<PozycjaNoty>&) override
    {
        return false;
    }
    int EdytujFiltr(FiltrNot&, int) override { return 0; }
    // Printing
    int PytanieDrukowania(const QString&, bool, bool&) override { return -1; }
    bool DrukujDokument(const QString&, const NiepowodzeniePulpitu&) override { return false; }
    bool WyslijEmail(const QString&, const QString&, const NiepowodzeniePulpitu&) override { return false; }
    // Companies, recipients and the picklist.
    bool EdytujFirme(RekordFirmy&, bool, const ZapisDialogu<RekordFirmy>&) override { return false; }
    bool EdytujOdbiorce(RekordOdbiorcy&, bool, bool, const ZapisDialogu<RekordOdbiorcy>&) override { return false; }
    bool WprowadzTekst(const QString&, const QString&, QString&) override { return false; }
    int WybierzPozycje(const QString&, const QString&, const QStringList&) override { return -1; }
};

long szczytPamieciKb();
// Adds a company with ile positions over a few recipients; its IDFIRMA.
int wypelnij(TDataModule1& dm, int ile);
// Milliseconds of the bare fetch; wierszy gets the row count.
double goleCzytanie(TDataModule1& dm, int idFirmy, int& wierszy);
