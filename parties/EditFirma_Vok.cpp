/*
 * Builds the company dialog around a ModelEdycjiFirmy and carries values between the two. The
 * constructor fills the widgets from model_.dane; template edits and the choice of series go to
 * the model at once, the payment group writes its own part, and accept() reads the address,
 * template and series back before zatwierdz() decides whether the dialog may close. EdytujFirme
 * owns the model and copies its data to the caller only after acceptance.
 */
#include "parties/EditFirma_Vok.h"

#include "app/Kontrolki.h"
#include "parties/GrupaPlatnosci.h"
#include "parties/ModelEdycjiFirmy.h"
#include "parties/PolaEdycji.h"
#include "parties/PrzyciskDanychZNip.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

TfrmEditFirma::TfrmEditFirma(ModelEdycjiFirmy& model, QWidget* rodzic) : QDialog(rodzic), model_(model)
{
    using M = ModelEdycjiFirmy;
    setObjectName(QStringLiteral("frmEditFirma"));
    setWindowTitle(model_.tytul());
    const RekordFirmy& d = model_.dane;

    utworzPolaAdresu(d, DlugosciModelu<M>());
    edtSystemNumeracji = PoleTekstowe(QStringLiteral("edtSystemNumeracji"), QStringLiteral("Szablon numeracji"),
                                      M::kSzablon, d.SYSTEMNUMERACJI);

    QGridLayout* siatka = zbudujRame(this, 640);

    auto* grupa = new QGroupBox(QStringLiteral("System numeracji "));
    grupa->setObjectName(QStringLiteral("gbSystemNumeracji"));
    rbMiesieczna = new QRadioButton(QStringLiteral("miesięczny"));
    rbMiesieczna->setObjectName(QStringLiteral("rbMiesieczna"));
    rbMiesieczna->setAccessibleName(QStringLiteral("miesięczny"));
    rbRoczna = new QRadioButton(QStringLiteral("roczny"));
    rbRoczna->setObjectName(QStringLiteral("rbRoczna"));
    rbRoczna->setAccessibleName(QStringLiteral("roczny"));
    auto* ukladGrupy = new QGridLayout(grupa);
    ukladGrupy->addWidget(rbMiesieczna, 0, 0);
    ukladGrupy->addWidget(rbRoczna, 1, 0);
    ukladGrupy->addWidget(EtykietaPola(QStringLiteral("&Szablon numeracji"), edtSystemNumeracji), 0, 1);
    ukladGrupy->addWidget(edtSystemNumeracji, 1, 1);
    lblUwagaSzablonu = NowaUwaga(QStringLiteral("lblUwagaSzablonu"));
    ukladGrupy->addWidget(lblUwagaSzablonu, 2, 1);
    ukladGrupy->setColumnStretch(1, 1);
    // rowCount() is the first free row, so the groups line up below the address whatever its
    // number of rows.
    siatka->addWidget(grupa, siatka->rowCount(), 0, 1, 6);

    kolejnoscAdresu(rbMiesieczna);
    setTabOrder(rbMiesieczna, rbRoczna);
    setTabOrder(rbRoczna, edtSystemNumeracji);
    setTabOrder(edtSystemNumeracji, bbtnOK);
    setTabOrder(bbtnOK, bbtnAnuluj);

    gbPlatnosci = new GrupaPlatnosci(model_.dane.platnosci);
    // The button keeps references into model_.dane, so the model has to outlive the dialog. The
    // callback redraws the payment fields, which do not notice a change made directly in the
    // details.
    bbtnDaneZNip = new PrzyciskDanychZNip(*this, PolaModelu(model_), &model_.dane.platnosci,
                                          [this] { gbPlatnosci->pokaz(); });
    umiescPrzyciskNip(bbtnDaneZNip);
    siatka->addWidget(gbPlatnosci, siatka->rowCount(), 0, 1, 6);
    // These calls slot the later widgets into the chain set above: template, NIP button, payment
    // fields, OK, Cancel.
    KolejnoscTab({edtSystemNumeracji, bbtnDaneZNip});
    gbPlatnosci->kolejnosc(bbtnDaneZNip, bbtnOK);

    // A monthly series asks about its template before the dialog shows.
    model_.otworz();
    // Opening the model may have changed the template since the field was created.
    pokazSzablon();
    (model_.dane.NrMiesieczna ? rbMiesieczna : rbRoczna)->setChecked(true);

    // textEdited fires for typing only, not for setText(), so writing the model's version back
    // does not call this again.
    connect(edtSystemNumeracji, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int kursor = edtSystemNumeracji->cursorPosition();
        model_.ustawSzablon(t);
        // The model may keep a different text than was typed. setText() moves the cursor to the
        // end, hence the saved position.
        if (edtSystemNumeracji->text() != model_.dane.SYSTEMNUMERACJI) {
            edtSystemNumeracji->setText(model_.dane.SYSTEMNUMERACJI);
            edtSystemNumeracji->setCursorPosition(kursor);
        }
    });
    // One button is enough: the two exclude each other, so choosing "roczny" toggles this one to
    // false. Connected after the initial setChecked(), which therefore does not count as the
    // user's choice.
    connect(rbMiesieczna, &QRadioButton::toggled, this, [this](bool zaznaczony) {
        if (model_.wybierzSerie(zaznaczony))
            pokazSzablon();
    });
    zakonczBudowe(this, model_);
    if (!model_.podglad())
        UwagiPol(lblUwagaSzablonu, {edtSystemNumeracji});
}

bool TfrmEditFirma::EdytujFirme(RekordFirmy& dane, bool podglad, const ZapisDialogu<RekordFirmy>& zapis,
                                QWidget* rodzic)
{
    // Declared before the window, and so destroyed after it, because the window holds a reference
    // to it.
    ModelEdycjiFirmy model(dane, podglad, zapis);
    TfrmEditFirma okno(model, rodzic);
    if (okno.exec() != QDialog::Accepted)
        return false;
    dane = model.dane;
    return true;
}

void TfrmEditFirma::pokazSzablon()
{
    // Setting an equal text would still move the cursor, so it is skipped.
    if (edtSystemNumeracji->text() != model_.dane.SYSTEMNUMERACJI)
        edtSystemNumeracji->setText(model_.dane.SYSTEMNUMERACJI);
}

void TfrmEditFirma::accept()
{
    // In view mode OK only closes.
    if (!model_.podglad()) {
        // Checked here as well, since accept() can be reached without a click on the OK button.
        if (!model_.okDostepne())
            return;
        RekordFirmy& d = model_.dane;
        odczytajAdres(d);
        d.SYSTEMNUMERACJI = edtSystemNumeracji->text();
        d.NrMiesieczna = rbMiesieczna->isChecked();
    }
    // A refusal leaves the dialog open with what was typed.
    if (model_.zatwierdz())
        QDialog::accept();
}
