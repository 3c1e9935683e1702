/*
 * Binds the payment fields of a company to its optional payment details through ModelPlatnosci.
 * Each change of a field goes straight to the model, so there is no separate step that reads the
 * group when the dialog is accepted. In the other direction pokaz() refills the fields after the
 * details were changed from outside. When the model reports the details as unavailable, the fields
 * are disabled and a label shows its explanation.
 */
#include "parties/GrupaPlatnosci.h"

#include "app/Kontrolki.h"
#include "parties/PolaEdycji.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

GrupaPlatnosci::GrupaPlatnosci(std::optional<DanePlatnosci>& dane, QWidget* rodzic)
    : QGroupBox(QStringLiteral("Płatności"), rodzic), model_(dane)
{
    using M = ModelPlatnosci;
    setObjectName(QStringLiteral("gbPlatnosci"));
    const DanePlatnosci d = model_.wartosci();

    edtNrKonta = PoleTekstowe(QStringLiteral("edtNrKonta"), QStringLiteral("Numer rachunku"), M::kRachunek, d.NRKONTA);
    lblUwagaRachunku = UwagaPola(QStringLiteral("lblUwagaRachunku"));
    lblUwagaRachunku->setAccessibleName(QStringLiteral("Uwaga do pola Numer rachunku"));
    edtBank = PoleTekstowe(QStringLiteral("edtBank"), QStringLiteral("Bank"), M::kBank, d.BANK);
    rxseTermin = new QSpinBox;
    rxseTermin->setObjectName(QStringLiteral("rxseTermin"));
    // The range comes before the value: QSpinBox starts with 0 to 99 and would cut a longer term
    // to 99.
    rxseTermin->setRange(0, M::kNajdluzszyTermin);
    rxseTermin->setValue(d.TERMIN);
    cbxSposobZaplaty = new QComboBox;
    cbxSposobZaplaty->setObjectName(QStringLiteral("cbxSposobZaplaty"));
    // Must come first, because lineEdit() is null for a combo box that is not editable.
    cbxSposobZaplaty->setEditable(true);
    cbxSposobZaplaty->addItems(M::SposobyZaplaty());
    cbxSposobZaplaty->lineEdit()->setMaxLength(M::kSposob);
    // Set after addItems(), which selects the first item of an empty box; otherwise a blank stored
    // method would show as that item. A method missing from the list is shown as plain text.
    cbxSposobZaplaty->setCurrentText(d.SPOSOB);
    lblNiedostepne = new QLabel(model_.opis());
    lblNiedostepne->setObjectName(QStringLiteral("lblNiedostepne"));
    lblNiedostepne->setWordWrap(true);
    lblNiedostepne->setVisible(!model_.dostepne());

    auto* siatka = new QGridLayout(this);
    siatka->addWidget(EtykietaPola(QStringLiteral("Numer r&achunku"), edtNrKonta), 0, 0);
    siatka->addWidget(edtNrKonta, 0, 1, 1, 3);
    siatka->addWidget(lblUwagaRachunku, 1, 1, 1, 3);
    siatka->addWidget(EtykietaPola(QStringLiteral("&Bank"), edtBank), 2, 0);
    siatka->addWidget(edtBank, 2, 1, 1, 3);
    siatka->addWidget(EtykietaPola(QStringLiteral("Termin płatności (&dni)"), rxseTermin), 3, 0);
    siatka->addWidget(rxseTermin, 3, 1);
    siatka->addWidget(EtykietaPola(QStringLiteral("Sp&osób zapłaty"), cbxSposobZaplaty), 3, 2);
    siatka->addWidget(cbxSposobZaplaty, 3, 3);
    siatka->addWidget(lblNiedostepne, 4, 0, 1, 4);
    siatka->setColumnStretch(3, 1);
    // The spin box and the combo box type into line edits of their own,
    // which the accessibility bus names as well.
    for (QWidget* pole : {static_cast<QWidget*>(rxseTermin), static_cast<QWidget*>(cbxSposobZaplaty)}) {
        if (auto* wpis = pole->findChild<QLineEdit*>())
            wpis->setAccessibleName(pole->accessibleName());
    }

    // The hint takes a line only while it has something to say.
    const auto pokazUwage = [this] {
        lblUwagaRachunku->setText(model_.uwagaRachunku());
        lblUwagaRachunku->setVisible(!lblUwagaRachunku->text().isEmpty());
    };
    // Shows the note for the stored account; the connections below come too late for the initial
    // text. For the same reason filling the fields above writes nothing back to the model.
    pokazUwage();
    // textChanged also fires for setText(), unlike textEdited, so an account put in by pokaz()
    // updates the model and the note just as typing does. The model gets the text first, as the
    // note is worked out from it.
    connect(edtNrKonta, &QLineEdit::textChanged, this, [this, pokazUwage](const QString& t) {
        model_.ustawRachunek(t);
        pokazUwage();
    });
    connect(edtBank, &QLineEdit::textChanged, this, [this](const QString& t) { model_.ustawBank(t); });
    connect(rxseTermin, &QSpinBox::valueChanged, this, [this](int dni) { model_.ustawTermin(dni); });
    connect(cbxSposobZaplaty, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { model_.ustawSposob(t); });
    // Without the table the group only says why.
    if (!model_.dostepne()) {
        // The fields are disabled one by one, not the whole group, so the explaining label is not
        // greyed out.
        for (QWidget* w : {static_cast<QWidget*>(edtNrKonta), static_cast<QWidget*>(edtBank),
                           static_cast<QWidget*>(rxseTermin), static_cast<QWidget*>(cbxSposobZaplaty)})
            w->setEnabled(false);
    }
}

void GrupaPlatnosci::pokaz()
{
    // A copy, because each setText() below writes back to the model through its signal while the
    // other values are still waiting to be shown.
    const DanePlatnosci d = model_.wartosci();
    // An equal text is left alone to keep the cursor in place; the spin box needs no such test, as
    // setting the same number signals nothing.
    if (edtNrKonta->text() != d.NRKONTA)
        edtNrKonta->setText(d.NRKONTA);
    if (edtBank->text() != d.BANK)
        edtBank->setText(d.BANK);
    rxseTermin->setValue(d.TERMIN);
    if (cbxSposobZaplaty->currentText() != d.SPOSOB)
        cbxSposobZaplaty->setCurrentText(d.SPOSOB);
}

void GrupaPlatnosci::kolejnosc(QWidget* poprzedni, QWidget* nastepny) const
{
    // Qt can link only widgets of one window, so the group must already be in the dialog's layout.
    KolejnoscTab({poprzedni, edtNrKonta, edtBank, rxseTermin, cbxSposobZaplaty, nastepny});
}
