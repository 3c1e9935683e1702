#pragma once

#include "parties/PolaAdresu.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QWidget;
class ModelEdycjiOdbiorcy;
struct RekordOdbiorcy;

// The recipient dialog for add, change and view; its rules live in
// ModelEdycjiOdbiorcy.
class TfrmEditKontrahent : public QDialog, public PolaAdresu {
    Q_OBJECT
public:
    TfrmEditKontrahent(ModelEdycjiOdbiorcy& model, QWidget* rodzic = nullptr);

    // Shows the dialog modally; on OK hands the values back and returns true.
    static bool EdytujOdbiorce(RekordOdbiorcy& dane, bool ukryjAktywny, bool podglad, QWidget* rodzic = nullptr);

    QCheckBox* cbAktywny;
    QPushButton *bbtnOK, *bbtnAnuluj;
    QWidget* pnlZewnetrzny;

    void accept() override;

private:
    ModelEdycjiOdbiorcy& model_;
};
