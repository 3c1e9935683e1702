#pragma once

#include "data/DanePlatnosci.h"
#include "parties/DaneZNip.h"

#include <QPushButton>

#include <functional>
#include <optional>

class RamaDialoguStrony;

// The button "Pobierz dane z NIP" of the company and recipient dialogs: the
// name and address fields (and, for a company, its payment details) filled
// from the register of VAT payers for the user to confirm with OK.
class PrzyciskDanychZNip : public QPushButton {
    Q_OBJECT
public:
    // pola: the dialog model's texts; platnosci: the company's details, or
    // none for a recipient; poZmianie: shows the changed details.
    PrzyciskDanychZNip(RamaDialoguStrony& rama, const PolaZWykazu& pola, std::optional<DanePlatnosci>* platnosci,
                       std::function<void()> poZmianie = {}, QWidget* rodzic = nullptr);

private:
    void pobierz();

    RamaDialoguStrony& rama_;
    PolaZWykazu pola_;
    std::optional<DanePlatnosci>* platnosci_;
    std::function<void()> poZmianie_;
};
