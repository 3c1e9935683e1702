#pragma once

#include <QDialog>

#include <memory>

class QAction;
class QMenu;
class QTableView;
class ModelListyOdbiorcow;
class ModelOknaOdbiorcow;
class TDataModule1;

// The recipients window of one company, in management or choose mode. It
// binds widgets to ModelOknaOdbiorcow. Esc does not close it.
class TfrmKontrahent : public QDialog {
    Q_OBJECT
public:
    TfrmKontrahent(TDataModule1& dm, int idFirmy, bool wybor, QWidget* rodzic = nullptr);
    ~TfrmKontrahent() override;

    // Shows the window modally: the chosen IDKONTRAHENT, 0 for none.
    static int WybierzOdbiorce(TDataModule1& dm, int idFirmy, bool wybor, QWidget* rodzic = nullptr);

    ModelOknaOdbiorcow& model() { return *model_; }
    QTableView* siatka() const { return dbgKontrahent_; }

    QAction *actDodaj, *actPopraw, *actKasuj, *actPokaz, *actSzukaj, *actWybierz, *actWyjscie;

    void done(int wynik) override;

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    void pokazStan();
    void pokazBiezacy();
    void wybierz();

    std::unique_ptr<ModelOknaOdbiorcow> model_;
    ModelListyOdbiorcow* modelListy_ = nullptr;
    QTableView* dbgKontrahent_ = nullptr;
    QMenu* menuKontekstowe_ = nullptr;
};
