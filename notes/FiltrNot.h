#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

// The filter of the note list, one per run and not stored. Amounts are
// scaled by 10000, like the database's NUMERIC(18,4).
struct FiltrNot {
    int IDKontrahent = 0;  // 0: any recipient
    QDate DataOd;
    QDate DataDo;
    int64_t ObciazylismyOd = 0;
    int64_t ObciazylismyDo = 999999999LL * 10000;
    int64_t UznalismyOd = 0;
    int64_t UznalismyDo = 999999999LL * 10000;
    QString Tresc;  // upper case; empty: no text condition

    // The defaults of a new run: the last 61 days up to dzis.
    static FiltrNot domyslny(const QDate& dzis);
};

FiltrNot& filtrNot();
// The date offered for a new note: today at start, then the date of the
// last position added.
QDate& OstatniaData();
