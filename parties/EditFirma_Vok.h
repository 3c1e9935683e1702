#pragma once

#include "parties/RamaDialoguStrony.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class ModelEdycjiFirmy;
struct RekordFirmy;

// The company dialog for add, change and view; its rules live in
// ModelEdycjiFirmy.
class TfrmEditFirma : public QDialog, public RamaDialoguStrony {
    Q_OBJECT
public:
    TfrmEditFirma(ModelEdycjiFirmy& model, QWidget* rodzic = nullptr);

    // Shows the dialog modally; on OK hands the values back and returns true.
    static bool EdytujFirme(RekordFirmy& dane, bool podglad, QWidget* rodzic = nullptr);

    QLineEdit* edtSystemNumeracji;
    QRadioButton *rbMiesieczna, *rbRoczna;
    QLabel* lblUwagaSzablonu;

    void accept() override;

private:
    void pokazSzablon();

    ModelEdycjiFirmy& model_;
};
