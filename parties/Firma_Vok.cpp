/*
 * Shows the companies in a grid and turns actions, keys and mouse clicks into calls on
 * ModelOknaFirm. The model answers with two signals, from which pokazStan() sets the title and the
 * enabled actions and pokazBiezacy() moves the grid to the current row. WybierzFirme runs the
 * window modally and reads the chosen id from the model before the window is destroyed. The list
 * model refers to the window model, which fixes the order of teardown in the destructor.
 */
#include "parties/Firma_Vok.h"

#include "app/ImageList1.h"
#include "app/Komunikaty.h"
#include "app/Kontrolki.h"
#include "app/UkladNaglowka.h"
#include "parties/ModelListyFirm.h"
#include "parties/ModelOknaFirm.h"
#include "parties/SiatkaListy.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Restoring and saving the header layout both use this key; they have to agree or the user's
// columns are not found again.
const QString kSekcjaSiatki = QStringLiteral("SiatkaFirm");
}

TfrmFirma::TfrmFirma(TDataModule1& dm, QWidget* rodzic)
    : QDialog(rodzic), model_(std::make_unique<ModelOknaFirm>(dm))
{
    setObjectName(QStringLiteral("frmFirma"));
    setWindowTitle(QStringLiteral("Firmy"));
    resize(760, 420);

    actDodaj = NowaAkcja(this, QStringLiteral("actDodaj"), QStringLiteral("Dodaj"), QKeySequence(Qt::Key_Insert));
    actPopraw = NowaAkcja(this, QStringLiteral("actPopraw"), QStringLiteral("Popraw"), QKeySequence(Qt::Key_F5));
    actKasuj = NowaAkcja(this, QStringLiteral("actKasuj"), QStringLiteral("Kasuj"), QKeySequence(Qt::Key_Delete));
    actPokaz = NowaAkcja(this, QStringLiteral("actPokaz"), QStringLiteral("Pokaż"));
    actWybierz = NowaAkcja(this, QStringLiteral("actWybierz"), QStringLiteral("Wybierz"));
    // Esc is the dialog's own reject.
    actWyjscie = NowaAkcja(this, QStringLiteral("actWyjscie"), QStringLiteral("Wyjście"));
    ImageList1::Ustaw({{actDodaj, ImageList1::Dodaj}, {actPopraw, ImageList1::Popraw}, {actKasuj, ImageList1::Kasuj},
                       {actPokaz, ImageList1::Pokaz}, {actWybierz, ImageList1::Wybierz},
                       {actWyjscie, ImageList1::Zamknij}});
    connect(actDodaj, &QAction::triggered, this, [this] { Bezpiecznie([this] { model_->Dodaj(); }); });
    connect(actPopraw, &QAction::triggered, this, [this] { Bezpiecznie([this] { model_->Popraw(); }); });
    connect(actKasuj, &QAction::triggered, this, [this] { Bezpiecznie([this] { model_->Kasuj(); }); });
    connect(actPokaz, &QAction::triggered, this, [this] { Bezpiecznie([this] { model_->Pokaz(); }); });
    connect(actWybierz, &QAction::triggered, this, &TfrmFirma::wybierz);
    connect(actWyjscie, &QAction::triggered, this, &QDialog::reject);

    // The list model works on *model_, so it must go first; see the destructor.
    modelListy_ = new ModelListyFirm(*model_, this);
    dbgFirma_ = new QTableView;
    dbgFirma_->setObjectName(QStringLiteral("dbgFirma"));
    dbgFirma_->setAccessibleName(QStringLiteral("Firmy"));
    dbgFirma_->setModel(modelListy_);
    UstawSiatkeListy(dbgFirma_);
    // Default widths, set before the saved layout is restored so that the user's own widths win.
    dbgFirma_->setColumnWidth(ModelListyFirm::NAZWA1, 230);
    dbgFirma_->setColumnWidth(ModelListyFirm::NAZWA2, 150);
    dbgFirma_->setColumnWidth(ModelListyFirm::ULICA, 150);
    dbgFirma_->setColumnWidth(ModelListyFirm::NUMERDOMU, 50);
    PrzywrocUkladNaglowka(dbgFirma_->horizontalHeader(), kSekcjaSiatki);

    auto* klawisze = PowiazSiatke(dbgFirma_, *model_);
    // Enter arrives as a signal of the grid, past the action, so the action's enabled state has to
    // be asked for here.
    connect(klawisze, &KlawiszeSiatki::enter, this, [this] {
        if (actWybierz->isEnabled())
            wybierz();
    });
    // A double-click on an empty grid closes the window with no company.
    connect(klawisze, &KlawiszeSiatki::podwojneKlikniecie, this, &TfrmFirma::wybierz);

    menuKontekstowe_ = MenuKontekstowe(dbgFirma_, {actDodaj, actPopraw, actPokaz, actKasuj});

    auto* przyciski = new QHBoxLayout;
    // Returns the button so that the one for choosing can be made bold below.
    auto przycisk = [&](QAction* a, const QString& nazwa) {
        QToolButton* b = PrzyciskAkcji(a, nazwa);
        przyciski->addWidget(b);
        return b;
    };
    przycisk(actDodaj, QStringLiteral("bbtnDodaj"));
    przycisk(actPopraw, QStringLiteral("bbtnPopraw"));
    przyciski->addStretch(1);
    QToolButton* wybor = przycisk(actWybierz, QStringLiteral("bbtnWybierz"));
    QFont gruba = wybor->font();
    gruba.setBold(true);
    wybor->setFont(gruba);
    przycisk(actWyjscie, QStringLiteral("bbtnWyjscie"));

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(dbgFirma_, 1);
    uklad->addLayout(przyciski);
    EnterNaPrzyciskach(this);

    // Connected before Otworz(), so that changes signalled while the list opens already reach the
    // window.
    connect(model_.get(), &ModelOknaFirm::stanZmieniony, this, &TfrmFirma::pokazStan);
    connect(model_.get(), &ModelOknaFirm::biezacyZmieniony, this, &TfrmFirma::pokazBiezacy);

    Bezpiecznie([this] { model_->Otworz(); });
    // Both are called once directly, so the window matches the model even if opening signalled
    // nothing.
    pokazStan();
    pokazBiezacy();
    dbgFirma_->setFocus();
}

