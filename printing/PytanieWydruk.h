#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QToolButton;

// The print-mode dialog "Drukowanie": print from preview, direct print,
// save as PDF or cancel; for a note also send by e-mail, and the check box
// "Oryginał i kopia" that goes with every way. The buttons never take the
// focus, so Enter and Esc always reach the dialog: Enter prints from
// preview.
class TfrmPytanieWydruk : public QDialog {
    Q_OBJECT
public:
    // dlaNoty: the note's choices are shown, the check box as oryginalIKopia.
    explicit TfrmPytanieWydruk(const QString& tekst, bool dlaNoty = false, bool oryginalIKopia = false,
                               QWidget* rodzic = nullptr);

    // 0 = direct print, 1 = print from preview, 2 = save as PDF, 3 = send
    // by e-mail.
    int Wynik() const { return Wynik_; }
    bool OryginalIKopia() const;

    QLabel* lblTekst = nullptr;
    QToolButton *sbPrzezEdytor = nullptr, *sbBezposrednio = nullptr, *sbPdf = nullptr, *sbEmail = nullptr,
                *SpeedButton2 = nullptr;
    QCheckBox* cbOryginalIKopia = nullptr;

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    void zakoncz(int wynik);

    bool dlaNoty_ = false;
    int Wynik_ = 0;
};
