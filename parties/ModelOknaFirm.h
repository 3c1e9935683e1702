#pragma once

#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "parties/RekordFirmy.h"

#include <QObject>
#include <QString>

#include <vector>

class TDataModule1;

// The companies window without its widgets: the list read in the window's
// own transaction, its current row, the commands, the availability rule and
// the incremental search. The window only binds to this.
class ModelOknaFirm : public QObject {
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
    // A key typed in the grid: a letter or digit extends the search text.
    void ZnakWSiatce(QChar znak);
    void CofnijWSiatce();

    int Wynik = 0;
    const QString& lokSzukana() const { return lokSzukana_; }
    QString tytul() const;
    const Akcje& akcje() const { return akcje_; }

    int liczba() const { return static_cast<int>(wiersze_.size()); }
    const Wiersz& wiersz(int i) const { return wiersze_[static_cast<size_t>(i)]; }
    int biezacy() const { return biezacy_; }  // -1 with an empty list
    void ustawBiezacy(int wiersz);

signals:
    void listaWczytana();
    void biezacyZmieniony();
    void stanZmieniony();  // title and commands

private:
    void otworzListe();
    void UstawDostepnosc();
    RekordFirmy rekordBiezacy(int& idFirmy) const;
    void zapisz(const QString& sql, const RekordFirmy& r, int idFirmy);
    void szukajPrzyrostowo();

    TDataModule1& dm_;
    FbTransakcja ibtFirma_;
    FbZapytanie ibqFirma_;
    std::vector<Wiersz> wiersze_;
    int biezacy_ = -1;
    Akcje akcje_;
    QString lokSzukana_;
};
