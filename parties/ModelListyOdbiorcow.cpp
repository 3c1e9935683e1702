/*
 * Shows the rows held by a ModelOknaOdbiorcow as a read-only table with a check mark in its first
 * column. Nothing is cached: each request reads the model again, and its listaWczytana signal
 * resets the views, so the model must outlive this object.
 */
#include "parties/ModelListyOdbiorcow.h"

#include "parties/ModelOknaOdbiorcow.h"

ModelListyOdbiorcow::ModelListyOdbiorcow(ModelOknaOdbiorcow& model, QObject* rodzic)
    : QAbstractTableModel(rodzic), model_(model)
{
    connect(&model_, &ModelOknaOdbiorcow::listaWczytana, this, [this] {
        // The empty reset pair only tells the views that their indexes and row count no longer
        // hold.
        beginResetModel();
        endResetModel();
    });
}

int ModelListyOdbiorcow::rowCount(const QModelIndex& rodzic) const
{
    return rodzic.isValid() ? 0 : model_.liczba();
}

int ModelListyOdbiorcow::columnCount(const QModelIndex& rodzic) const
{
    return rodzic.isValid() ? 0 : LiczbaKolumn;
}

QVariant ModelListyOdbiorcow::data(const QModelIndex& indeks, int rola) const
{
    // This check has to precede wiersz, which is called with the row number as it stands.
    if (!indeks.isValid() || indeks.row() >= model_.liczba())
        return {};
    const ModelOknaOdbiorcow::Wiersz& w = model_.wiersz(indeks.row());
    // Handled before the general role test, since this column answers to other roles than the text
    // columns do. It gives no display text, so only the check mark is drawn.
    if (indeks.column() == sAktywny) {
        if (rola == Qt::CheckStateRole)
            return w.sAktywny ? Qt::Checked : Qt::Unchecked;
        // A check mark alone says nothing to a screen reader, so the state is also given in words.
        if (rola == Qt::AccessibleTextRole)
            return w.sAktywny ? QStringLiteral("aktywny") : QStringLiteral("nieaktywny");
        return {};
    }
    if (rola != Qt::DisplayRole)
        return {};
    const RekordOdbiorcy& r = w.dane;
    switch (indeks.column()) {
    case NAZWA1: return r.NAZWA1;
    case NAZWA2: return r.NAZWA2;
    case ULICA: return r.ULICA;
    case NUMERDOMU: return r.NUMERDOMU;
    case MIEJSCOWOSC: return r.MIEJSCOWOSC;
    case TELEFON: return r.TELEFON;
    default: return {};
    }
}

QVariant ModelListyOdbiorcow::headerData(int sekcja, Qt::Orientation orientacja, int rola) const
{
    if (orientacja != Qt::Horizontal || rola != Qt::DisplayRole)
        return {};
    switch (sekcja) {
    case sAktywny: return QStringLiteral("A");
    case NAZWA1: return QStringLiteral("Nazwa");
    case NAZWA2: return QStringLiteral("Nazwa (druga linia)");
    case ULICA: return QStringLiteral("Ulica");
    case NUMERDOMU: return QStringLiteral("Nr");
    case MIEJSCOWOSC: return QStringLiteral("Miejscowość");
    case TELEFON: return QStringLiteral("Telefon");
    default: return {};
    }
}
