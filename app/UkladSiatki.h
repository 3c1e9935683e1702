#pragma once

#include <QByteArray>
#include <QString>

// The column layout of a list, kept in Config.ini in a section of its own;
// the settings section and everything else stay as they are.
QByteArray WczytajUkladSiatki(const QString& sekcja);
bool ZapiszUkladSiatki(const QString& sekcja, const QByteArray& uklad);
