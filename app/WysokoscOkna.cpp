/*
 * An event filter, deleted with the window as its child, recomputes the minimum height on each
 * layout request or resize and enlarges a window that is lower.
 */
#include "app/WysokoscOkna.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace {

class WysokoscOkna : public QObject {
public:
    explicit WysokoscOkna(QWidget* okno) : QObject(okno), okno_(okno) { okno->installEventFilter(this); }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (obiekt == okno_ && (zdarzenie->type() == QEvent::LayoutRequest || zdarzenie->type() == QEvent::Resize)
            && !dopasowuje_) {
            // The resize in dopasuj can deliver another Resize event here before it returns; the
            // flag stops that recursion.
            dopasowuje_ = true;
            dopasuj();
            dopasowuje_ = false;
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    void dopasuj()
    {
        QLayout* uklad = okno_->layout();
        if (!uklad || !uklad->hasHeightForWidth())
            return;
        uklad->activate();
        const int potrzebna = qMax(uklad->totalMinimumSize().height(), uklad->totalHeightForWidth(okno_->width()));
        if (okno_->minimumHeight() != potrzebna)
            okno_->setMinimumHeight(potrzebna);
        // Height is only added here: when a hint disappears, the minimum drops but the window
        // keeps its size.
        if (okno_->height() < potrzebna)
            okno_->resize(okno_->width(), potrzebna);
    }

    QWidget* okno_;
    bool dopasowuje_ = false;
};

}  // namespace

void WysokoscWedlugTresci(QWidget* okno)
{
    new WysokoscOkna(okno);
}
