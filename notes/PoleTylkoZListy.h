#pragma once

#include <QLineEdit>

// A read-only text field filled only through its "Lista" button: a key
// that would type or delete something is reported instead.
class PoleTylkoZListy : public QLineEdit {
    Q_OBJECT
public:
    explicit PoleTylkoZListy(QWidget* rodzic = nullptr);

signals:
    void klawisz();

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
};
