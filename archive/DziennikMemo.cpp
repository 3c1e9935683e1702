/*
 * Fits a text widget over its parent window and keeps it there while lines are added. Showing it
 * and adding a line both end in a forced repaint, since the caller holds the thread. The event
 * filter, set in the constructor, refits the widget when the window is resized.
 */
#include "archive/DziennikMemo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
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

DziennikMemo::DziennikMemo(QPlainTextEdit* memo) : memo_(memo)
{
    if (QWidget* okno = memo_->parentWidget())
        okno->installEventFilter(this);
}

void DziennikMemo::dopasuj()
{
    QWidget* okno = memo_->parentWidget();
    if (!okno)
        return;
    int gora = 0;
    // bottom() is the last row inside the menu: a 24-pixel menu at the top ends at 23, so the log
    // starts at 24.
    if (auto* glowne = qobject_cast<QMainWindow*>(okno); glowne && glowne->menuWidget() &&
                                                         glowne->menuWidget()->isVisible())
        gora = glowne->menuWidget()->geometry().bottom() + 1;
    memo_->setGeometry(0, gora, okno->width(), okno->height() - gora);
}

bool DziennikMemo::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (zdarzenie->type() == QEvent::Resize && memo_->isVisible())
        dopasuj();
    return QObject::eventFilter(obiekt, zdarzenie);
}

void DziennikMemo::pokaz()
{
    // Resizes while the log was hidden were skipped, so its size may be stale here.
    dopasuj();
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
