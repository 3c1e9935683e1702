#pragma once

#include <QMainWindow>

class TDataModule1;

// The main window: the program's only long-lived window.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(TDataModule1& dm, QWidget* rodzic = nullptr);

signals:
    void zamkniete();

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    TDataModule1& dm_;
};
