#pragma once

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
class TfrmEditFirma : public QDialog {
    Q_OBJECT
public:
    TfrmEditFirma(ModelEdycjiFirmy& model, QWidget* rodzic = nullptr);

    // Shows the dialog modally; on OK hands the values back and returns true.
    static bool EdytujFirme(RekordFirmy& dane, bool podglad, QWidget* rodzic = nullptr);

    QLineEdit *edtNazwa1, *edtNazwa2, *edtUlica, *edtNumerDomu, *edtKodPocztowy, *edtMiejscowosc, *edtKraj, *edtNIP,
        *edtTelefon, *edtSystemNumeracji;
    QRadioButton *rbMiesieczna, *rbRoczna;
    QPushButton *bbtnOK, *bbtnAnuluj;
    QLabel* lblUwagaNip;
    QWidget* pnlZewnetrzny;

    void accept() override;

private:
    void pokazSzablon();

    ModelEdycjiFirmy& model_;
};
