#include "notes/PoleTylkoZListy.h"

#include <QKeyEvent>

PoleTylkoZListy::PoleTylkoZListy(QWidget* rodzic) : QLineEdit(rodzic)
{
    setReadOnly(true);
}

void PoleTylkoZListy::keyPressEvent(QKeyEvent* zdarzenie)
{
    // Navigation, Tab, Enter and Esc keep their usual work in the dialog.
    const bool pisze = (!zdarzenie->text().isEmpty() && zdarzenie->text().at(0).isPrint())
                       || zdarzenie->key() == Qt::Key_Backspace || zdarzenie->key() == Qt::Key_Delete;
    if (pisze && !(zdarzenie->modifiers() & Qt::ControlModifier)) {
        emit klawisz();
        return;
    }
    QLineEdit::keyPressEvent(zdarzenie);
}
