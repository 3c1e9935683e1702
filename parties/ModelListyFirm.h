#pragma once

#include <QAbstractTableModel>

class ModelOknaFirm;

// The companies list as the grid shows it: name, second name line, street,
// house number and town.
class ModelListyFirm : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Kolumna { NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, LiczbaKolumn };

    explicit ModelListyFirm(ModelOknaFirm& model, QObject* rodzic = nullptr);

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;

private:
    ModelOknaFirm& model_;
};
