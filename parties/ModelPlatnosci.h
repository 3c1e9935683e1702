#pragma once

#include "data/DanePlatnosci.h"

#include <QString>
#include <QStringList>

#include <optional>

// The rules of the payment group of the company dialog: the typed-length
// limits, the account's note, the offered methods, and a group switched
// off on a database without payment details. No widgets here.
class ModelPlatnosci {
public:
    // Typed-length limits, within the widths of the PLATNOSCI columns: the
    // longest IBAN (34 characters) in groups of four.
    static constexpr int kRachunek = 42;
    static constexpr int kBank = 60;
    static constexpr int kSposob = 30;
    static constexpr int kNajdluzszyTermin = 999;

    explicit ModelPlatnosci(std::optional<DanePlatnosci>& dane);

    bool dostepne() const { return dane_.has_value(); }
    // What the group shows: the details, or the defaults when switched off.
    DanePlatnosci wartosci() const { return dane_.value_or(DanePlatnosci{}); }
    // Empty while available; otherwise why the group is switched off.
    QString opis() const;

    void ustawRachunek(const QString& tekst);
    void ustawBank(const QString& tekst);
    void ustawTermin(int dni);
    void ustawSposob(const QString& tekst);
    QString uwagaRachunku() const;

    static QStringList SposobyZaplaty();

private:
    std::optional<DanePlatnosci>& dane_;
};
