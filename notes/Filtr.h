#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class ModelFiltru;
class PoleDaty;
class PoleTylkoZListy;
class TDataModule1;
struct FiltrNot;

// The filter dialog: binds its fields to ModelFiltru. Closes with 1 (OK),
// 2 ("Usuń filtr") or 0 (cancelled).
class TfrmFiltr : public QDialog {
    Q_OBJECT
public:
    TfrmFiltr(ModelFiltru& model, QWidget* rodzic = nullptr);

    // Opens the dialog for one call; on OK the filter takes its values.
    static int EdytujFiltr(TDataModule1& dm, FiltrNot& filtr, int idFirmy);

    PoleTylkoZListy* edtKontrahent;
    QPushButton* bbtnListaKontrahent;
    PoleDaty* dedtDataOd;
    PoleDaty* dedtDataDo;
    QLineEdit* rxceObciazylismyOD;
    QLineEdit* rxceObciazylismyDO;
    QLineEdit* rxceUznalismyOD;
    QLineEdit* rxceUznalismyDO;
    QLineEdit* edtTresc;
    QPushButton* bbtnOK;
    QPushButton* bbtnAnuluj;
    QPushButton* bbtnUsunFiltr;
    // The hints under the dates, the two rows of amounts and the text.
    QLabel *lblUwagaDat, *lblUwagaObciazylismy, *lblUwagaUznalismy, *lblUwagaTresci;

private:
    void pokazStan();

    ModelFiltru& model_;
};
