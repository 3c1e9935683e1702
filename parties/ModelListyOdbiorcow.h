#pragma once

#include <QAbstractTableModel>

class ModelOknaOdbiorcow;

// The recipients list as the grid shows it: the active box "A", name,
// second name line, street, house number, town and telephone.
class ModelListyOdbiorcow : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Kolumna { sAktywny, NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, TELEFON, LiczbaKolumn };

    explicit ModelListyOdbiorcow(ModelOknaOdbiorcow& model, QObject* rodzic = nullptr);

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;

private:
    ModelOknaOdbiorcow& model_;
};
