/*
 * Checks how amounts pass between text and int64_t, counted in ten-thousandths, so "0,01" is 100
 * and "1" is 10000. The first test runs CzytajKwote over a table of accepted and refused texts,
 * then probes ZaDuzoMiejscPoPrzecinku, the check used during typing. The second goes the other way
 * with KwotaPola and KwotaSql and reads the shown text back. It switches the default locale of the
 * whole process and calls UstawFormaty after each switch, so its steps depend on their order.
 */
#include "DrukQt.h"

#include "app/Formaty.h"
#include "notes/TekstKwoty.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

struct Przypadek {
    const char* tekst;
    bool czyta;
    // In ten-thousandths. It is compared only when czyta is true, so the 0 in a refused row checks
    // nothing.
    int64_t wynik;
};

}  // namespace

TEST(Kwoty, CzytaToCoWpisujePolskiUzytkownik)
{
    const Przypadek przypadki[] = {
        {"", true, 0},
        {"0", true, 0},
        {"0,1", true, 1000},
        {"0.2", true, 2000},
        {"999 999 999,99", true, 9999999999900LL},
        {"1\u00A0234\u00A0567,89", true, 12345678900LL},
        {"1\u202F234,5", true, 12345000},
        {"  -12,5 ", true, -125000},
        {"+7", true, 70000},
        {"1.234,56", true, 12345600},
        {"1,234.56", true, 12345600},
        {",5", true, 5000},
        {"3,", true, 30000},
        {"0,01", true, 100},
        {"-0,99", true, -9900},
        {"0,005", false, 0},  // grosze are the smallest unit typed
        {"0,1234", false, 0},
        // A point before exactly three digits in whole groups parts the
        // thousands; before one or two digits it is the decimal point.
        {"1.234", true, 12340000},
        {"12.345.678", true, 123456780000LL},
        {"2.5", true, 25000},
        {"2.50", true, 25000},
        {"0.500", false, 0},
        {"1234.567", false, 0},
        {"2.5000", false, 0},
        {"12.345.67", false, 0},
        {"2.50,00", false, 0},
        {"1,23.45", false, 0},
        // As sheets and bank statements give it.
        {"1 234,56 zł\n", true, 12345600},
        {"1.234,56 PLN\r\n", true, 12345600},
        {"PLN -1 234,56", true, -12345600},
        {"(1 234,56)", true, -12345600},
        {"(1 234,56 zł)", true, -12345600},
        {"(1 234,56) zł", true, -12345600},
        {"1 234,56-", true, -12345600},
        {"\t12\t", true, 120000},
        {"12\t34", false, 0},
        {"12\n34", false, 0},
        {"-(5)", false, 0},
        {"(-5)", false, 0},
        {"1 234,56 EUR", false, 0},
        {"zł", false, 0},
        {"()", false, 0},
        {"1 234,567", false, 0},
        {"99999999999999,99", true, 999999999999999900LL},
        {"-99 999 999 999 999,99", true, -999999999999999900LL},
        {"100000000000000", false, 0},
        {"99999999999999999999999999", false, 0},
        {"1,2,3", false, 0},
        {"12a", false, 0},
        {"-", false, 0},
        {",", false, 0},
        {"1e5", false, 0},
    };
    for (const Przypadek& p : przypadki) {
        // No row expects -42, so a reader that reports success without writing v fails the row.
        int64_t v = -42;
        QString blad;
        EXPECT_EQ(CzytajKwote(QString::fromUtf8(p.tekst), v, &blad), p.czyta) << p.tekst;
        if (p.czyta) {
            EXPECT_EQ(v, p.wynik) << p.tekst;
            EXPECT_TRUE(blad.isEmpty()) << p.tekst;
        } else {
            EXPECT_FALSE(blad.isEmpty()) << p.tekst;
        }
    }
    // The largest amount read is 99 999 999 999 999,99; one hundred million million is refused
    // with a text about size, a third decimal with a text about decimals.
    int64_t v = 0;
    QString blad;
    CzytajKwote("100000000000000", v, &blad);
    EXPECT_TRUE(blad.startsWith("Kwota jest za duża")) << blad.toStdString();
    CzytajKwote("0,005", v, &blad);
    EXPECT_EQ(blad, UwagaMiejscPoPrzecinku());

    // What the field refuses while it is typed: a third decimal only.
    for (const char* t : {"0,005", "0.005", "1 234,567", "1.234,567", "-0,001", "12,3456", "2.5000", "(0,505)"})
        EXPECT_TRUE(ZaDuzoMiejscPoPrzecinku(QString::fromUtf8(t))) << t;
    // Text that is merely unfinished or unreadable must pass here: "2.500" has whole thousands,
    // "12.345.6" may still grow into a full group, and "12a" is left for CzytajKwote to refuse.
    for (const char* t : {"", "0,05", "1.234,56", "1,234.56", "12a", "1234567", ",", "-", "2.500", "12.345.6"})
        EXPECT_FALSE(ZaDuzoMiejscPoPrzecinku(QString::fromUtf8(t))) << t;
}

TEST(Kwoty, PoleIZapytanie)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormaty();
    EXPECT_EQ(KwotaPola(9999999999900LL), "999\u00A0999\u00A0999,99");
    // Stored with more decimals by another program: shown in grosze.
    EXPECT_EQ(KwotaPola(1234), "0,12");
    // Half a grosz rounds up: 50 of the 100 units in a grosz gives 0,01, while 1234 is 12.34
    // grosze and gives 0,12.
    EXPECT_EQ(KwotaPola(50), "0,01");
    EXPECT_EQ(KwotaPola(-12345678), "-1\u00A0234,57");
    EXPECT_EQ(KwotaPola(0), "0,00");
    // What the field shows reads back as the amount in grosze.
    for (int64_t v : {0LL, 1LL, -1LL, 50LL, 3000LL, 1234LL, 9999999999900LL, 999999999999999900LL,
                      -999999999999999900LL}) {
        // The expected values are multiples of 100, so a leftover 7 would show that nothing was
        // written.
        int64_t z = 7;
        ASSERT_TRUE(CzytajKwote(KwotaPola(v), z)) << v;
        EXPECT_EQ(z, ZaokraglijDoGroszy(v));
    }
    QLocale::setDefault(QLocale::c());
    UstawFormaty();
    EXPECT_EQ(KwotaPola(125000), "12.50");
    // The default locale outlives the test, so it is put back for the tests that run later.
    QLocale::setDefault(QLocale::system());
    UstawFormaty();

    // Unlike KwotaPola, KwotaSql keeps all four decimals, drops trailing zeros and does not group
    // digits. The last row has 18 digits, more than a double holds exactly.
    const QPair<int64_t, QString> sql[] = {{0, "0"},
                                           {125000, "12.5"},
                                           {9999999990000LL, "999999999"},
                                           {-1, "-0.0001"},
                                           {10000, "1"},
                                           {-5000, "-0.5"},
                                           {1230, "0.123"},
                                           {999999999999999999LL, "99999999999999.9999"}};
    for (const auto& [v, t] : sql)
        EXPECT_EQ(KwotaSql(v), t) << v;
}
