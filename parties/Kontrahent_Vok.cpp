/*
 * Builds the recipients dialog and binds its widgets to a ModelOknaOdbiorcow, which holds the
 * rows, the current row and the result. A command goes from an action to the model, and the model
 * answers through stanZmieniony and biezacyZmieniony, on which the title, the enabled actions and
 * the grid cursor are copied back into the widgets. The window keeps no copy of that state, so a
 * new command needs both directions wired here.
 */
#include "parties/Kontrahent_Vok.h"

#include "app/ImageList1.h"
#include "app/Komunikaty.h"
#include "app/Kontrolki.h"
#include "app/UkladNaglowka.h"
#include "parties/ModelListyOdbiorcow.h"
#include "parties/ModelOknaOdbiorcow.h"
#include "parties/SiatkaListy.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// One section name serves the restore in the constructor and the save in done. If the two
// differed, a saved column layout would not be found at the next opening.
const QString kSekcjaSiatki = QStringLiteral("SiatkaOdbiorcow");
}

TfrmKontrahent::TfrmKontrahent(TDataModule1& dm, int idFirmy, bool wybor, QWidget* rodzic)
    : QDialog(rodzic), model_(std::make_unique<ModelOknaOdbiorcow>(dm, idFirmy, wybor))
{
    setObjectName(QStringLiteral("frmKontrahent"));
    setWindowTitle(QStringLiteral("Odbiorcy"));
    resize(900, 460);

    actDodaj = NowaAkcja(this, QStringLiteral("actDodaj"), QStringLiteral("Dodaj"), QKeySequence(Qt::Key_Insert));
    actPopraw = NowaAkcja(this, QStringLiteral("actPopraw"), QStringLiteral("Popraw"), QKeySequence(Qt::Key_F5));
    actKasuj = NowaAkcja(this, QStringLiteral("actKasuj"), QStringLiteral("Kasuj"), QKeySequence(Qt::Key_Delete));
    actPokaz = NowaAkcja(this, QStringLiteral("actPokaz"), QStringLiteral("Pokaż"));
    actSzukaj = NowaAkcja(this, QStringLiteral("actSzukaj"), QStringLiteral("Szukaj"));
    actWybierz = NowaAkcja(this, QStringLiteral("actWybierz"), QStringLiteral("Wybierz"));
    actWyjscie = NowaAkcja(this, QStringLiteral("actWyjscie"), QStringLiteral("Wyjście"));
    ImageList1::Ustaw({{actDodaj, ImageList1::Dodaj}, {actPopraw, ImageList1::Popraw}, {actKasuj, ImageList1::Kasuj},
                       {actPokaz, ImageList1::Pokaz}, {actSzukaj, ImageList1::Szukaj}, {actWybierz, ImageList1::Wybierz},
                       {actWyjscie, ImageList1::Zamknij}});
    connect(actDodaj, &QAction::triggered, this, [this] { Bezpiecznie([this] { model_->Dodaj(); }); });
    connect(actPopraw, &QAction::triggered, this, [this] { Bezpiecznie([this] { model_->Popraw(); }); });
    connect(actKasuj, &QAction::triggered, this, [this] { Bezpiecznie([this] { model_->Kasuj(); }); });
    connect(actPokaz, &QAction::triggered, this, [this] { Bezpiecznie([this] { model_->Pokaz(); }); });
    connect(actSzukaj, &QAction::triggered, this, [this] { Bezpiecznie([this] { model_->Szukaj(); }); });
    connect(actWybierz, &QAction::triggered, this, &TfrmKontrahent::wybierz);
    connect(actWyjscie, &QAction::triggered, this, &QDialog::reject);
    // In management mode nothing is chosen: the command and its button go.
    actWybierz->setVisible(wybor);

    // The list model works on *model_ by reference, so it must go before model_ does; the
    // destructor sees to that.
    modelListy_ = new ModelListyOdbiorcow(*model_, this);
    dbgKontrahent_ = new QTableView;
    dbgKontrahent_->setObjectName(QStringLiteral("dbgKontrahent"));
    dbgKontrahent_->setAccessibleName(QStringLiteral("Odbiorcy"));
    dbgKontrahent_->setModel(modelListy_);
    UstawSiatkeListy(dbgKontrahent_);
    // These widths are the starting layout. They are set before PrzywrocUkladNaglowka, so that a
    // stored layout overrides them and not the other way round.
    dbgKontrahent_->setColumnWidth(ModelListyOdbiorcow::sAktywny, 28);
    dbgKontrahent_->setColumnWidth(ModelListyOdbiorcow::NAZWA1, 230);
    dbgKontrahent_->setColumnWidth(ModelListyOdbiorcow::NAZWA2, 140);
    dbgKontrahent_->setColumnWidth(ModelListyOdbiorcow::ULICA, 150);
    dbgKontrahent_->setColumnWidth(ModelListyOdbiorcow::NUMERDOMU, 50);
    dbgKontrahent_->setColumnWidth(ModelListyOdbiorcow::MIEJSCOWOSC, 140);
    PrzywrocUkladNaglowka(dbgKontrahent_->horizontalHeader(), kSekcjaSiatki);

    auto* klawisze = PowiazSiatke(dbgKontrahent_, *model_);
    // Enter and a double click in the grid take the same path as the Wybierz action, so the three
    // ways of choosing cannot drift apart.
    connect(klawisze, &KlawiszeSiatki::enter, this, &TfrmKontrahent::wybierz);
    connect(klawisze, &KlawiszeSiatki::podwojneKlikniecie, this, &TfrmKontrahent::wybierz);

    menuKontekstowe_ = MenuKontekstowe(dbgKontrahent_, {actDodaj, actPopraw, actPokaz, actKasuj});

    auto* przyciski = new QHBoxLayout;
    // Buttons stand in the order of the calls below. The stretch added between them pushes Wybierz
    // and Wyjście to the right edge.
    auto przycisk = [&](QAction* a, const QString& nazwa) {
        QToolButton* b = PrzyciskAkcji(a, nazwa);
        przyciski->addWidget(b);
        return b;
    };
    przycisk(actDodaj, QStringLiteral("bbtnDodaj"));
    przycisk(actPopraw, QStringLiteral("bbtnPopraw"));
    przycisk(actPokaz, QStringLiteral("bbtnPokaz"));
    przycisk(actKasuj, QStringLiteral("bbtnKasuj"));
    przycisk(actSzukaj, QStringLiteral("bbtnSzukaj"));
    przyciski->addStretch(1);
    QToolButton* wyborPrzycisk = przycisk(actWybierz, QStringLiteral("bbtnWybierz"));
    QFont gruba = wyborPrzycisk->font();
    gruba.setBold(true);
    wyborPrzycisk->setFont(gruba);
    // A tool button does not follow the visibility of its action, so it is hidden by a call of its
    // own.
    wyborPrzycisk->setVisible(wybor);
    przycisk(actWyjscie, QStringLiteral("bbtnWyjscie"));

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(dbgKontrahent_, 1);
    uklad->addLayout(przyciski);
    EnterNaPrzyciskach(this);

    // Connected before Otworz, so that signals sent while the list opens already reach the window.
    connect(model_.get(), &ModelOknaOdbiorcow::stanZmieniony, this, &TfrmKontrahent::pokazStan);
    connect(model_.get(), &ModelOknaOdbiorcow::biezacyZmieniony, this, &TfrmKontrahent::pokazBiezacy);

    Bezpiecznie([this] { model_->Otworz(); });
    // Both are also called directly, which brings the widgets in line with the model even if
    // opening sent no signal.
    pokazStan();
    pokazBiezacy();
    dbgKontrahent_->setFocus();
}

