/*
 * Shows the rows held by a ModelOknaFirm as a read-only table. Counts and texts are fetched from
 * that model at each request of the view and no rows are kept here, so it must outlive this
 * object.
 */
#include "parties/ModelListyFirm.h"

#include "parties/ModelOknaFirm.h"

ModelListyFirm::ModelListyFirm(ModelOknaFirm& model, QObject* rodzic) : QAbstractTableModel(rodzic), model_(model)
{
    // The reset encloses no work because the rows live elsewhere; it makes attached views drop
    // their old indexes and read everything again.
    connect(&model_, &ModelOknaFirm::listaWczytana, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int ModelListyFirm::rowCount(const QModelIndex& rodzic) const
{
    // A valid parent means a cell, and cells of a flat table have no children.
    return rodzic.isValid() ? 0 : model_.liczba();
}

int ModelListyFirm::columnCount(const QModelIndex& rodzic) const
{
    return rodzic.isValid() ? 0 : LiczbaKolumn;
}

QVariant ModelListyFirm::data(const QModelIndex& indeks, int rola) const
{
    // The row is compared with the present count because wiersz does no range check of its own.
    if (!indeks.isValid() || indeks.row() >= model_.liczba() || rola != Qt::DisplayRole)
        return {};
    const RekordFirmy& r = model_.wiersz(indeks.row()).dane;
    switch (indeks.column()) {
    case NAZWA1: return r.NAZWA1;
    case NAZWA2: return r.NAZWA2;
    case ULICA: return r.ULICA;
    case NUMERDOMU: return r.NUMERDOMU;
    case MIEJSCOWOSC: return r.MIEJSCOWOSC;
    default: return {};
    }
}

QVariant ModelListyFirm::headerData(int sekcja, Qt::Orientation orientacja, int rola) const
{
    if (orientacja != Qt::Horizontal || rola != Qt::DisplayRole)
        return {};
    switch (sekcja) {
    case NAZWA1: return QStringLiteral("Nazwa");
    case NAZWA2: return QStringLiteral("Nazwa (druga linia)");
    case ULICA: return QStringLiteral("Ulica");
    case NUMERDOMU: return QStringLiteral("Nr");
    case MIEJSCOWOSC: return QStringLiteral("Miejscowość");
    default: return {};
    }
}
