#pragma once

#include "app/Uzytkownik.h"
#include "parties/RekordFirmy.h"

#include <QString>

// The rules of the company dialog: when OK is available, the upper-cased
// template, the question about a monthly series without a month in the
// template, the typed-length limits and the NIP note. No widgets here.
class ModelEdycjiFirmy {
public:
    // Typed-length limits, within the widths of the FIRMA columns.
    static constexpr int kNazwa = 40;
    static constexpr int kUlica = 30;
    static constexpr int kNumerDomu = 15;
    static constexpr int kKodPocztowy = 15;
    static constexpr int kMiejscowosc = 30;
    static constexpr int kKraj = 30;
    static constexpr int kNip = 20;
    static constexpr int kTelefon = 30;
    static constexpr int kSzablon = 30;

    // zapis stores the values when OK is pressed (none: nothing to store).
    ModelEdycjiFirmy(const RekordFirmy& poczatkowe, bool podglad, ZapisDialogu<RekordFirmy> zapis = {});

    RekordFirmy dane;

    bool podglad() const { return podglad_; }
    QString tytul() const;
    // The dialog opens: a monthly series checks its template first (in view
    // mode too, where a Yes changes only what is shown).
    void otworz();
    // OK: the first name line, trimmed, holds at least 3 characters.
    bool okDostepne() const;
    // OK pressed with the values in dane: true when the dialog may close
    // (view mode, or the values were stored). A failed save is shown and
    // keeps the dialog open.
    bool zatwierdz();
    // The hint under the first name line while it keeps OK off.
    QString uwagaNazwy() const;
    // The template box holds upper case only.
    void ustawSzablon(const QString& tekst);
    // A series is selected; selecting the monthly one anew checks the
    // template. True when the template was changed.
    bool wybierzSerie(bool miesieczna);
    QString uwagaNip() const;

    static QString PytanieOSzablon();

private:
    bool sprawdzSzablon();

    ZapisDialogu<RekordFirmy> zapis_;
    bool podglad_;
};
