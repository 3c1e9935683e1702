#pragma once

#include "data/DanePlatnosci.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class WykazPodatnikowVat;

// The fields of a company or recipient dialog that the register fills, and
// their typed-length limits.
struct PolaZWykazu {
    QString &nazwa1, &nazwa2, &ulica, &numerDomu, &kodPocztowy, &miejscowosc;
    const QString& nip;
    int dlNazwy, dlUlicy, dlNumeru, dlKodu, dlMiejscowosci;
};

// The fields of a dialog model with the usual names and constants.
template <class Model>
PolaZWykazu PolaModelu(Model& m)
{
    auto& d = m.dane;
    // The texts, then their limits.
    return {d.NAZWA1, d.NAZWA2, d.ULICA, d.NUMERDOMU, d.KODPOCZTOWY, d.MIEJSCOWOSC, d.NIP,
            Model::kNazwa, Model::kUlica, Model::kNumerDomu, Model::kKodPocztowy, Model::kMiejscowosc};
}

// "Pobierz dane z NIP": asks the register about the NIP in the field, shows
// what it found and, on Yes, writes the name and address into the fields;
// given payment details, the account it lists (one chosen by the user when
// it lists several) goes into them. Nothing is stored: the dialog's OK does
// that. True when the fields changed; every failure is told the user and
// changes nothing.
bool PobierzDaneZNip(const PolaZWykazu& pola, std::optional<DanePlatnosci>* platnosci,
                     const WykazPodatnikowVat& wykaz, const QDate& dzis = QDate::currentDate());

// A name in two lines of at most dlugosc characters, split between words;
// the usual abbreviations of the legal forms only when it does not fit.
QStringList PodzielNazwe(const QString& nazwa, int dlugosc);
