#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class ModelEdycjiOdbiorcy;
struct RekordOdbiorcy;

// The recipient dialog for add, change and view; its rules live in
// ModelEdycjiOdbiorcy.
class TfrmEditKontrahent : public QDialog {
    Q_OBJECT
public:
    TfrmEditKontrahent(ModelEdycjiOdbiorcy& model, QWidget* rodzic = nullptr);

    // Shows the dialog modally; on OK hands the values back and returns true.
    static bool EdytujOdbiorce(RekordOdbiorcy& dane, bool ukryjAktywny, bool podglad, QWidget* rodzic = nullptr);

    QLineEdit *edtNazwa1, *edtNazwa2, *edtUlica, *edtNumerDomu, *edtKodPocztowy, *edtMiejscowosc, *edtKraj, *edtNIP,
        *edtTelefon;
    QCheckBox* cbAktywny;
    QPushButton *bbtnOK, *bbtnAnuluj;
    QLabel* lblUwagaNip;
    QWidget* pnlZewnetrzny;

    void accept() override;

private:
    ModelEdycjiOdbiorcy& model_;
};
