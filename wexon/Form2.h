#pragma once

#include "KonfiguracjaStanowiska.h"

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
    // Without a komunikator the questions go to real message boxes;
    // tests pass their own so nothing modal blocks.
    explicit TForm2(const QString& folderProgramu,
                    KonfiguracjaStanowiska::Komunikator komunikator = {},
                    QWidget* parent = nullptr);

    // Sets icon, buttons and default button of a box from the flags.
    static void przygotujKomunikat(QMessageBox& box, const QString& caption, const QString& text,
                                   int flags);
    // Shows the box modally and returns the answer as Komunikat::Id*.
    static int pokazKomunikat(QWidget* parent, const QString& caption, const QString& text,
                              int flags);

private:
    void zapiszKlik();
    void wysrodkuj();

    KonfiguracjaStanowiska konfiguracja_;
    QLabel* lblIP_ = nullptr;
    QLineEdit* edtIP_ = nullptr;
    QLabel* lblSciezka_ = nullptr;
    QLineEdit* edtSciezka_ = nullptr;
    QPushButton* bbtnZapisz_ = nullptr;
    QPushButton* bbtnAnuluj_ = nullptr;
};
