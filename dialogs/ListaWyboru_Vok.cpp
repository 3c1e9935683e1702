/*
 * Shows the lines of a file as a modal picklist and hands back the text chosen. Buttons, menu
 * entries and shortcuts share the same actions; the commands that may change the list or its
 * selection run in the model through wykonaj, after which pokazListe brings the widget in line
 * with the model. The selection travels both ways as a row number, so widget rows and model items
 * must keep the same order and count.
 */
#include "dialogs/ListaWyboru_Vok.h"

#include "app/Komunikaty.h"
#include "app/Kontrolki.h"
#include "dialogs/ModelListyWyboru.h"

#include <QAction>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TfrmListaWyboru::TfrmListaWyboru(const QString& tytul, const QString& plik, int szerokosc, int wysokosc,
                                 QWidget* rodzic)
    : QDialog(rodzic), model_(std::make_unique<ModelListyWyboru>(plik))
{
    setObjectName(QStringLiteral("frmListaWyboru"));
    setWindowTitle(tytul);

    actNowy = NowaAkcja(this, QStringLiteral("actNowy"), QStringLiteral("Dodaj"), QKeySequence(Qt::Key_Insert));
    actPopraw = NowaAkcja(this, QStringLiteral("actPopraw"), QStringLiteral("Popraw"), QKeySequence(Qt::Key_F5));
    actusun = NowaAkcja(this, QStringLiteral("actusun"), QStringLiteral("Kasuj"), QKeySequence(Qt::Key_Delete));
    actPelnaEdycja = NowaAkcja(this, QStringLiteral("actPelnaEdycja"), QStringLiteral("Edycja listy"));
    actWybierz = NowaAkcja(this, QStringLiteral("actWybierz"), QStringLiteral("Wybierz"));
    // Esc is the dialog's own reject.
    actZamknij = NowaAkcja(this, QStringLiteral("actZamknij"), QStringLiteral("Zamknij"));
    connect(actNowy, &QAction::triggered, this, [this] { wykonaj(&ModelListyWyboru::Nowy); });
    connect(actPopraw, &QAction::triggered, this, [this] { wykonaj(&ModelListyWyboru::Popraw); });
    connect(actusun, &QAction::triggered, this, [this] { wykonaj(&ModelListyWyboru::Usun); });
    connect(actPelnaEdycja, &QAction::triggered, this, [this] { wykonaj(&ModelListyWyboru::PelnaEdycja); });
    // This one bypasses wykonaj because it needs the result: with nothing selected the model shows
    // its message, returns false and the dialog stays open.
    connect(actWybierz, &QAction::triggered, this, [this] {
        if (model_->Wybierz())
            accept();
    });
    connect(actZamknij, &QAction::triggered, this, &QDialog::reject);

    // Created without a parent; the dialog's layout adopts it in addWidget below.
    ListBox1 = new QListWidget;
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(tytul);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Each line is measured for the layout: a list of many thousands is laid
    // out in batches while the window already answers.
    ListBox1->setLayoutMode(QListView::Batched);
    ListBox1->setBatchSize(500);
    QFont f = ListBox1->font();
    f.setPointSize(10);
    ListBox1->setFont(f);
    // The selection, not the focus frame, is what the commands act on.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        // Ctrl+click can deselect the only selected row while it stays current. The model then
        // gets -1, and Popraw, Usun and Wybierz answer with a message instead of acting on that
        // row.
        const QList<QListWidgetItem*> zaznaczone = ListBox1->selectedItems();
        model_->zaznacz(zaznaczone.isEmpty() ? -1 : ListBox1->row(zaznaczone.first()));
    });
    connect(ListBox1, &QListWidget::itemDoubleClicked, actWybierz, &QAction::trigger);

    menuKontekstowe_ = new QMenu(this);
    menuKontekstowe_->addActions({actNowy, actPopraw, actusun});
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The list reports the position in viewport coordinates, so it is mapped through the viewport
    // and not through the widget itself.
    connect(ListBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { menuKontekstowe_->popup(ListBox1->viewport()->mapToGlobal(p)); });

    auto* przyciski = new QHBoxLayout;
    // A null action leaves the button unconnected, and the caller connects it itself.
    auto przycisk = [&](const QString& nazwa, const QString& tekst, QAction* a) {
        auto* b = new QPushButton(tekst);
        b->setObjectName(nazwa);
        b->setAccessibleName(tekst);
        if (a)
            connect(b, &QPushButton::clicked, a, &QAction::trigger);
        przyciski->addWidget(b);
        return b;
    };
    przycisk(QStringLiteral("bbtnDodaj"), QStringLiteral("Dodaj"), actNowy);
    przycisk(QStringLiteral("bbtnPopraw"), QStringLiteral("Popraw"), actPopraw);
    przycisk(QStringLiteral("bbtnKasuj"), QStringLiteral("Kasuj"), actusun);
    bbtnSzukaj = przycisk(QStringLiteral("bbtnSzukaj"), QStringLiteral("Szukaj"), nullptr);
    connect(bbtnSzukaj, &QPushButton::clicked, this, [this] { wykonaj(&ModelListyWyboru::Szukaj); });
    przycisk(QStringLiteral("bbtnEdycjaListy"), QStringLiteral("Edycja listy"), actPelnaEdycja);
    przyciski->addStretch(1);
    // Enter on the list chooses, like a double-click.
    przycisk(QStringLiteral("bbtnWybierz"), QStringLiteral("Wybierz"), actWybierz)->setDefault(true);
    przycisk(QStringLiteral("bbtnZamknij"), QStringLiteral("Zamknij"), actZamknij);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(ListBox1, 1);
    uklad->addLayout(przyciski);

    EnterNaPrzyciskach(this);
    // The size asked for, but never less than the buttons need.
    setFixedSize(QSize(szerokosc, wysokosc).expandedTo(minimumSizeHint()));
    // First fill from the model, which starts with nothing selected.
    pokazListe();
    ListBox1->setFocus();
}

