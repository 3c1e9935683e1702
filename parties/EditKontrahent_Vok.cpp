#include "parties/EditKontrahent_Vok.h"

#include "app/Kontrolki.h"
#include "app/WlaczPanel.h"
#include "parties/ModelEdycjiOdbiorcy.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEditKontrahent::TfrmEditKontrahent(ModelEdycjiOdbiorcy& model, QWidget* rodzic) : QDialog(rodzic), model_(model)
{
    using M = ModelEdycjiOdbiorcy;
    setObjectName(QStringLiteral("frmEditKontrahent"));
    setWindowTitle(model_.tytul());
    const RekordOdbiorcy& d = model_.dane;

    utworzPolaAdresu(d, DlugosciModelu<M>());
    cbAktywny = new QCheckBox(QStringLiteral("Aktywny"));
    cbAktywny->setObjectName(QStringLiteral("cbAktywny"));
    cbAktywny->setAccessibleName(QStringLiteral("Aktywny"));
    cbAktywny->setChecked(d.Aktywny);
    cbAktywny->setVisible(model_.aktywnyWidoczny());

    auto* pnlDane = new QWidget;
    pnlDane->setObjectName(QStringLiteral("pnlDane"));
    auto* siatka = new QGridLayout(pnlDane);
    siatka->setContentsMargins(0, 0, 0, 0);
    rozmiescAdres(siatka);
    siatka->addWidget(cbAktywny, 5, 1);

    // The outer panel holds only the inner one: switching it off makes a view.
    pnlZewnetrzny = new QWidget;
    pnlZewnetrzny->setObjectName(QStringLiteral("pnlZewnetrzny"));
    auto* zewn = new QVBoxLayout(pnlZewnetrzny);
    zewn->setContentsMargins(0, 0, 0, 0);
    zewn->addWidget(pnlDane);

    const PrzyciskiDialogu przyciski = NowePrzyciskiDialogu();
    bbtnOK = przyciski.ok;
    bbtnAnuluj = przyciski.anuluj;

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(pnlZewnetrzny);
    uklad->addLayout(przyciski.rzad);
    setMinimumWidth(680);

    kolejnoscAdresu(cbAktywny);
    setTabOrder(cbAktywny, bbtnOK);
    setTabOrder(bbtnOK, bbtnAnuluj);

    connect(bbtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    polaczAdres(this, model_, bbtnOK);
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
        odczytajAdres(d);
        model_.ustawAktywny(cbAktywny->isChecked());
    }
    QDialog::accept();
}