TfrmKontrahent::~TfrmKontrahent()
{
    // Members are destroyed before QDialog deletes its child objects, so a list model left to its
    // parent would outlive the model_ it refers to. It is therefore deleted here while model_
    // still exists, after the grid has let go of it.
    dbgKontrahent_->setModel(nullptr);
    delete modelListy_;
}

int TfrmKontrahent::WybierzOdbiorce(TDataModule1& dm, int idFirmy, bool wybor, QWidget* rodzic)
{
    TfrmKontrahent okno(dm, idFirmy, wybor, rodzic);
    // Wynik is read while the local window still exists. With Wynik 17 an accepted dialog returns
    // 17, and a rejected one returns 0 whatever Wynik holds.
    return okno.exec() == QDialog::Accepted ? okno.model().Wynik : 0;
}

void TfrmKontrahent::keyPressEvent(QKeyEvent* zdarzenie)
{
    // Esc does not close this window.
    if (zdarzenie->key() == Qt::Key_Escape) {
        // The event ends here because QDialog::keyPressEvent would call reject on Esc.
        zdarzenie->accept();
        return;
    }
    QDialog::keyPressEvent(zdarzenie);
}

// Runs at each stanZmieniony. Wyjście is left out on purpose of the model's flags: leaving stays
// possible in whatever state the list is.
void TfrmKontrahent::pokazStan()
{
    setWindowTitle(model_->tytul());
    const ModelOknaOdbiorcow::Akcje& a = model_->akcje();
    actDodaj->setEnabled(a.dodaj);
    actPopraw->setEnabled(a.popraw);
    actPokaz->setEnabled(a.pokaz);
    actKasuj->setEnabled(a.kasuj);
    actSzukaj->setEnabled(a.szukaj);
    actWybierz->setEnabled(a.wybierz);
}

void TfrmKontrahent::pokazBiezacy()
{
    PokazBiezacyWSiatce(dbgKontrahent_, model_->biezacy(), 1);
}

void TfrmKontrahent::wybierz()
{
    // The dialog is accepted only when the model reports a choice; otherwise the window stays open
    // and nothing changes here.
    if (model_->Wybierz())
        accept();
}

// QDialog's accept and reject both end in done, so the column layout is saved whether or not a
// recipient was chosen.
void TfrmKontrahent::done(int wynik)
{
    ZapiszUkladNaglowka(dbgKontrahent_->horizontalHeader(), kSekcjaSiatki);
    QDialog::done(wynik);
}
