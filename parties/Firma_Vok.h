#pragma once

#include <QDialog>

#include <memory>

class QAction;
class QMenu;
class QTableView;
class ModelListyFirm;
class ModelOknaFirm;
class TDataModule1;

// The companies window: the list of all companies, their commands and the
// choice. It binds widgets to ModelOknaFirm.
class TfrmFirma : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFirma(TDataModule1& dm, QWidget* rodzic = nullptr);
    ~TfrmFirma() override;

    // Shows the window modally: the chosen IDFIRMA, 0 for none.
    static int WybierzFirme(TDataModule1& dm, QWidget* rodzic = nullptr);

    ModelOknaFirm& model() { return *model_; }
    QTableView* siatka() const { return dbgFirma_; }

    QAction *actDodaj, *actPopraw, *actKasuj, *actPokaz, *actWybierz, *actWyjscie;

    void done(int wynik) override;

private:
    void pokazStan();
    void pokazBiezacy();
    void wybierz();

    std::unique_ptr<ModelOknaFirm> model_;
    ModelListyFirm* modelListy_ = nullptr;
    QTableView* dbgFirma_ = nullptr;
    QMenu* menuKontekstowe_ = nullptr;
};
