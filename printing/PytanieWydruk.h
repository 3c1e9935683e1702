#pragma once

#include <QDialog>

class QLabel;
class QToolButton;

// The print-mode dialog "Drukowanie": print from preview, direct print,
// save as PDF or cancel. The buttons never take the focus, so Enter and
// Esc always reach the dialog: Enter prints from preview.
class TfrmPytanieWydruk : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPytanieWydruk(const QString& tekst, QWidget* rodzic = nullptr);

    // 0 = direct print, 1 = print from preview, 2 = save as PDF.
    int Wynik() const { return Wynik_; }

    QLabel* lblTekst = nullptr;
    QToolButton *sbPrzezEdytor = nullptr, *sbBezposrednio = nullptr, *sbPdf = nullptr, *SpeedButton2 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    void zakoncz(int wynik);

    int Wynik_ = 0;
};
