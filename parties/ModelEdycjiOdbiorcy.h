#pragma once

#include "app/Uzytkownik.h"
#include "parties/RekordOdbiorcy.h"

#include <QString>

// The rules of the recipient dialog: when OK is available, whether the
// active box is shown, the typed-length limits and the NIP note.
class ModelEdycjiOdbiorcy {
public:
    // Typed-length limits, within the widths of the KONTRAHENT columns.
    static constexpr int kNazwa = 40;
    static constexpr int kUlica = 50;
    static constexpr int kNumerDomu = 15;
    static constexpr int kKodPocztowy = 15;
    static constexpr int kMiejscowosc = 30;
    static constexpr int kKraj = 30;
    static constexpr int kNip = 20;
    static constexpr int kTelefon = 30;

    // zapis stores the values when OK is pressed (none: nothing to store).
    ModelEdycjiOdbiorcy(const RekordOdbiorcy& poczatkowe, bool ukryjAktywny, bool podglad,
                        ZapisDialogu<RekordOdbiorcy> zapis = {});

    RekordOdbiorcy dane;

    bool podglad() const { return podglad_; }
    bool aktywnyWidoczny() const { return !ukryjAktywny_; }
    QString tytul() const;
    // OK: the first name line, trimmed, holds at least 3 characters.
    bool okDostepne() const;
    // OK pressed with the values in dane: true when the dialog may close
    // (view mode, or the values were stored). A failed save is shown and
    // keeps the dialog open.
    bool zatwierdz();
    // The hint under the first name line while it keeps OK off.
    QString uwagaNazwy() const;
    // A hidden box keeps the value passed in.
    void ustawAktywny(bool tak);
    QString uwagaNip() const;

private:
    ZapisDialogu<RekordOdbiorcy> zapis_;
    bool ukryjAktywny_;
    bool podglad_;
};
