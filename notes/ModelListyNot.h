#pragma once

#include <QAbstractTableModel>

class ModelOknaGlownego;

// The note list as the grid shows it: the six columns, their titles and
// alignment, and the background by NUMER mod 4.
class ModelListyNot : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Kolumna { sData, sNumer, NAZWA1, sObciazylismy, sUznalismy, TRESC, LiczbaKolumn };

    explicit ModelListyNot(ModelOknaGlownego& model, QObject* rodzic = nullptr);

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;

    static QColor kolorTla(int numer);

private:
    ModelOknaGlownego& model_;
};
