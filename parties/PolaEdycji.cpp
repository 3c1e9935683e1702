/*
 * Builds the text fields and notes of the edit dialogs without a parent, so the caller has to
 * place them in a layout or own them.
 */
#include "parties/PolaEdycji.h"

#include <QLabel>
#include <QLineEdit>

QLineEdit* PoleTekstowe(const QString& nazwa, const QString& etykieta, int dlugosc, const QString& tekst)
{
    auto* pole = new QLineEdit;
    pole->setObjectName(nazwa);
    pole->setAccessibleName(etykieta);
    // A longer value stored before stays whole: the limit is for typing.
    pole->setMaxLength(qMax<int>(dlugosc, static_cast<int>(tekst.size())));
    // Must follow the length limit, which would otherwise cut against the wrong size.
    pole->setText(tekst);
    // Shows the beginning of a value longer than the field.
    pole->setCursorPosition(0);
    return pole;
}

QLabel* UwagaPola(const QString& nazwa)
{
    auto* l = new QLabel;
    l->setObjectName(nazwa);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: #b00000;"));
    l->setAccessibleName(QStringLiteral("Uwaga do pola NIP"));
    return l;
}
