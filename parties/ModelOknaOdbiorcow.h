#pragma once

#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "parties/ModelOknaStron.h"
#include "parties/RekordOdbiorcy.h"

#include <QString>

#include <vector>

class TDataModule1;

// Kept for the whole run and shared by every opening of the recipients
// window: the recipient chosen last and the phrase of the last search.
int& OstatniOdbiorca();
QString& FrazaOdbiorcy();

// The recipients window without its widgets, in management or choose mode:
// the list of one company in the window's own transaction, the commands,
// the phrase search and the incremental search.
class ModelOknaOdbiorcow : public ModelOknaStron {
    Q_OBJECT
public:
    struct Wiersz {
        int IDKONTRAHENT = 0;
        QString nazwa1Zapisana;  // NAZWA1 as stored, for the searches
        RekordOdbiorcy dane;     // trimmed; Aktywny read with FlagaZTekstu
        bool sAktywny = false;   // AKTYWNY is exactly "Y"
    };
    struct Akcje {
        bool dodaj = false, popraw = false, pokaz = false, kasuj = false, wybierz = false, szukaj = false;
    };

    ModelOknaOdbiorcow(TDataModule1& dm, int idFirmy, bool wybor, QObject* rodzic = nullptr);

    // The three list statements; names in the order the database offers.
    static QString SqlZarzadzania();
    static QString SqlWyboru();
    static QString SqlSzukania();

    // Opens the list; the cursor on the recipient chosen last when listed.
    void Otworz();
    // Only with a company: a recipient belongs to one.
    void Dodaj();
    void Popraw();
    void Pokaz();
    void Kasuj();
    void Szukaj();
    // Choose mode only: Wynik and OstatniOdbiorca := the current recipient
    // (0 with none). True when the window closes with a choice.
    bool Wybierz();

    bool Wybor() const { return wybor_; }
    int Wynik = 0;
    QString tytul() const;
    const Akcje& akcje() const { return akcje_; }
    const QString& sqlListy() const { return sql_; }

    int liczba() const override { return static_cast<int>(wiersze_.size()); }
    const Wiersz& wiersz(int i) const { return wiersze_[static_cast<size_t>(i)]; }

private:
    void otworzListe() override;
    void uporzadkuj() override;
    int klucz(int wiersz) const override;
    int pierwszyZaczynajacySie(const QString& poczatek, Qt::CaseSensitivity wielkosc) const override;
    void UstawDostepnosc();
    RekordOdbiorcy rekordBiezacy(int& idOdbiorcy) const;
    // idOdbiorcy > 0 with oczekiwany: the change of that recipient, refused
    // when its row no longer holds oczekiwany (which then takes what was
    // found).
    void zapisz(const QString& sql, const RekordOdbiorcy& r, int idOdbiorcy, RekordOdbiorcy* oczekiwany = nullptr);
    void sprawdzBezZmian(FbTransakcja& t, int idOdbiorcy, RekordOdbiorcy& oczekiwany) const;

    TDataModule1& dm_;
    int idFirmy_;
    bool wybor_;
    FbTransakcja ibtKontrahent_;
    FbZapytanie ibqKontrahent_;
    QString sql_;
    QString szukanaFraza_;
    std::vector<Wiersz> wiersze_;
    Akcje akcje_;
};
