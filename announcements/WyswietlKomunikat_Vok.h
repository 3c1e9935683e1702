/*
 * Declares the dialog that displays one announcement file through its own ModelKomunikatu, with
 * the controls held as plain pointers to Qt children.
 */
#pragma once

#include "announcements/ModelKomunikatu.h"

#include <QDialog>

class QTextBrowser;
class QPushButton;

// The announcement window over the pending announcement.
class TfrmWyswietlKomunikat : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWyswietlKomunikat(const QString& plikKomunikatu, QWidget* rodzic = nullptr);

    QTextBrowser* RxRichEdit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

private:
    ModelKomunikatu model_;
};
