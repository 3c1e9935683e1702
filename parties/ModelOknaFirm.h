#pragma once

#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "parties/ModelOknaStron.h"
#include "parties/RekordFirmy.h"

#include <QString>

#include <vector>

class TDataModule1;

// The companies window without its widgets: the list read in the window's
// own transaction, its current row, the commands, the availability rule and
// the incremental search. The window only binds to this.
class ModelOknaFirm : public ModelOknaStron {
    Q_OBJECT
public:
    struct Wiersz {
        int IDFIRMA = 0;
        QString nazwa1Zapisana;  // NAZWA1 as stored, for the searches
        RekordFirmy dane;        // trimmed
    };
    struct Akcje {
        bool popraw = false, pokaz = false, kasuj = false, wybierz = false;
    };

    explicit ModelOknaFirm(TDataModule1& dm, QObject* rodzic = nullptr);

    // Opens the list; the cursor on the first row.
    void Otworz();
    void Dodaj();
    void Popraw();
    void Pokaz();
    void Kasuj();
    // Wynik := IDFIRMA of the current row (0 with none); the window closes.
    void Wybierz();

    int Wynik = 0;
    QString tytul() const;
    // Asked before a change of the template or of the monthly or yearly
    // series of a company that has notes.
    static QString PytanieOZmianeNumeracji();
    const Akcje& akcje() const { return akcje_; }

    int liczba() const override { return static_cast<int>(wiersze_.size()); }
    const Wiersz& wiersz(int i) const { return wiersze_[static_cast<size_t>(i)]; }

private:
    void otworzListe() override;
    void uporzadkuj() override;
    int klucz(int wiersz) const override;
    int pierwszyZaczynajacySie(const QString& poczatek, Qt::CaseSensitivity wielkosc) const override;
    void UstawDostepnosc();
    RekordFirmy rekordBiezacy(int& idFirmy) const;
    // idFirmy > 0 with oczekiwany: the change of that company, refused when
    // its row no longer holds oczekiwany (which then takes what was found).
    void zapisz(const QString& sql, const RekordFirmy& r, int idFirmy, RekordFirmy* oczekiwany = nullptr);
    void sprawdzBezZmian(FbTransakcja& t, int idFirmy, RekordFirmy& oczekiwany) const;
    // The company's payment details into r, when the database has them
    // (the defaults for a new company, idFirmy 0).
    void dolaczPlatnosci(RekordFirmy& r, int idFirmy);
    bool maNoty(int idFirmy) const;
    bool potwierdzNumeracje(const RekordFirmy& przed, const RekordFirmy& po, int idFirmy) const;

    TDataModule1& dm_;
    FbTransakcja ibtFirma_;
    FbZapytanie ibqFirma_;
    std::vector<Wiersz> wiersze_;
    Akcje akcje_;
};
