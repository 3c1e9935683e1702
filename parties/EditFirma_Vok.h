#pragma once

#include "app/Uzytkownik.h"
#include "parties/RamaDialoguStrony.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class GrupaPlatnosci;
class ModelEdycjiFirmy;
class PrzyciskDanychZNip;
struct RekordFirmy;

// The company dialog for add, change and view; its rules live in
// ModelEdycjiFirmy.
class TfrmEditFirma : public QDialog, public RamaDialoguStrony {
    Q_OBJECT
public:
    TfrmEditFirma(ModelEdycjiFirmy& model, QWidget* rodzic = nullptr);

    // Shows the dialog modally; OK runs zapis with the values while the
    // dialog is open, and once they are stored hands them back and returns
    // true.
    static bool EdytujFirme(RekordFirmy& dane, bool podglad, const ZapisDialogu<RekordFirmy>& zapis,
                            QWidget* rodzic = nullptr);

    QLineEdit* edtSystemNumeracji;
    QRadioButton *rbMiesieczna, *rbRoczna;
    // The payment details and the name and address from the register of
    // VAT payers, in their own classes.
    GrupaPlatnosci* gbPlatnosci;
    PrzyciskDanychZNip* bbtnDaneZNip;
    QLabel* lblUwagaSzablonu;

    void accept() override;

private:
    void pokazSzablon();

    ModelEdycjiFirmy& model_;
};
