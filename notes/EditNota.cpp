/*
 * Builds the note position dialog and ties its fields to a ModelEdycjiNoty, which holds the values
 * and decides what is allowed. Edits go from the fields to the model; the model answers with
 * signals that correct a field or make pokazStan() refresh the hints and the OK button. OK passes
 * through accept(), which closes the dialog only when the model's zatwierdz() succeeds.
 * EdytujPozycje() wraps all this in one modal call and hands the values back to the caller.
 */
#include "notes/EditNota.h"

#include "app/Komunikaty.h"
#include "app/Kontrolki.h"
#include "app/WlaczPanel.h"
#include "app/WysokoscOkna.h"
#include "data/Firma.h"
#include "notes/ModelEdycjiNoty.h"
#include "notes/PoleDaty.h"
#include "notes/PoleNumeru.h"
#include "notes/PoleKwoty.h"
#include "notes/PoleTylkoZListy.h"
#include "notes/PozycjaNoty.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include <climits>

TfrmEditNota::TfrmEditNota(ModelEdycjiNoty& model, QWidget* rodzic) : QDialog(rodzic), model_(model)
{
    setObjectName(QStringLiteral("frmEditNota"));
    setWindowTitle(model_.tytul());

    // Has no parent yet: adding it to the dialog's layout below gives it to the dialog, which then
    // deletes it. The OK and Anuluj buttons stay outside it, so switching the panel off for
    // viewing leaves them alone.
    pnlPola_ = new QWidget;
    pnlPola_->setObjectName(QStringLiteral("pnlPola"));
    auto* siatka = new QGridLayout(pnlPola_);

    rxseNumer = new PoleNumeru(pnlPola_);
    rxseNumer->setObjectName(QStringLiteral("rxseNumer"));
    rxseNumer->setValue(model_.numer());
    rxseNumer->setMinimumWidth(110);

    edtKontrahent = new PoleTylkoZListy(pnlPola_);
    edtKontrahent->setObjectName(QStringLiteral("edtKontrahent"));
    edtKontrahent->setText(model_.nazwaOdbiorcy());
    edtKontrahent->setMinimumWidth(340);
    bbtnListaKontrahent = new QPushButton(QStringLiteral("Lista"), pnlPola_);
    bbtnListaKontrahent->setObjectName(QStringLiteral("bbtnListaKontrahent"));
    bbtnListaKontrahent->setAccessibleName(QStringLiteral("Lista"));
    bbtnListaKontrahent->setAccessibleDescription(QStringLiteral("Wybór odbiorcy z listy"));

    dedtData = new PoleDaty(pnlPola_);
    dedtData->setObjectName(QStringLiteral("dedtData"));
    dedtData->setDate(model_.data());

    rxceObciazylismy = NowePoleKwoty(QStringLiteral("rxceObciazylismy"), model_.tekstObciazylismy());
    rxceUznalismy = NowePoleKwoty(QStringLiteral("rxceUznalismy"), model_.tekstUznalismy());

    bbtnListaOpisow = new QPushButton(QStringLiteral("Lista"), pnlPola_);
    bbtnListaOpisow->setObjectName(QStringLiteral("bbtnListaOpisow"));
    bbtnListaOpisow->setAccessibleName(QStringLiteral("Lista"));
    bbtnListaOpisow->setAccessibleDescription(QStringLiteral("Wybór treści noty z listy opisów"));

    memTresc = new QPlainTextEdit(pnlPola_);
    memTresc->setObjectName(QStringLiteral("memTresc"));
    memTresc->setTabChangesFocus(true);
    memTresc->setPlainText(model_.tresc());
    memTresc->setMinimumHeight(90);

    lblUwagaDaty = NowaUwaga(QStringLiteral("lblUwagaDaty"));
    lblUwagaObciazylismy = NowaUwaga(QStringLiteral("lblUwagaObciazylismy"));
    lblUwagaUznalismy = NowaUwaga(QStringLiteral("lblUwagaUznalismy"));
    lblUwagaTresci = NowaUwaga(QStringLiteral("lblUwagaTresci"));

    // The row counter moves on with the last widget of each row. The number takes row 0, the
    // recipient with its button row 1, the date row 2 and its hint row 3, so the first amount
    // starts at row 4. A widget added to a row has to go before the one that carries w++.
    int w = 0;
    siatka->addWidget(EtykietaPola(QStringLiteral("Numer noty"), rxseNumer), w, 0);
    siatka->addWidget(rxseNumer, w++, 1, Qt::AlignLeft);
    siatka->addWidget(EtykietaPola(QStringLiteral("Odbiorca"), edtKontrahent), w, 0);
    siatka->addWidget(edtKontrahent, w, 1);
    siatka->addWidget(bbtnListaKontrahent, w++, 2);
    siatka->addWidget(EtykietaPola(QStringLiteral("Data"), dedtData), w, 0);
    siatka->addWidget(dedtData, w++, 1, Qt::AlignLeft);
    // Each hint right under its field; a hidden one takes no room.
    siatka->addWidget(lblUwagaDaty, w++, 1, 1, 2);
    siatka->addWidget(EtykietaPola(QStringLiteral("Obciążyliśmy"), rxceObciazylismy), w, 0);
    siatka->addWidget(rxceObciazylismy, w++, 1, Qt::AlignLeft);
    siatka->addWidget(lblUwagaObciazylismy, w++, 1, 1, 2);
    siatka->addWidget(EtykietaPola(QStringLiteral("Uznaliśmy"), rxceUznalismy), w, 0);
    siatka->addWidget(rxceUznalismy, w++, 1, Qt::AlignLeft);
    siatka->addWidget(lblUwagaUznalismy, w++, 1, 1, 2);
    siatka->addWidget(EtykietaPola(QStringLiteral("Treść noty"), memTresc), w, 0, Qt::AlignTop);
    siatka->addWidget(memTresc, w, 1);
    siatka->addWidget(bbtnListaOpisow, w++, 2, Qt::AlignTop);
    siatka->addWidget(lblUwagaTresci, w++, 1, 1, 2);
    siatka->setColumnStretch(1, 1);
    // The labels were added after their fields: they must not take part
    // in the tab order, which follows the field order above.
    KolejnoscTab({rxseNumer, edtKontrahent, bbtnListaKontrahent, dedtData, rxceObciazylismy, rxceUznalismy,
                 bbtnListaOpisow, memTresc});

    const PrzyciskiDialogu przyciski = NowePrzyciskiDialogu();
    bbtnOK = przyciski.ok;
    bbtnAnuluj = przyciski.anuluj;

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(pnlPola_);
    uklad->addLayout(przyciski.rzad);

    // Read-only fields stay enabled, so showEvent() can still give them the focus.
    if (model_.numerIDataTylkoDoOdczytu()) {
        rxseNumer->setReadOnly(true);
        dedtData->setReadOnly(true);
    }
    bbtnListaKontrahent->setVisible(model_.listaOdbiorcowWidoczna());
    if (model_.podglad())
        WlaczPanel(pnlPola_, false);

    // The connections come after the fields were filled, so the starting values are not reported
    // to the model as edits.
    connect(rxseNumer, &QSpinBox::valueChanged, this, [this](int v) { model_.ustawNumer(v); });
    connect(dedtData, &PoleDaty::dateChanged, this, [this](const QDate& d) { Bezpiecznie([&] { model_.ustawDate(d); }); });
    // When the number differs, setValue() fires valueChanged and the model gets its own number
    // back once; setting an equal value fires nothing, which ends the loop.
    connect(&model_, &ModelEdycjiNoty::numerZmieniony, this, [this](int n) { rxseNumer->setValue(n); });
    // textEdited fires for the user's typing only, not for setText().
    connect(rxceObciazylismy, &QLineEdit::textEdited, this, [this](const QString& t) { model_.ustawObciazylismy(t); });
    connect(rxceUznalismy, &QLineEdit::textEdited, this, [this](const QString& t) { model_.ustawUznalismy(t); });
    // A refused key leaves the text as it was and so gives no textEdited; this signal is how the
    // model learns of it.
    connect(rxceObciazylismy, &QLineEdit::inputRejected, &model_, &ModelEdycjiNoty::odrzuconoObciazylismy);
    connect(rxceUznalismy, &QLineEdit::inputRejected, &model_, &ModelEdycjiNoty::odrzuconoUznalismy);
    connect(bbtnListaKontrahent, &QPushButton::clicked, this, [this] { Bezpiecznie([this] { model_.listaOdbiorcow(); }); });
    connect(edtKontrahent, &PoleTylkoZListy::klawisz, this, [this] { model_.klawiszWPoluOdbiorcy(); });
    connect(&model_, &ModelEdycjiNoty::odbiorcaZmieniony, edtKontrahent, &QLineEdit::setText);
    connect(bbtnListaOpisow, &QPushButton::clicked, this, [this] { Bezpiecznie([this] { model_.listaOpisow(); }); });
    // Unlike textEdited, textChanged also fires for changes made by code, so both handlers below
    // lead back into ustawTresc().
    connect(memTresc, &QPlainTextEdit::textChanged, this, [this] { model_.ustawTresc(memTresc->toPlainText()); });
    // What does not fit the column is taken out again where it was typed:
    // a key at the limit is refused, the rest of the text stays.
    connect(&model_, &ModelEdycjiNoty::nadmiarTresci, this, [this](int od, int ile) {
        // Selects from od up to od + ile and deletes that: with od 10 and ile 2 the characters at
        // 10 and 11 go. Editing through a cursor keeps the undo history, which setPlainText()
        // would clear.
        QTextCursor c(memTresc->document());
        c.setPosition(od);
        c.setPosition(od + ile, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    });
    connect(&model_, &ModelEdycjiNoty::trescZmieniona, this, [this](const QString& t) {
        // Text that is already there is left alone; setting it again would throw the cursor out of
        // its place while the user types.
        if (memTresc->toPlainText() == t)
            return;
        memTresc->setPlainText(t);
        // setPlainText() leaves the cursor at the start; typing should go on after the inserted
        // text.
        memTresc->moveCursor(QTextCursor::End);
    });
    connect(&model_, &ModelEdycjiNoty::stanZmieniony, this, &TfrmEditNota::pokazStan);
    connect(bbtnOK, &QPushButton::clicked, this, &TfrmEditNota::accept);
    connect(bbtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    EnterNaPrzyciskach(this);
    // Hints under the fields take lines of their own: the dialog grows
    // with them instead of laying them over the fields.
    WysokoscWedlugTresci(this);
    // Shows the starting state, for which no stanZmieniony has reached the dialog.
    pokazStan();
}

void TfrmEditNota::pokazStan()
{
    // In view mode OK stays enabled whatever the model says of the values, since there it has
    // nothing to store.
    bbtnOK->setEnabled(model_.okWlaczony() || model_.podglad());
    PokazUwage(lblUwagaDaty, model_.uwagaDaty());
    PokazUwage(lblUwagaObciazylismy, model_.uwagaObciazylismy());
    PokazUwage(lblUwagaUznalismy, model_.uwagaUznalismy());
    PokazUwage(lblUwagaTresci, model_.uwagaTresci());
}

void TfrmEditNota::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    if (model_.fokusNaObciazylismy() && rxceObciazylismy->isEnabled()) {
        rxceObciazylismy->setFocus();
        return;
    }
    // Tries the widgets in tab order and takes the first that can be used; the Lista button may be
    // hidden and the panel's fields switched off. With no field left, the focus falls to OK, or to
    // Anuluj when OK is disabled.
    for (QWidget* w : std::initializer_list<QWidget*>{rxseNumer, edtKontrahent, bbtnListaKontrahent, dedtData,
                                                       rxceObciazylismy, rxceUznalismy, bbtnListaOpisow, memTresc,
                                                       bbtnOK, bbtnAnuluj}) {
        if (w->isEnabled() && w->isVisible()) {
            w->setFocus();
            return;
        }
    }
}

void TfrmEditNota::accept()
{
    // The save runs here, with the dialog open: a failure shows its message
    // over it and everything typed stays.
    if (model_.zatwierdz())
        QDialog::accept();
}

bool TfrmEditNota::EdytujPozycje(TDataModule1& dm, const Firma& firma, int tryb, bool podglad, PozycjaNoty& pozycja,
                                 const ZapisDialogu<PozycjaNoty>& zapis)
{
    // For viewing, the model gets an empty zapis in place of the caller's. The model is declared
    // before the dialog because the dialog keeps a reference to it and must be destroyed first.
    ModelEdycjiNoty model(dm, firma, tryb, podglad, pozycja, podglad ? ZapisDialogu<PozycjaNoty>{} : zapis);
    TfrmEditNota okno(model);
    const bool potwierdzone = okno.exec() == QDialog::Accepted;
    // The caller's pozycja is assigned only here, so after Anuluj this function has not
    // overwritten it. OK in view mode gives potwierdzone true but still returns false, and callers
    // do not take it for a save.
    if (potwierdzone && !podglad)
        pozycja = model.wynik();
    return potwierdzone && !podglad;
}
