/*
 * Builds and wires the name-and-address block that the party dialogs share. The steps lean on each
 * other: utworz makes the fields and hint labels, zbudujRame places them in a grid and puts the
 * panel and buttons into the dialog, and the connecting methods then use those widgets without
 * checking them for null. The grid is also kept in siatka_, so that a button can join the NIP row
 * later. The header's templates are the way in: utworzPolaAdresu calls utworz, and zakonczBudowe
 * calls polaczUwagi, except in view mode, and then polaczPrzyciski.
 */
#include "parties/RamaDialoguStrony.h"

#include "app/Kontrolki.h"
#include "app/WlaczPanel.h"
#include "app/WysokoscOkna.h"
#include "parties/PolaEdycji.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

void RamaDialoguStrony::utworz(const Wartosci& w, const Dlugosci& dl)
{
    // Both name lines take the one limit dl.nazwa, which is why Dlugosci has eight members for
    // nine fields.
    edtNazwa1 = PoleTekstowe(QStringLiteral("edtNazwa1"), QStringLiteral("Nazwa"), dl.nazwa, w.nazwa1);
    edtNazwa2 = PoleTekstowe(QStringLiteral("edtNazwa2"), QStringLiteral("Nazwa (druga linia)"), dl.nazwa, w.nazwa2);
    edtUlica = PoleTekstowe(QStringLiteral("edtUlica"), QStringLiteral("Ulica"), dl.ulica, w.ulica);
    edtNumerDomu = PoleTekstowe(QStringLiteral("edtNumerDomu"), QStringLiteral("Numer"), dl.numerDomu, w.numerDomu);
    edtKodPocztowy =
        PoleTekstowe(QStringLiteral("edtKodPocztowy"), QStringLiteral("Kod"), dl.kodPocztowy, w.kodPocztowy);
    edtMiejscowosc =
        PoleTekstowe(QStringLiteral("edtMiejscowosc"), QStringLiteral("Miejscowość"), dl.miejscowosc, w.miejscowosc);
    edtKraj = PoleTekstowe(QStringLiteral("edtKraj"), QStringLiteral("Kraj"), dl.kraj, w.kraj);
    edtNIP = PoleTekstowe(QStringLiteral("edtNIP"), QStringLiteral("NIP"), dl.nip, w.nip);
    edtTelefon = PoleTekstowe(QStringLiteral("edtTelefon"), QStringLiteral("Telefon (kontakt)"), dl.telefon, w.telefon);
    // This label gets its text from zakonczBudowe, which passes it model.uwagaNip(). The five
    // below are bound in polaczUwagi, so in view mode nothing here gives them a text.
    lblUwagaNip = UwagaPola(QStringLiteral("lblUwagaNip"));
    lblUwagaNazwy = NowaUwaga(QStringLiteral("lblUwagaNazwy"));
    lblUwagaNazwy2 = NowaUwaga(QStringLiteral("lblUwagaNazwy2"));
    lblUwagaUlicy = NowaUwaga(QStringLiteral("lblUwagaUlicy"));
    lblUwagaKodu = NowaUwaga(QStringLiteral("lblUwagaKodu"));
    lblUwagaTelefonu = NowaUwaga(QStringLiteral("lblUwagaTelefonu"));
}

