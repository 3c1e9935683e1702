#pragma once

#include "app/Formaty.h"
#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "notes/FiltrNot.h"
#include "notes/SqlListyNot.h"

#include <QDate>
#include <QLocale>

// The program's state for a main window on a Polish desktop, its work
// folder given, its list filtered to March 2024 and the last date typed
// 05.03.2024.
inline void UstawStanMarca2024(const QString& folderRoboczy)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormaty();
    Srodowisko s;
    s.folderRoboczy = folderRoboczy;
    UstawSrodowisko(s);
    UstawUstawienia(Ustawienia{});
    SqlListyNot() = BazowySqlListyNot();
    filtrNot() = FiltrNot::domyslny(QDate(2024, 3, 31));
    OstatniaData() = QDate(2024, 3, 5);
}
