#pragma once

#include <QDialog>

// The About window shown once at start.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* rodzic = nullptr);
};
