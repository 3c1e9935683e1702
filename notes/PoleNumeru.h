#pragma once

#include <QSpinBox>

// The note number: a whole number from 1 up, or an empty field (value 0)
// while there is no number yet, e.g. when none could be proposed.
class PoleNumeru : public QSpinBox {
    Q_OBJECT
public:
    explicit PoleNumeru(QWidget* rodzic = nullptr);

protected:
    QString textFromValue(int wartosc) const override;
};
