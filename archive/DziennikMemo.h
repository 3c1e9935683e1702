#pragma once

#include "archive/DziennikUslugi.h"

class QPlainTextEdit;

// The log view bound to the main window's Memo1: it stands in front of the
// list while a service runs and repaints with every line.
class DziennikMemo : public DziennikUslugi {
public:
    explicit DziennikMemo(QPlainTextEdit* memo) : memo_(memo) {}
    void pokaz() override;
    void dopisz(const QString& linia) override;
    void ukryj() override;

private:
    QPlainTextEdit* memo_;
};
