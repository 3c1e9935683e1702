/*
 * Overwrites the statement, filter and date in use, so earlier changes to them are dropped.
 */
#include "notes/StanPoczatkowyNot.h"

#include "notes/FiltrNot.h"
#include "notes/SqlListyNot.h"

#include <QDate>

void UstawStanPoczatkowyNot()
{
    SqlListyNot() = BazowySqlListyNot();
    filtrNot() = FiltrNot::domyslny(QDate::currentDate());
    OstatniaData() = QDate::currentDate();
}
