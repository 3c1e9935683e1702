/*
 * Builds the modal window that edits a note filter and keeps it in step with ModelFiltru. Edits go
 * to the model as they are made; the model answers with stanZmieniony, on which pokazStan sets the
 * OK button and the hints again, so the window itself holds no rules about valid input.
 * EdytujFiltr makes a model and a window for one call and copies the model's result to the
 * caller's filter only when the window closes with 1.
 */
#include "notes/Filtr.h"

#include "app/Komunikaty.h"
#include "app/Kontrolki.h"
#include "app/WysokoscOkna.h"
#include "notes/ModelFiltru.h"
#include "notes/PoleDaty.h"
#include "notes/PoleKwoty.h"
#include "notes/PoleTylkoZListy.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The date is set before anything is connected to dateChanged, so the starting value does not
// reach the model as an edit.
PoleDaty* poleDaty(const QString& nazwa, const QDate& data)
{
    auto* d = new PoleDaty;
    d->setObjectName(nazwa);
    d->setDate(data);
    return d;
}

}  // namespace

// The window keeps only a reference to the model, so the model has to outlive it.
TfrmFiltr::TfrmFiltr(ModelFiltru& model, QWidget* rodzic) : QDialog(rodzic), model_(model)
{
    setObjectName(QStringLiteral("frmFiltr"));
    setWindowTitle(QStringLiteral(" Filtrowanie not księgowych"));

    edtKontrahent = new PoleTylkoZListy;
    edtKontrahent->setObjectName(QStringLiteral("edtKontrahent"));
    edtKontrahent->setText(model_.nazwaOdbiorcy());
    edtKontrahent->setMinimumWidth(340);
    bbtnListaKontrahent = new QPushButton(QStringLiteral("Lista"));
    bbtnListaKontrahent->setObjectName(QStringLiteral("bbtnListaKontrahent"));
    bbtnListaKontrahent->setAccessibleName(QStringLiteral("Lista"));
    bbtnListaKontrahent->setAccessibleDescription(QStringLiteral("Wybór odbiorcy z listy"));
    dedtDataOd = poleDaty(QStringLiteral("dedtDataOd"), model_.dataOd());
    dedtDataDo = poleDaty(QStringLiteral("dedtDataDo"), model_.dataDo());

    // One index p ties together the object name, the model's text and the slot in kwoty, which the
    // assignments after the loop read by the model's constants. The names must therefore stand in
    // the order of those constants, and there must be LiczbaPol of them, or a field would carry
    // another one's name.
    QLineEdit* kwoty[ModelFiltru::LiczbaPol];
    const char* const nazwy[] = {"rxceObciazylismyOD", "rxceObciazylismyDO", "rxceUznalismyOD", "rxceUznalismyDO"};
    for (int p = 0; p < ModelFiltru::LiczbaPol; ++p) {
        kwoty[p] = NowePoleKwoty(QString::fromLatin1(nazwy[p]), model_.tekstKwoty(p));
        // textEdited comes only from the user's input, not from setText. The index p is captured
        // by value because the handler runs long after the loop has ended.
        connect(kwoty[p], &QLineEdit::textEdited, this, [this, p](const QString& t) { model_.ustawKwote(p, t); });
        // A key the field refuses leaves the text as it was and brings no textEdited, so the model
        // is told of it separately.
        connect(kwoty[p], &QLineEdit::inputRejected, this, [this, p] { model_.odrzuconoKwote(p); });
    }
    rxceObciazylismyOD = kwoty[ModelFiltru::ObciazylismyOd];
    rxceObciazylismyDO = kwoty[ModelFiltru::ObciazylismyDo];
    rxceUznalismyOD = kwoty[ModelFiltru::UznalismyOd];
    rxceUznalismyDO = kwoty[ModelFiltru::UznalismyDo];

    edtTresc = new QLineEdit;
    edtTresc->setObjectName(QStringLiteral("edtTresc"));
    edtTresc->setMaxLength(ModelFiltru::kMaxTresci);
    edtTresc->setText(model_.tresc());

    lblUwagaDat = NowaUwaga(QStringLiteral("lblUwagaDat"));
    lblUwagaObciazylismy = NowaUwaga(QStringLiteral("lblUwagaObciazylismy"));
    lblUwagaUznalismy = NowaUwaga(QStringLiteral("lblUwagaUznalismy"));
    lblUwagaTresci = NowaUwaga(QStringLiteral("lblUwagaTresci"));

    // w is the row being filled; the last widget of each row moves it on with w++. So the
    // recipient is in row 0, the dates in row 1, their hint in row 2 and the first amounts in row
    // 3. A widget added after the one with w++ would land in the next row.
    auto* siatka = new QGridLayout;
    int w = 0;
    siatka->addWidget(EtykietaPola(QStringLiteral("Odbiorca"), edtKontrahent), w, 0);
    siatka->addWidget(edtKontrahent, w, 1, 1, 3);
    siatka->addWidget(bbtnListaKontrahent, w++, 4);
    siatka->addWidget(EtykietaPola(QStringLiteral("Data OD"), dedtDataOd), w, 0);
    siatka->addWidget(dedtDataOd, w, 1, Qt::AlignLeft);
    siatka->addWidget(EtykietaPola(QStringLiteral("Data DO"), dedtDataDo), w, 2);
    siatka->addWidget(dedtDataDo, w++, 3, Qt::AlignLeft);
    // Each row's hint right under it; a hidden one takes no room.
    siatka->addWidget(lblUwagaDat, w++, 1, 1, 4);
    siatka->addWidget(EtykietaPola(QStringLiteral("Obciążyliśmy OD"), rxceObciazylismyOD), w, 0);
    siatka->addWidget(rxceObciazylismyOD, w, 1);
    siatka->addWidget(EtykietaPola(QStringLiteral("Obciążyliśmy DO"), rxceObciazylismyDO), w, 2);
    siatka->addWidget(rxceObciazylismyDO, w++, 3);
    siatka->addWidget(lblUwagaObciazylismy, w++, 1, 1, 4);
    siatka->addWidget(EtykietaPola(QStringLiteral("Uznaliśmy OD"), rxceUznalismyOD), w, 0);
    siatka->addWidget(rxceUznalismyOD, w, 1);
    siatka->addWidget(EtykietaPola(QStringLiteral("Uznaliśmy DO"), rxceUznalismyDO), w, 2);
    siatka->addWidget(rxceUznalismyDO, w++, 3);
    siatka->addWidget(lblUwagaUznalismy, w++, 1, 1, 4);
    siatka->addWidget(EtykietaPola(QStringLiteral("Treść (lub jej fragment)"), edtTresc), w, 0);
    siatka->addWidget(edtTresc, w++, 1, 1, 4);
    siatka->addWidget(lblUwagaTresci, w++, 1, 1, 4);

    const PrzyciskiDialogu przyciski = NowePrzyciskiDialogu();
    bbtnOK = przyciski.ok;
    bbtnAnuluj = przyciski.anuluj;
    bbtnUsunFiltr = NowyPrzycisk(QStringLiteral("bbtnUsunFiltr"), QStringLiteral("Usuń filtr"));
    // Index 0 puts this button before those already in the row.
    przyciski.rzad->insertWidget(0, bbtnUsunFiltr);

    // This layout belongs to the window, so adding the two inner layouts makes the fields, created
    // without a parent, children of the window, which then deletes them.
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addLayout(przyciski.rzad);
    // The order of the table, now that every field is in the window.
    KolejnoscTab({edtKontrahent, bbtnListaKontrahent, dedtDataOd, dedtDataDo, rxceObciazylismyOD, rxceObciazylismyDO,
                 rxceUznalismyOD, rxceUznalismyDO, edtTresc});

    // The recipient's text is never sent to the model from here: the button and the keys pressed
    // in the field are passed on, and the name to show comes back through odbiorcaZmieniony.
    connect(bbtnListaKontrahent, &QPushButton::clicked, this, [this] { Bezpiecznie([this] { model_.listaOdbiorcow(); }); });
    connect(edtKontrahent, &PoleTylkoZListy::klawisz, this, [this] { model_.klawiszWPoluOdbiorcy(); });
    connect(&model_, &ModelFiltru::odbiorcaZmieniony, edtKontrahent, &QLineEdit::setText);
    connect(dedtDataOd, &PoleDaty::dateChanged, &model_, &ModelFiltru::ustawDataOd);
    connect(dedtDataDo, &PoleDaty::dateChanged, &model_, &ModelFiltru::ustawDataDo);
    // Upper case as it is typed, the cursor where it was.
    connect(edtTresc, &QLineEdit::textEdited, this, [this](const QString& t) {
        // The text is set again only when the conversion changed it. setText moves the cursor to
        // the end, so its place is saved first: typing b between A and C gives AbC with the cursor
        // at 2, and it stays at 2 in ABC. qMin covers a result shorter than the saved place.
        // setText does not raise textEdited, so this handler does not call itself.
        const QString wielkie = ModelFiltru::TrescFiltru(t);
        if (wielkie != t) {
            const int kursor = edtTresc->cursorPosition();
            edtTresc->setText(wielkie);
            edtTresc->setCursorPosition(qMin(kursor, static_cast<int>(wielkie.size())));
        }
        model_.ustawTresc(wielkie);
    });
    connect(&model_, &ModelFiltru::stanZmieniony, this, &TfrmFiltr::pokazStan);
    // 1 and 0 are also QDialog's Accepted and Rejected, so closing the window with Esc counts as
    // cancelling; 2 is a code of this dialog's own.
    connect(bbtnOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(bbtnAnuluj, &QPushButton::clicked, this, [this] { done(0); });
    connect(bbtnUsunFiltr, &QPushButton::clicked, this, [this] { done(2); });
    EnterNaPrzyciskach(this);
    // Hints under the fields take lines of their own: the dialog grows
    // with them instead of laying them over the fields.
    WysokoscWedlugTresci(this);
    // The signal reports later changes only, so the starting state is shown by this call.
    pokazStan();
}

// Takes everything from the model and remembers nothing, so it can be called again at will once
// the labels and the OK button exist. Each amount hint covers a pair of bounds, since one label
// serves both fields of its row.
void TfrmFiltr::pokazStan()
{
    bbtnOK->setEnabled(model_.okWlaczony());
    PokazUwage(lblUwagaDat, model_.uwagaDat());
    PokazUwage(lblUwagaObciazylismy, model_.uwagaKwot(ModelFiltru::ObciazylismyOd, ModelFiltru::ObciazylismyDo));
    PokazUwage(lblUwagaUznalismy, model_.uwagaKwot(ModelFiltru::UznalismyOd, ModelFiltru::UznalismyDo));
    PokazUwage(lblUwagaTresci, model_.uwagaTresci());
}

int TfrmFiltr::EdytujFiltr(TDataModule1& dm, FiltrNot& filtr, int idFirmy)
{
    // The model is declared before the window so that it is destroyed after it.
    ModelFiltru model(dm, filtr, idFirmy);
    TfrmFiltr okno(model);
    const int wynik = okno.exec();
    if (wynik == 1)
        filtr = model.wynik();
    // Callers get no code but 0, 1 or 2. With 2 the filter keeps its old values, and dropping the
    // conditions is left to the caller.
    return wynik == 1 || wynik == 2 ? wynik : 0;
}
