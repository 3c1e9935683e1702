/*
 * Builds the recipient dialog over a ModelEdycjiOdbiorcy and moves values between them. The
 * constructor fills the fields from model_.dane, accept() reads them back and closes only if
 * zatwierdz() agrees, and EdytujOdbiorce hands the data to the caller after that. The model must
 * outlive the window, which refers to it.
 */
#include "parties/EditKontrahent_Vok.h"

#include "app/Kontrolki.h"
#include "parties/ModelEdycjiOdbiorcy.h"
#include "parties/PrzyciskDanychZNip.h"

#include <QCheckBox>
#include <QGridLayout>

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
    // Even when hidden, the box holds the record's value, and accept() passes that value on.
    cbAktywny->setVisible(model_.aktywnyWidoczny());

    QGridLayout* siatka = zbudujRame(this, 680);
    siatka->addWidget(cbAktywny, siatka->rowCount(), 1);

    kolejnoscAdresu(cbAktywny);
    setTabOrder(cbAktywny, bbtnOK);
    setTabOrder(bbtnOK, bbtnAnuluj);

    // A recipient has no payment details here, so the null pointer keeps accounts out of the
    // register lookup.
    bbtnDaneZNip = new PrzyciskDanychZNip(*this, PolaModelu(model_), nullptr);
    umiescPrzyciskNip(bbtnDaneZNip);
    // Puts the NIP button between the check box and OK in the tab chain built above.
    KolejnoscTab({cbAktywny, bbtnDaneZNip, bbtnOK});

    zakonczBudowe(this, model_);
}

bool TfrmEditKontrahent::EdytujOdbiorce(RekordOdbiorcy& dane, bool ukryjAktywny, bool podglad,
                                        const ZapisDialogu<RekordOdbiorcy>& zapis, QWidget* rodzic)
{
    ModelEdycjiOdbiorcy model(dane, ukryjAktywny, podglad, zapis);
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
    if (model_.zatwierdz())
        QDialog::accept();
}