// Defined here, where ModelListyWyboru is a complete type; the header only declares it, and
// unique_ptr could not delete it there.
TfrmListaWyboru::~TfrmListaWyboru() = default;

QString TfrmListaWyboru::WybierzZListy(const QString& tytul, const QString& plik, int szerokosc, int wysokosc,
                                       QWidget* rodzic)
{
    // The dialog lives on the stack, so Wybrany is copied out before it is destroyed. It holds the
    // text before the first colon: the line "A1: opis" yields "A1".
    TfrmListaWyboru okno(tytul, plik, szerokosc, wysokosc, rodzic);
    return okno.exec() == QDialog::Accepted ? okno.model().Wybrany : QString();
}

// Runs one model command given as a member pointer. The refresh follows even after a cancelled
// command or a failed write, because the model changes its lines and selection before it saves.
void TfrmListaWyboru::wykonaj(void (ModelListyWyboru::*polecenie)())
{
    // A write that fails keeps the list's change on screen.
    Bezpiecznie([this, polecenie] { (model_.get()->*polecenie)(); });
    pokazListe();
}

void TfrmListaWyboru::pokazListe()
{
    // Without the blocker, clear() and setCurrentRow() would fire itemSelectionChanged, and its
    // handler would overwrite the model's selection before it is read below.
    const QSignalBlocker cisza(ListBox1);
    const QStringList& pozycje = model_->pozycje();
    // Adding or deleting changes the count and refills the list; editing and searching keep it and
    // take the cheaper branch.
    if (ListBox1->count() != pozycje.size()) {
        ListBox1->clear();
        // All rows in one insertion: one by one, each would be announced to
        // the view on its own.
        QStringList widoczne;
        widoczne.reserve(pozycje.size());
        for (const QString& p : pozycje)
            widoczne << ModelListyWyboru::DoWyswietlenia(p);
        ListBox1->addItems(widoczne);
    } else {
        // Only the rows that changed, so a long list is not laid out anew.
        for (int i = 0; i < pozycje.size(); ++i) {
            // Compared in displayed form, since that is what the row holds: an edit beyond the cut
            // at 250 characters leaves the row untouched.
            const QString widoczna = ModelListyWyboru::DoWyswietlenia(pozycje[i]);
            if (ListBox1->item(i)->text() != widoczna)
                ListBox1->item(i)->setText(widoczna);
        }
    }
    if (model_->zaznaczona() >= 0) {
        // ClearAndSelect selects the row even when it is already current but not selected.
        ListBox1->setCurrentRow(model_->zaznaczona(), QItemSelectionModel::ClearAndSelect);
        ListBox1->scrollToItem(ListBox1->currentItem());
    } else {
        ListBox1->clearSelection();
    }
}
