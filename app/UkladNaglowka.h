#pragma once

#include <QString>

class QHeaderView;

// A grid's column layout kept in Config.ini, in a section of its own: put
// back when the grid is built, saved when its window closes.
void PrzywrocUkladNaglowka(QHeaderView* naglowek, const QString& sekcja);
void ZapiszUkladNaglowka(const QHeaderView* naglowek, const QString& sekcja);
