#pragma once

#include "data/DanePlatnosci.h"
#include "parties/ModelPlatnosci.h"

#include <QGroupBox>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The group "Płatności" of the company dialog: account with its note, bank,
// term in days and method, bound to the details as they are typed. On a
// database without payment details it is switched off and says why.
class GrupaPlatnosci : public QGroupBox {
    Q_OBJECT
public:
    explicit GrupaPlatnosci(std::optional<DanePlatnosci>& dane, QWidget* rodzic = nullptr);

    // The fields anew from the details (after they changed elsewhere).
    void pokaz();
    // Tab from poprzedni through the fields to nastepny; once the group
    // stands in its dialog.
    void kolejnosc(QWidget* poprzedni, QWidget* nastepny) const;

    QLineEdit* edtNrKonta;
    QLabel* lblUwagaRachunku;
    QLineEdit* edtBank;
    QSpinBox* rxseTermin;
    QComboBox* cbxSposobZaplaty;
    QLabel* lblNiedostepne;

private:
    ModelPlatnosci model_;
};
