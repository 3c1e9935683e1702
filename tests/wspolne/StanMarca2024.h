#pragma once

#include "app/Formaty.h"
#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "notes/FiltrNot.h"
#include "notes/SqlListyNot.h"

#include <QDate>
#include <QLocale>

// The notes' state on a Polish desktop: default settings, the list
// filtered up to the given day, the last date typed 05.03.2024.
inline void UstawStanNot(const QDate& filtrDo = QDate(2024, 3, 31))
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormaty();
    UstawUstawienia(Ustawienia{});
    SqlListyNot() = BazowySqlListyNot();
    filtrNot() = FiltrNot::domyslny(filtrDo);
    OstatniaData() = QDate(2024, 3, 5);
}

// The same for a main window, its work folder given, its list filtered to
// March 2024.
inline void UstawStanMarca2024(const QString& folderRoboczy)
{
    Srodowisko s;
    s.folderRoboczy = folderRoboczy;
    UstawSrodowisko(s);
    UstawStanNot();
}
