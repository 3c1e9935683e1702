#pragma once

#include "archive/DziennikUslugi.h"

#include <QObject>

class QPlainTextEdit;

// The log view bound to the main window's Memo1, a child of the window
// itself: while a service runs it covers the window's whole client area
// (all below the menu bar: the list, the buttons, the status bar), follows
// the window's size, and repaints with every line.
class DziennikMemo : public QObject, public DziennikUslugi {
public:
    explicit DziennikMemo(QPlainTextEdit* memo);
    void pokaz() override;
    void dopisz(const QString& linia) override;
    void ukryj() override;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void dopasuj();

    QPlainTextEdit* memo_;
};
