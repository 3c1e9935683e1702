#pragma once

#include "app/Uzytkownik.h"
#include "parties/RamaDialoguStrony.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QWidget;
class ModelEdycjiOdbiorcy;
class PrzyciskDanychZNip;
struct RekordOdbiorcy;

// The recipient dialog for add, change and view; its rules live in
// ModelEdycjiOdbiorcy.
class TfrmEditKontrahent : public QDialog, public RamaDialoguStrony {
    Q_OBJECT
public:
    TfrmEditKontrahent(ModelEdycjiOdbiorcy& model, QWidget* rodzic = nullptr);

    // Shows the dialog modally; OK runs zapis with the values while the
    // dialog is open, and once they are stored hands them back and returns
    // true.
    static bool EdytujOdbiorce(RekordOdbiorcy& dane, bool ukryjAktywny, bool podglad,
                               const ZapisDialogu<RekordOdbiorcy>& zapis, QWidget* rodzic = nullptr);

    QCheckBox* cbAktywny;
    // The name and address from the register of VAT payers.
    PrzyciskDanychZNip* bbtnDaneZNip;

    void accept() override;

private:
    ModelEdycjiOdbiorcy& model_;
};
