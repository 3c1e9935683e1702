/*
 * Checks the translation of named SQL parameters into question marks, with the list of names in
 * order of position. Names come back in capitals, and a repeated name is listed again because each
 * mark needs its own value.
 */
#include "data/FbParametry.h"

#include <gtest/gtest.h>

TEST(FbParametry, NazwyNaPozycje)
{
    struct Przypadek {
        const char* sql;
        const char* wynik;
        QStringList nazwy;
    };
    // Colons in quoted text, quoted identifiers and comments stay as they are. The doubled quote
    // in 'it''s :nie' does not end the text, so the first parameter is :tak.
    const Przypadek przypadki[] = {
        {"select * from NOTA where idfirma=:idfirma", "select * from NOTA where idfirma=?", {"IDFIRMA"}},
        {"data>=:dataod and data<=:datado and x=:DataOd", "data>=? and data<=? and x=?", {"DATAOD", "DATADO", "DATAOD"}},
        {"a=':nie' and b=:tak", "a=':nie' and b=?", {"TAK"}},
        {"a='it''s :nie' and b=:tak", "a='it''s :nie' and b=?", {"TAK"}},
        {"\"KOL:UMNA\"=:p", "\"KOL:UMNA\"=?", {"P"}},
        {"-- komentarz :nie\nx=:tak", "-- komentarz :nie\nx=?", {"TAK"}},
        {"/* :nie */ x=:tak_1", "/* :nie */ x=?", {"TAK_1"}},
        {"x = 1", "x = 1", {}},
        {"x=:a,y=:b", "x=?,y=?", {"A", "B"}},
    };
    for (const auto& p : przypadki) {
        const FbParametry w = FbParametry::przetlumacz(QString::fromUtf8(p.sql));
        EXPECT_EQ(w.sql, QString::fromUtf8(p.wynik)) << p.sql;
        EXPECT_EQ(w.nazwy, p.nazwy) << p.sql;
    }
}
