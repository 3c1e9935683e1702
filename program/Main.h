#pragma once

#include <QHash>
#include <QMainWindow>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTableView;
class QTimer;
class QWidget;
class FbZdarzenia;
class KomorkaListyNot;
class ModelListyNot;
class ModelOknaGlownego;
class TDataModule1;
class DziennikMemo;

// The main window: the note list of the selected company and every command
// of the program. It binds widgets to ModelOknaGlownego and shows its state.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(TDataModule1& dm, QWidget* rodzic = nullptr);
    ~TfrmMain() override;

    ModelOknaGlownego& model() { return *model_; }
    QTableView* siatka() const { return dbgNota_; }
    FbZdarzenia* zdarzenia() const { return zdarzenia_; }

    QAction *actDodaj, *actPopraw, *actPokaz, *actKasuj, *actDrukuj, *actUp, *actDown, *actFiltr,
        *actZmianaFirmy, *actRejestrNot, *actKopiuj;
    QAction *mnuOdbiorcy, *mnuWierszPodwojny, *mnuPodrecznik, *mnuStronaInternetowa, *mnuFolderWydrukow,
        *Archiwizacja1, *Dearchiwizacja1, *mnuWyjscie;

public slots:
    // The session ends: closed without the exit question.
    void zamknijBezPytania();

signals:
    void zamkniete();
    // The list is loaded and the event registered: the start-up's
    // announcements may run.
    void pierwszePokazanie();

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void zbudujMenu();
    QWidget* zbudujPrzyciski();
    void pokazStan();
    void pokazBiezacy();
    void wysokoscWierszy();
    void najmniejszyRozmiarSiatki();
    void kolumnyKwotWCalosci();
    // A notice of an operation, empty to put it away.
    void pokazKomunikat(const QString& tekst);
    // Enter or a double-click on a row: "Popraw" where editing is allowed,
    // else "Pokaż".
    void otworzBiezacy();

    TDataModule1& dm_;
    std::unique_ptr<ModelOknaGlownego> model_;
    ModelListyNot* modelListy_ = nullptr;
    QTableView* dbgNota_ = nullptr;
    KomorkaListyNot* komorka_ = nullptr;
    // The widths that show the widest listed amount of each amount column.
    QHash<int, int> szerokoscKwot_;
    QLabel* pnlWyborFirmy_ = nullptr;
    QPlainTextEdit* Memo1_ = nullptr;
    QLabel* panelFiltru_ = nullptr;
    QLabel* panelFirmy_ = nullptr;
    QLabel* panelSzukania_ = nullptr;
    QLabel* panelKomunikatu_ = nullptr;
    QTimer* czasKomunikatu_ = nullptr;
    QMenu* menuKontekstowe_ = nullptr;
    FbZdarzenia* zdarzenia_ = nullptr;
    // Archive and restore, the help links, the last-archive panel.
    void zbudujArchiwumIPomoc();
    void uruchomArchiwum(bool odtworzenie);
    void odswiezPanelArchiwum();
    std::unique_ptr<DziennikMemo> dziennik_;
    QLabel* panelArchiwum_ = nullptr;

    bool pokazane_ = false;
    bool zamykane_ = false;
    bool bezPytania_ = false;
};
