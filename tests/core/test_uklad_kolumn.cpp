#include "app/UkladKolumn.h"

#include <gtest/gtest.h>

TEST(UkladKolumn, PoprawnyTekstWracaTakiSam)
{
    const auto u = UkladKolumn::zTekstu("2:220,0:90,1:0:u", 3);
    ASSERT_TRUE(u.has_value());
    const QList<UkladKolumn::Kolumna> oczekiwane = {{2, 220, false}, {0, 90, false}, {1, 0, true}};
    EXPECT_EQ(u->kolumny, oczekiwane);
    EXPECT_EQ(u->tekst(), "2:220,0:90,1:0:u");
}

TEST(UkladKolumn, TekstNiePasujacyDoSiatkiOdrzucony)
{
    const char* zle[] = {
        "",                                   // nothing saved
        "0:90,1:110",                         // truncated: a column short
        "0:90,1:110,2:220,3:5",               // a column too many
        "0:90,1:110,2:",                      // cut in the middle
        "0:90,0:110,1:220",                   // a column twice
        "0:90,1:110,3:220",                   // no such column
        "0:90,1:110,-1:220",                  // negative index
        "0:90,1:-110,2:220",                  // negative width
        "0:90,1:99999999999,2:220",           // huge width
        "0:90,1:10001,2:220",                 // past the largest width
        "0:90,1:1e3,2:220",                   // not decimal digits
        "0:90,1: 110,2:220",                  // spaces inside
        "0:90,1:110:x,2:220",                 // unknown flag
        "0:90:u,1:110:u,2:220:u",             // every column hidden
        "0:90,1:110,2:220,",                  // empty last field
        "AAAA/wAAAAAAAAABAAAAAAAAAAAA==",     // an old binary state in Base64
        "\xff\xfe\x01\x02,\x03",              // random bytes
    };
    for (const char* t : zle)
        EXPECT_FALSE(UkladKolumn::zTekstu(QString::fromLatin1(t), 3).has_value()) << t;
    EXPECT_FALSE(UkladKolumn::zTekstu(QString(5000, u'0'), 3).has_value()) << "overlong";
    EXPECT_FALSE(UkladKolumn::zTekstu("0:90", 0).has_value()) << "a grid without columns";
}
