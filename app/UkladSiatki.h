#pragma once

#include <QString>

// The column layout of a list, kept in Config.ini in a section of its own
// as the text of UkladKolumn; the settings section and everything else stay
// as they are. An unreadable file reads as no layout.
QString WczytajUkladSiatki(const QString& sekcja);
bool ZapiszUkladSiatki(const QString& sekcja, const QString& uklad);
