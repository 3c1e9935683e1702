/*
 * Holds the run's shared filter and offered date, each set from the current day on first use and
 * changed through the returned reference.
 */
#include "notes/FiltrNot.h"

FiltrNot FiltrNot::domyslny(const QDate& dzis)
{
    FiltrNot f;
    f.DataOd = dzis.addDays(-61);
    f.DataDo = dzis;
    return f;
}

FiltrNot& filtrNot()
{
    static FiltrNot filtr = FiltrNot::domyslny(QDate::currentDate());
    return filtr;
}

QDate& OstatniaData()
{
    static QDate data = QDate::currentDate();
    return data;
}