// The grid has six columns, labels in 0, 2 and 4 and fields in 1, 3 and 5. The rows used end at
// 10, so rowCount() is 11 for the caller and the dialog's own rows start there. A row inserted
// here moves the fixed row 8 that umiescPrzyciskNip relies on.
QGridLayout* RamaDialoguStrony::zbudujRame(QDialog* okno, int szerokosc)
{
    // Name on two lines; street and number; postcode, town and country; NIP
    // and telephone. Each row's hints right under it, in cells of their
    // own; a hidden one takes no room.
    auto* pnlDane = new QWidget;
    pnlDane->setObjectName(QStringLiteral("pnlDane"));
    auto* siatka = new QGridLayout(pnlDane);
    siatka->setContentsMargins(0, 0, 0, 0);
    siatka->addWidget(EtykietaPola(QStringLiteral("&Nazwa"), edtNazwa1), 0, 0);
    siatka->addWidget(edtNazwa1, 0, 1, 1, 5);
    siatka->addWidget(lblUwagaNazwy, 1, 1, 1, 5);
    siatka->addWidget(edtNazwa2, 2, 1, 1, 5);
    siatka->addWidget(lblUwagaNazwy2, 3, 1, 1, 5);
    siatka->addWidget(EtykietaPola(QStringLiteral("&Ulica"), edtUlica), 4, 0);
    // Column 1 with a span of 3 covers columns 1 to 3 and leaves 4 and 5 for the house number.
    siatka->addWidget(edtUlica, 4, 1, 1, 3);
    siatka->addWidget(EtykietaPola(QStringLiteral("Nu&mer"), edtNumerDomu), 4, 4);
    siatka->addWidget(edtNumerDomu, 4, 5);
    siatka->addWidget(lblUwagaUlicy, 5, 1, 1, 5);
    siatka->addWidget(EtykietaPola(QStringLiteral("&Kod"), edtKodPocztowy), 6, 0);
    siatka->addWidget(edtKodPocztowy, 6, 1);
    siatka->addWidget(EtykietaPola(QStringLiteral("Miejscowoś&ć"), edtMiejscowosc), 6, 2);
    siatka->addWidget(edtMiejscowosc, 6, 3);
    siatka->addWidget(EtykietaPola(QStringLiteral("K&raj"), edtKraj), 6, 4);
    siatka->addWidget(edtKraj, 6, 5);
    siatka->addWidget(lblUwagaKodu, 7, 1, 1, 5);
    siatka->addWidget(EtykietaPola(QStringLiteral("N&IP"), edtNIP), 8, 0);
    siatka->addWidget(edtNIP, 8, 1);
    // Beside the NIP, columns 2 and 3 keep room for the dialog's button.
    siatka->addWidget(EtykietaPola(QStringLiteral("&Telefon (kontakt)"), edtTelefon), 8, 4);
    siatka->addWidget(edtTelefon, 8, 5);
    siatka->addWidget(lblUwagaNip, 9, 1, 1, 5);
    siatka->addWidget(lblUwagaTelefonu, 10, 1, 1, 5);
    // Only the field columns stretch, in the ratio 1:2:1, so the town in column 3 gains most when
    // the window is widened and the labels stay narrow.
    siatka->setColumnStretch(1, 1);
    siatka->setColumnStretch(3, 2);
    siatka->setColumnStretch(5, 1);
    // umiescPrzyciskNip uses this pointer unchecked, so it may be called only after this point.
    siatka_ = siatka;

    // The outer panel holds only the inner one: switching it off makes a view.
    pnlZewnetrzny = new QWidget;
    pnlZewnetrzny->setObjectName(QStringLiteral("pnlZewnetrzny"));
    auto* zewn = new QVBoxLayout(pnlZewnetrzny);
    zewn->setContentsMargins(0, 0, 0, 0);
    zewn->addWidget(pnlDane);

    // The buttons stay outside pnlZewnetrzny, so switching that panel off for a view leaves Anuluj
    // working.
    const PrzyciskiDialogu przyciski = NowePrzyciskiDialogu();
    bbtnOK = przyciski.ok;
    bbtnAnuluj = przyciski.anuluj;

    // The width asked for is the panel's: the window never gets narrower
    // than its layout needs.
    pnlZewnetrzny->setMinimumWidth(szerokosc);
    // The layout makes the dialog the parent of the panel, and so the owner of all the fields in
    // it. A widget takes only one layout, so okno must come here without one.
    auto* uklad = new QVBoxLayout(okno);
    uklad->addWidget(pnlZewnetrzny);
    uklad->addLayout(przyciski.rzad);
    // A hint that appears pushes the rows below it down, never into them.
    WysokoscWedlugTresci(okno);
    return siatka;
}

// Takes the cells of row 8 that zbudujRame leaves free, columns 2 and 3. The left alignment keeps
// the button at its own width instead of stretching it over both.
void RamaDialoguStrony::umiescPrzyciskNip(QPushButton* przycisk)
{
    siatka_->addWidget(przycisk, 8, 2, 1, 2, Qt::AlignLeft);
}

void RamaDialoguStrony::polaczPrzyciski(QDialog* okno, bool podglad)
{
    QObject::connect(bbtnOK, &QPushButton::clicked, okno, &QDialog::accept);
    QObject::connect(bbtnAnuluj, &QPushButton::clicked, okno, &QDialog::reject);
    if (podglad)
        WlaczPanel(pnlZewnetrzny, false);
    EnterNaPrzyciskach(okno);
    edtNazwa1->setFocus();
}

// uwagaNazwy reads the model through a reference, so the model has to live as long as the dialog's
// fields can still send changes.
void RamaDialoguStrony::polaczUwagi(const std::function<QString()>& uwagaNazwy)
{
    UwagiPol(lblUwagaNazwy, {edtNazwa1}, uwagaNazwy);
    UwagiPol(lblUwagaNazwy2, {edtNazwa2});
    UwagiPol(lblUwagaUlicy, {edtUlica, edtNumerDomu});
    UwagiPol(lblUwagaKodu, {edtKodPocztowy, edtMiejscowosc, edtKraj});
    // The NIP is listed here too because lblUwagaNip is taken by the model's own note.
    UwagiPol(lblUwagaTelefonu, {edtNIP, edtTelefon});
}

// A field added to the grid needs its place in this list as well; 'nastepny' joins the shared
// block to the dialog's own rows.
void RamaDialoguStrony::kolejnoscAdresu(QWidget* nastepny) const
{
    KolejnoscTab({edtNazwa1, edtNazwa2, edtUlica, edtNumerDomu, edtKodPocztowy, edtMiejscowosc, edtKraj, edtNIP,
                  edtTelefon, nastepny});
}
