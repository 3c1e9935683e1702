#include "archive/DziennikMemo.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {
// The service runs on this thread: the window repaints between its lines,
// but takes no clicks or keys meanwhile.
void odswiez(QPlainTextEdit* memo)
{
    memo->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
}  // namespace

void DziennikMemo::pokaz()
{
    memo_->show();
    memo_->raise();
    odswiez(memo_);
}

void DziennikMemo::dopisz(const QString& linia)
{
    memo_->appendPlainText(linia);
    memo_->verticalScrollBar()->setValue(memo_->verticalScrollBar()->maximum());
    odswiez(memo_);
}

void DziennikMemo::ukryj()
{
    memo_->hide();
}
