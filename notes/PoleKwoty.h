#pragma once

#include <QString>

class QLineEdit;

// An amount field of the note and filter dialogs: right-aligned, room for
// the whole range, two decimals at most (the key that would type a third
// is refused, and the field emits inputRejected), and the amount shown
// again in the list's form when the field is left.
QLineEdit* NowePoleKwoty(const QString& nazwa, const QString& tekst);
