#pragma once

#include <QDate>
#include <QString>

#include <optional>

class ListaNot;
struct FiltrNot;

// The first and the last day a register covers; either may be unknown.
struct DatyZestawienia {
    std::optional<QDate> od, doDnia;
};

// The period of the register for its title: "za okres od 01.03.2024 do
// 31.03.2024", or "za dzień 05.03.2024" when both ends are one day. A
// filtered list covers the filter's dates, what the user asked for, even
// where no position falls on them; a bound left empty (no date, or the
// first day of the day count) gives way to the earliest or the latest
// listed date. An unfiltered list runs from its earliest to its latest
// date. Empty when there is no date to give.
QString OkresZestawienia(const ListaNot& lista, bool filtrowana, const FiltrNot& filtr);

// The days the period above names.
DatyZestawienia ZakresZestawienia(const ListaNot& lista, bool filtrowana, const FiltrNot& filtr);
