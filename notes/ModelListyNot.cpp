/*
 * Presents the main window model's note list to a Qt table view without copying it: each cell is
 * worked out from the current list when the view asks. It therefore relies on that model's signals
 * to learn of changes. A loaded list resets the whole table, while a change of state refreshes
 * only the number column.
 */
#include "notes/ModelListyNot.h"

#include "app/Formaty.h"
#include "notes/ModelOknaGlownego.h"

#include <QColor>

ModelListyNot::ModelListyNot(ModelOknaGlownego& model, QObject* rodzic) : QAbstractTableModel(rodzic), model_(model)
{
    connect(&model_, &ModelOknaGlownego::listaWczytana, this, [this] {
        // A reload may change the number and order of rows, so views must drop the indexes they
        // hold, and the selection with them.
        beginResetModel();
        endResetModel();
    });
    // A new template re-labels every number.
    connect(&model_, &ModelOknaGlownego::stanZmieniony, this, [this] {
        // With no rows the last index would be row -1, which is invalid.
        if (rowCount() > 0)
            emit dataChanged(index(0, sNumer), index(rowCount() - 1, sNumer));
    });
}

int ModelListyNot::rowCount(const QModelIndex& rodzic) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return rodzic.isValid() ? 0 : model_.lista().liczba();
}

int ModelListyNot::columnCount(const QModelIndex& rodzic) const
{
    return rodzic.isValid() ? 0 : LiczbaKolumn;
}

QColor ModelListyNot::kolorTla(int numer)
{
    // The remainder of a negative number is negative in C++, so 4 is added and the remainder taken
    // again: -3 gives -3, then 1. A NUMER of 7 gives 3, the default grey. Rows with the same NUMER
    // share a colour, and neighbouring numbers differ.
    switch (((numer % 4) + 4) % 4) {
    case 0: return QColor(203, 250, 209);
    case 1: return QColor(208, 219, 249);
    case 2: return QColor(248, 254, 169);
    default: return QColor(209, 209, 209);
    }
}

QVariant ModelListyNot::data(const QModelIndex& indeks, int rola) const
{
    // An index may outlive the list it was made for, so its row is checked against the current
    // count before the unchecked access to the rows.
    if (!indeks.isValid() || indeks.row() >= rowCount())
        return {};
    const ListaNot& l = model_.lista();
    const int r = indeks.row();
    switch (rola) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        switch (indeks.column()) {
        case sData: return DataNaTekst(l.sData(r));
        // Goes through the model rather than the list, because the number needs the selected
        // company's template.
        case sNumer: return model_.sNumer(r);
        case NAZWA1: return l.NAZWA1(r);
        case sObciazylismy: return l.sObciazylismy(r);
        case sUznalismy: return l.sUznalismy(r);
        case TRESC: return l.TRESC(r);
        default: return {};
        }
    case Qt::BackgroundRole:
        return kolorTla(l.wiersz(r).NUMER);
    case Qt::TextAlignmentRole:
        switch (indeks.column()) {
        case sData: return int(Qt::AlignHCenter | Qt::AlignTop);
        case sObciazylismy:
        case sUznalismy: return int(Qt::AlignRight | Qt::AlignTop);
        default: return int(Qt::AlignLeft | Qt::AlignTop);
        }
    default:
        return {};
    }
}

QVariant ModelListyNot::headerData(int sekcja, Qt::Orientation orientacja, int rola) const
{
    // Rows get no titles of their own.
    if (orientacja != Qt::Horizontal)
        return {};
    if (rola == Qt::DisplayRole) {
        switch (sekcja) {
        case sData: return QStringLiteral("Data");
        case sNumer: return QStringLiteral("Numer");
        case NAZWA1: return QStringLiteral("Odbiorca noty");
        case sObciazylismy: return QStringLiteral("Obciążyliśmy");
        case sUznalismy: return QStringLiteral("Uznaliśmy");
        case TRESC: return QStringLiteral("Treść noty");
        default: return {};
        }
    }
    if (rola == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}
