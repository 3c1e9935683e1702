#include "parties/EditKontrahent_Vok.h"

#include "app/WlaczPanel.h"
#include "parties/ModelEdycjiOdbiorcy.h"
#include "parties/PolaEdycji.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEditKontrahent::TfrmEditKontrahent(ModelEdycjiOdbiorcy& model, QWidget* rodzic) : QDialog(rodzic), model_(model)
{
    using M = ModelEdycjiOdbiorcy;
    setObjectName(QStringLiteral("frmEditKontrahent"));
    setWindowTitle(model_.tytul());
    const RekordOdbiorcy& d = model_.dane;

    edtNazwa1 = PoleTekstowe(QStringLiteral("edtNazwa1"), QStringLiteral("Nazwa"), M::kNazwa, d.NAZWA1);
    edtNazwa2 = PoleTekstowe(QStringLiteral("edtNazwa2"), QStringLiteral("Nazwa (druga linia)"), M::kNazwa, d.NAZWA2);
    edtUlica = PoleTekstowe(QStringLiteral("edtUlica"), QStringLiteral("Ulica"), M::kUlica, d.ULICA);
    edtNumerDomu = PoleTekstowe(QStringLiteral("edtNumerDomu"), QStringLiteral("Numer"), M::kNumerDomu, d.NUMERDOMU);
    edtKodPocztowy = PoleTekstowe(QStringLiteral("edtKodPocztowy"), QStringLiteral("Kod"), M::kKodPocztowy, d.KODPOCZTOWY);
    edtMiejscowosc =
        PoleTekstowe(QStringLiteral("edtMiejscowosc"), QStringLiteral("Miejscowość"), M::kMiejscowosc, d.MIEJSCOWOSC);
    edtKraj = PoleTekstowe(QStringLiteral("edtKraj"), QStringLiteral("Kraj"), M::kKraj, d.KRAJ);
    edtNIP = PoleTekstowe(QStringLiteral("edtNIP"), QStringLiteral("NIP"), M::kNip, d.NIP);
    edtTelefon = PoleTekstowe(QStringLiteral("edtTelefon"), QStringLiteral("Telefon (kontakt)"), M::kTelefon, d.TELEFON);
    lblUwagaNip = UwagaPola(QStringLiteral("lblUwagaNip"));
    cbAktywny = new QCheckBox(QStringLiteral("Aktywny"));
    cbAktywny->setObjectName(QStringLiteral("cbAktywny"));
    cbAktywny->setAccessibleName(QStringLiteral("Aktywny"));
    cbAktywny->setChecked(d.Aktywny);
    cbAktywny->setVisible(model_.aktywnyWidoczny());

    auto* pnlDane = new QWidget;
    pnlDane->setObjectName(QStringLiteral("pnlDane"));
    auto* siatka = new QGridLayout(pnlDane);
    siatka->setContentsMargins(0, 0, 0, 0);
    siatka->addWidget(Etykieta(QStringLiteral("&Nazwa"), edtNazwa1), 0, 0);
    siatka->addWidget(edtNazwa1, 0, 1, 1, 5);
    siatka->addWidget(edtNazwa2, 1, 1, 1, 5);
    siatka->addWidget(Etykieta(QStringLiteral("&Ulica"), edtUlica), 2, 0);
    siatka->addWidget(edtUlica, 2, 1, 1, 3);
    siatka->addWidget(Etykieta(QStringLiteral("Nu&mer"), edtNumerDomu), 2, 4);
    siatka->addWidget(edtNumerDomu, 2, 5);
    siatka->addWidget(Etykieta(QStringLiteral("&Kod"), edtKodPocztowy), 3, 0);
    siatka->addWidget(edtKodPocztowy, 3, 1);
    siatka->addWidget(Etykieta(QStringLiteral("Miejscowoś&ć"), edtMiejscowosc), 3, 2);
    siatka->addWidget(edtMiejscowosc, 3, 3);
    siatka->addWidget(Etykieta(QStringLiteral("K&raj"), edtKraj), 3, 4);
    siatka->addWidget(edtKraj, 3, 5);
    siatka->addWidget(Etykieta(QStringLiteral("N&IP"), edtNIP), 4, 0);
    siatka->addWidget(edtNIP, 4, 1);
    siatka->addWidget(lblUwagaNip, 4, 2, 1, 2);
    siatka->addWidget(Etykieta(QStringLiteral("&Telefon (kontakt)"), edtTelefon), 4, 4);
    siatka->addWidget(edtTelefon, 4, 5);
    siatka->addWidget(cbAktywny, 5, 1);
    siatka->setColumnStretch(1, 1);
    siatka->setColumnStretch(3, 2);
    siatka->setColumnStretch(5, 1);

    // The outer panel holds only the inner one: switching it off makes a view.
    pnlZewnetrzny = new QWidget;
    pnlZewnetrzny->setObjectName(QStringLiteral("pnlZewnetrzny"));
    auto* zewn = new QVBoxLayout(pnlZewnetrzny);
    zewn->setContentsMargins(0, 0, 0, 0);
    zewn->addWidget(pnlDane);

    bbtnOK = new QPushButton(QStringLiteral("OK"));
    bbtnOK->setObjectName(QStringLiteral("bbtnOK"));
    bbtnOK->setAccessibleName(QStringLiteral("OK"));
    bbtnOK->setDefault(true);
    bbtnAnuluj = new QPushButton(QStringLiteral("Anuluj"));
    bbtnAnuluj->setObjectName(QStringLiteral("bbtnAnuluj"));
    bbtnAnuluj->setAccessibleName(QStringLiteral("Anuluj"));
    bbtnAnuluj->setAutoDefault(false);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(bbtnOK);
    przyciski->addWidget(bbtnAnuluj);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(pnlZewnetrzny);
    uklad->addLayout(przyciski);
    setMinimumWidth(680);

    setTabOrder(edtNazwa1, edtNazwa2);
    setTabOrder(edtNazwa2, edtUlica);
    setTabOrder(edtUlica, edtNumerDomu);
    setTabOrder(edtNumerDomu, edtKodPocztowy);
    setTabOrder(edtKodPocztowy, edtMiejscowosc);
    setTabOrder(edtMiejscowosc, edtKraj);
    setTabOrder(edtKraj, edtNIP);
    setTabOrder(edtNIP, edtTelefon);
    setTabOrder(edtTelefon, cbAktywny);
    setTabOrder(cbAktywny, bbtnOK);
    setTabOrder(bbtnOK, bbtnAnuluj);

    connect(edtNazwa1, &QLineEdit::textChanged, this, [this](const QString& t) {
        model_.dane.NAZWA1 = t;
        bbtnOK->setEnabled(model_.okDostepne());
    });
    connect(edtNIP, &QLineEdit::textChanged, this, [this](const QString& t) {
        model_.dane.NIP = t;
        lblUwagaNip->setText(model_.uwagaNip());
    });
    connect(bbtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    bbtnOK->setEnabled(model_.okDostepne());
    lblUwagaNip->setText(model_.uwagaNip());
    if (model_.podglad())
        WlaczPanel(pnlZewnetrzny, false);
    edtNazwa1->setFocus();
}

bool TfrmEditKontrahent::EdytujOdbiorce(RekordOdbiorcy& dane, bool ukryjAktywny, bool podglad, QWidget* rodzic)
{
    ModelEdycjiOdbiorcy model(dane, ukryjAktywny, podglad);
    TfrmEditKontrahent okno(model, rodzic);
    if (okno.exec() != QDialog::Accepted)
        return false;
    dane = model.dane;
    return true;
}

void TfrmEditKontrahent::accept()
{
    // In view mode OK only closes.
    if (!model_.podglad()) {
        if (!model_.okDostepne())
            return;
        RekordOdbiorcy& d = model_.dane;
        d.NAZWA1 = edtNazwa1->text();
        d.NAZWA2 = edtNazwa2->text();
        d.ULICA = edtUlica->text();
        d.NUMERDOMU = edtNumerDomu->text();
        d.MIEJSCOWOSC = edtMiejscowosc->text();
        d.KODPOCZTOWY = edtKodPocztowy->text();
        d.NIP = edtNIP->text();
        d.KRAJ = edtKraj->text();
        d.TELEFON = edtTelefon->text();
        model_.ustawAktywny(cbAktywny->isChecked());
    }
    QDialog::accept();
}
