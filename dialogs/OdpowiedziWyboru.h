#pragma once

#include <QString>
#include <QStringList>

// The captions of the choice dialog's buttons, cut from answers separated
// by "#": one more answer than "#" signs, at most twelve buttons; the
// twelfth takes the whole rest of the text, separators included.
QStringList OdpowiedziWyboru(const QString& odpowiedzi);

constexpr int kPrzyciskowWyboru = 12;
