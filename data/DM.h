#pragma once

#include "data/FbPolaczenie.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "data/TabelaPlatnosci.h"

#include <QString>

// The data module: the only connection of the program, its default
// transaction and the shared queries of the lookups and the numbering.
// Creating it connects; a failure throws BladBazy.
class TDataModule1 {
public:
    TDataModule1(const QString& nazwaBazy, const QString& uzytkownik, const QString& haslo);
    ~TDataModule1();
    TDataModule1(const TDataModule1&) = delete;
    TDataModule1& operator=(const TDataModule1&) = delete;

    // Closing and opening again serve the restore of an archive.
    void zamknij();
    void otworz();
    // The login of the connection; the services use the same one.
    const QString& uzytkownik() const { return uzytkownik_; }
    const QString& haslo() const { return haslo_; }
    // Whether the payment details can be used on this database: checked,
    // and the table added when missing, at every opening.
    const StanTabeliPlatnosci& platnosci() const { return platnosci_; }
    FbPolaczenie IBDatabase1;
    FbTransakcja IBTransaction1;
    FbZapytanie ibqFirma;
    FbZapytanie ibqKontrahent;
    FbZapytanie ibqNota;

private:
    QString nazwaBazy_;
    QString uzytkownik_;
    QString haslo_;
    StanTabeliPlatnosci platnosci_;
};
