/*
 * Gives the list windows' grids a common look and turns their keys and double-clicks into signals.
 * PowiazSiatke connects the row changes and the search signals to the window's model and returns
 * the filter, whose enter and podwojneKlikniecie signals the window connects itself. The grid must
 * have its data model before that call, because setModel gives a view a new selection model and
 * the connection would stay with the old one.
 */
#include "parties/SiatkaListy.h"

#include "parties/ModelOknaStron.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>

void UstawSiatkeListy(QTableView* siatka)
{
    siatka->setSelectionBehavior(QAbstractItemView::SelectRows);
    siatka->setSelectionMode(QAbstractItemView::SingleSelection);
    siatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then leaves the grid for the next control instead of walking through the cells.
    siatka->setTabKeyNavigation(false);
    siatka->verticalHeader()->hide();
    siatka->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One text line plus 6 pixels: a line spacing of 16 gives rows of 22. The font is read once,
    // so a later change of font needs this call again.
    siatka->verticalHeader()->setDefaultSectionSize(siatka->fontMetrics().lineSpacing() + 6);
    siatka->horizontalHeader()->setSectionsMovable(true);
    siatka->horizontalHeader()->setStretchLastSection(true);
    siatka->horizontalHeader()->setHighlightSections(false);
    QPalette paleta = siatka->palette();
    paleta.setColor(QPalette::Inactive, QPalette::Highlight, paleta.color(QPalette::Active, QPalette::Highlight));
    paleta.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    paleta.color(QPalette::Active, QPalette::HighlightedText));
    siatka->setPalette(paleta);
}

// Keys arrive at the grid but mouse events at its viewport, hence a filter on both. The grid is
// the parent and deletes the filter.
KlawiszeSiatki::KlawiszeSiatki(QTableView* siatka) : QObject(siatka), siatka_(siatka), widok_(siatka->viewport())
{
    siatka->installEventFilter(this);
    widok_->installEventFilter(this);
}

bool KlawiszeSiatki::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == siatka_ && zdarzenie->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(zdarzenie);
        const int klawisz = k->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            emit enter();
            return true;
        }
        if (klawisz == Qt::Key_Backspace) {
            emit cofnij();
            return true;
        }
        const QString tekst = k->text();
        // Arrows and other keys without a printable character fall through to the grid, as do Ctrl
        // and Alt combinations, so shortcuts go on working. A space counts as printable and goes
        // to the search.
        if (tekst.size() == 1 && tekst[0].isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Other characters are no search key either; the grid's own
            // keyboard search would move the row by its first column.
            emit znak(tekst[0]);
            return true;
        }
    } else if (obiekt == widok_ && zdarzenie->type() == QEvent::MouseButtonDblClick) {
        emit podwojneKlikniecie();
        return true;
    }
    return QObject::eventFilter(obiekt, zdarzenie);
}

KlawiszeSiatki* PowiazSiatke(QTableView* siatka, ModelOknaStron& model)
{
    QObject::connect(siatka->selectionModel(), &QItemSelectionModel::currentRowChanged, &model,
                     [&model](const QModelIndex& biezacy) {
                         // The index is invalid when the grid loses its current row, for example
                         // when the list empties; the model then keeps the row it had.
                         if (biezacy.isValid())
                             model.ustawBiezacy(biezacy.row());
                     });
    auto* klawisze = new KlawiszeSiatki(siatka);
    QObject::connect(klawisze, &KlawiszeSiatki::znak, &model, [&model](QChar z) { model.ZnakWSiatce(z); });
    QObject::connect(klawisze, &KlawiszeSiatki::cofnij, &model, [&model] { model.CofnijWSiatce(); });
    return klawisze;
}

QMenu* MenuKontekstowe(QTableView* siatka, const QList<QAction*>& akcje)
{
    auto* menu = new QMenu(siatka);
    menu->addActions(akcje);
    siatka->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scrolling view the point comes in viewport coordinates, so it is the viewport that
    // maps it to the screen.
    QObject::connect(siatka, &QWidget::customContextMenuRequested, menu,
                     [siatka, menu](const QPoint& p) { menu->popup(siatka->viewport()->mapToGlobal(p)); });
    return menu;
}
