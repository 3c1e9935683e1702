#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

// The choice dialog: a description over up to twelve answer buttons.
class TfrmIfy : public QDialog {
    Q_OBJECT
public:
    explicit TfrmIfy(QWidget* rodzic = nullptr);

    // The number of the button pressed (1 to 12), 0 when closed otherwise.
    static int PytanieWyboru(const QString& opis, const QString& tytul, const QString& odpowiedzi, int rozmiarCzcionki,
                             QWidget* rodzic = nullptr);

    // Sets the description, the title and the buttons of the answers.
    void ustaw(const QString& opis, const QString& tytul, const QString& odpowiedzi, int rozmiarCzcionki);

    int Wynik = 0;
    QLabel* Label1;
    QWidget* pnl[12];
    QPushButton* Button[12];
};