TfrmFirma::~TfrmFirma()
{
    // Members are destroyed before QDialog deletes its children, so model_ would be gone while the
    // list model and the grid still existed. The grid is detached and the list model deleted while
    // model_ is still alive.
    dbgFirma_->setModel(nullptr);
    delete modelListy_;
}

int TfrmFirma::WybierzFirme(TDataModule1& dm, QWidget* rodzic)
{
    TfrmFirma okno(dm, rodzic);
    // Only acceptance yields the model's result; leaving with Esc or "Wyjście" gives 0 whatever
    // row was current.
    return okno.exec() == QDialog::Accepted ? okno.model().Wynik : 0;
}

void TfrmFirma::pokazStan()
{
    // Adding and leaving are not touched here and stay enabled, also with an empty list.
    setWindowTitle(model_->tytul());
    const ModelOknaFirm::Akcje& a = model_->akcje();
    actPopraw->setEnabled(a.popraw);
    actPokaz->setEnabled(a.pokaz);
    actKasuj->setEnabled(a.kasuj);
    actWybierz->setEnabled(a.wybierz);
}

void TfrmFirma::pokazBiezacy()
{
    PokazBiezacyWSiatce(dbgFirma_, model_->biezacy(), 0);
}

void TfrmFirma::wybierz()
{
    // The model must fix its result first, since accept() ends exec() and WybierzFirme then reads
    // Wynik. Nothing is checked here: a caller that needs an enabled action, such as Enter, tests
    // it before.
    model_->Wybierz();
    accept();
}

// accept(), reject() and closing the window by its frame all end up here, so the column layout is
// saved however the user leaves.
void TfrmFirma::done(int wynik)
{
    ZapiszUkladNaglowka(dbgFirma_->horizontalHeader(), kSekcjaSiatki);
    QDialog::done(wynik);
}
