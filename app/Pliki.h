#pragma once

#include <QString>

// Copies zrodlo onto cel, replacing it; false on any failure, no message.
bool KopiujPlik(const QString& zrodlo, const QString& cel);
// Creates the folder with all missing parents; failures are not reported.
void UtworzFolder(const QString& sciezka);
