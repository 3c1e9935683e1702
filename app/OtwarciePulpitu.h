#pragma once

#include <QString>

// Hands a file, folder or web address to the desktop through the seam and,
// when it cannot be opened, at once or once the desktop has said so, shows
// which one and why. False when it could not be handed over at all.
bool OtworzNaPulpicie(const QString& sciezkaLubUrl);

// The message: what could not be opened, then the reason.
QString TekstNieotwarcia(const QString& sciezkaLubUrl, const QString& powod);
