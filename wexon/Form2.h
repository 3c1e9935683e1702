#pragma once

#include "KonfiguracjaStanowiska.h"
#include "SprawdzanieWTle.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;

// The workstation configuration window; all rules live in
// KonfiguracjaStanowiska, this class only binds the widgets to it.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    // plikPoswiadczen: the user's file for the database login, empty when
    // this run keeps none (see KonfiguracjaStanowiska). Without a
    // komunikator the questions go to real message boxes; tests pass their
    // own so nothing modal blocks.
    TForm2(const QString& folderProgramu, const QString& plikPoswiadczen,
           KonfiguracjaStanowiska::Komunikator komunikator = {}, QWidget* parent = nullptr);

    // Sets icon, buttons and default button of a box from the flags.
    static void przygotujKomunikat(QMessageBox& box, const QString& caption, const QString& text,
                                   int flags);
    // Shows the box modally and returns the answer as Komunikat::Id*.
    static int pokazKomunikat(QWidget* parent, const QString& caption, const QString& text,
                              int flags);

private:
    KonfiguracjaStanowiska::Wpis wpis() const;
    void zapiszKlik();
    void bazaLokalnaKlik();
    void sprawdzKlik();
    void sprawdzone(const KonfiguracjaStanowiska::Sprawdzenie& wynik);
    // While a check runs the values stay as they were sent.
    void ustawSprawdzanie(bool trwa);
    void wysrodkuj();

    KonfiguracjaStanowiska konfiguracja_;
    SprawdzanieWTle sprawdzanie_;
    QLabel* lblIP_ = nullptr;
    QLineEdit* edtIP_ = nullptr;
    QLabel* lblSciezka_ = nullptr;
    QLineEdit* edtSciezka_ = nullptr;
    QLabel* lblUzytkownik_ = nullptr;
    QLineEdit* edtUzytkownik_ = nullptr;
    QLabel* lblHaslo_ = nullptr;
    QLineEdit* edtHaslo_ = nullptr;
    QLabel* lblPrawa_ = nullptr;
    QLabel* lblStan_ = nullptr;
    QPushButton* btnSprawdz_ = nullptr;
    QPushButton* btnLokalna_ = nullptr;
    QPushButton* bbtnZapisz_ = nullptr;
    QPushButton* bbtnAnuluj_ = nullptr;
};
