#pragma once

#include "app/Uzytkownik.h"
#include "notes/PoleNumeru.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class ModelEdycjiNoty;
class PoleDaty;
class PoleTylkoZListy;
class TDataModule1;
struct Firma;
struct PozycjaNoty;

// The note position dialog: binds its fields to ModelEdycjiNoty.
class TfrmEditNota : public QDialog {
    Q_OBJECT
public:
    TfrmEditNota(ModelEdycjiNoty& model, QWidget* rodzic = nullptr);

    // Opens the dialog for one call. OK runs zapis with the values while the
    // dialog is open; true once they were stored (never in view mode), and
    // then pozycja holds them.
    static bool EdytujPozycje(TDataModule1& dm, const Firma& firma, int tryb, bool podglad, PozycjaNoty& pozycja,
                              const ZapisDialogu<PozycjaNoty>& zapis);

    PoleNumeru* rxseNumer;
    PoleTylkoZListy* edtKontrahent;
    QPushButton* bbtnListaKontrahent;
    PoleDaty* dedtData;
    QLineEdit* rxceObciazylismy;
    QLineEdit* rxceUznalismy;
    QPushButton* bbtnListaOpisow;
    QPlainTextEdit* memTresc;
    QPushButton* bbtnOK;
    QPushButton* bbtnAnuluj;
    // The hints under the date, the amounts and the text.
    QLabel *lblUwagaDaty, *lblUwagaObciazylismy, *lblUwagaUznalismy, *lblUwagaTresci;

    void accept() override;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void pokazStan();

    ModelEdycjiNoty& model_;
    QWidget* pnlPola_;
};
