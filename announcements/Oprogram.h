#pragma once

#include "announcements/ModelOProgramie.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The About window shown once at start: product, version, the maker's web
// links, and the hidden service-mode switch on its bottom line.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* rodzic = nullptr);

    QLabel *Firma, *ProductName, *Version, *Label3, *lblSerwis;
    QPushButton *OKButton, *btnStrona, *btnKontakt;

    // Esc closes the window as OK does.
    void reject() override { accept(); }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    ModelOProgramie model_;
};
