/*
 * Checks the Polish words for an amount of money and the balance worked out from a note's two
 * amount columns. Both are tested from tables of amounts and expected texts, up to the ends of the
 * 64-bit range. One test also sets the words against the digits KwotaNaTekst gives for the same
 * amount, so the two forms cannot disagree on grosze or sign. The tests that compare formatted
 * digits run in a fixture that switches the process to the Polish locale and back.
 */
#include "DrukQt.h"

#include "app/Formaty.h"
#include "notes/KwotaSlownie.h"
#include "notes/Saldo.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>

#include <limits>

namespace {

// Amounts are whole numbers of 1/10000 zł, so one grosz is 100 and 1234 * kZl + 5600 is 1234,56
// zł.
constexpr int64_t kZl = 10000;
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

struct Slownie {
    int64_t kwota;
    // UTF-8 bytes: decode with QString::fromUtf8 before comparing, or the Polish letters may not
    // match.
    const char* slowa;
};

// The default locale is shared by the whole process, so a test whose expected text has a decimal
// comma or grouped thousands belongs in this fixture.
class KwotyPoPolsku : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UstawFormaty();
    }
    // Puts back the system locale and sets the formats again, so that later tests in the same run
    // do not inherit the Polish ones.
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        UstawFormaty();
    }
};

}  // namespace

TEST(KwotaSlownie, FormyLiczebnikowIZlotych)
{
    // Only 1 alone takes "złoty". A number ending in 2 to 4 takes "złote" (22, 104) unless it ends
    // in 12 to 14 (112), and the rest take "złotych", 21 and 101000 included. A single thousand,
    // million or higher group drops its "jeden": 1001000 is "milion tysiąc".
    const Slownie przypadki[] = {
        {0, "zero złotych 00/100"},
        {1 * kZl, "jeden złoty 00/100"},
        {2 * kZl, "dwa złote 00/100"},
        {4 * kZl, "cztery złote 00/100"},
        {5 * kZl, "pięć złotych 00/100"},
        {10 * kZl, "dziesięć złotych 00/100"},
        {11 * kZl, "jedenaście złotych 00/100"},
        {12 * kZl, "dwanaście złotych 00/100"},
        {13 * kZl, "trzynaście złotych 00/100"},
        {14 * kZl, "czternaście złotych 00/100"},
        {15 * kZl, "piętnaście złotych 00/100"},
        {16 * kZl, "szesnaście złotych 00/100"},
        {17 * kZl, "siedemnaście złotych 00/100"},
        {18 * kZl, "osiemnaście złotych 00/100"},
        {19 * kZl, "dziewiętnaście złotych 00/100"},
        {21 * kZl, "dwadzieścia jeden złotych 00/100"},
        {22 * kZl, "dwadzieścia dwa złote 00/100"},
        {25 * kZl, "dwadzieścia pięć złotych 00/100"},
        {100 * kZl, "sto złotych 00/100"},
        {104 * kZl, "sto cztery złote 00/100"},
        {112 * kZl, "sto dwanaście złotych 00/100"},
        {1000 * kZl, "tysiąc złotych 00/100"},
        {1001 * kZl, "tysiąc jeden złotych 00/100"},
        {1234 * kZl + 5600, "tysiąc dwieście trzydzieści cztery złote 56/100"},
        {2000 * kZl, "dwa tysiące złotych 00/100"},
        {5000 * kZl, "pięć tysięcy złotych 00/100"},
        {12000 * kZl, "dwanaście tysięcy złotych 00/100"},
        {22000 * kZl, "dwadzieścia dwa tysiące złotych 00/100"},
        {101000 * kZl, "sto jeden tysięcy złotych 00/100"},
        {114000 * kZl, "sto czternaście tysięcy złotych 00/100"},
        {1000000 * kZl, "milion złotych 00/100"},
        {1001000 * kZl, "milion tysiąc złotych 00/100"},
        {1000002 * kZl, "milion dwa złote 00/100"},
        {2000000 * kZl, "dwa miliony złotych 00/100"},
        {5000000 * kZl, "pięć milionów złotych 00/100"},
        {1000000000LL * kZl, "miliard złotych 00/100"},
        {3000000000LL * kZl, "trzy miliardy złotych 00/100"},
        {1000000000000LL * kZl, "bilion złotych 00/100"},
        {999999999LL * kZl + 9900,
         "dziewięćset dziewięćdziesiąt dziewięć milionów dziewięćset dziewięćdziesiąt dziewięć tysięcy dziewięćset "
         "dziewięćdziesiąt dziewięć złotych 99/100"},
        // The column's largest value, 922 337 203 685 477,5807: shown as ...,58.
        {kMax,
         "dziewięćset dwadzieścia dwa biliony trzysta trzydzieści siedem miliardów dwieście trzy miliony sześćset "
         "osiemdziesiąt pięć tysięcy czterysta siedemdziesiąt siedem złotych 58/100"},
        {kMin,
         "minus dziewięćset dwadzieścia dwa biliony trzysta trzydzieści siedem miliardów dwieście trzy miliony "
         "sześćset osiemdziesiąt pięć tysięcy czterysta siedemdziesiąt siedem złotych 58/100"},
        // Grosze: rounded half away from zero to two decimals, as shown.
        {100, "zero złotych 01/100"},
        {9900, "zero złotych 99/100"},
        {49, "zero złotych 00/100"},
        {50, "zero złotych 01/100"},
        {9949, "zero złotych 99/100"},
        {9950, "jeden złoty 00/100"},
        {-1 * kZl, "minus jeden złoty 00/100"},
        {-22 * kZl - 100, "minus dwadzieścia dwa złote 01/100"},
        {-49, "zero złotych 00/100"},  // shown as 0,00: no minus
        {-50, "minus zero złotych 01/100"},
    };
    for (const Slownie& p : przypadki)
        EXPECT_EQ(KwotaSlownie(p.kwota), QString::fromUtf8(p.slowa)) << p.kwota;
}

TEST_F(KwotyPoPolsku, SlowaZgadzajaSieZKwotaNaWydruku)
{
    // The grosze and the sign of the words are those of the amount as the
    // list and the printouts show it.
    const QRegularExpression grosze(QStringLiteral("(\\d\\d)/100$"));
    // The values sit at rounding edges: 9949 stays at 99 grosze, while 9950 carries into the next
    // złoty and must give 00 in both forms. kMin is here because its magnitude does not fit in
    // int64_t, so plain negation would overflow.
    for (int64_t v : {int64_t(0), int64_t(49), int64_t(50), int64_t(-50), int64_t(9949), int64_t(9950),
                      int64_t(-9950), int64_t(12345678901LL), int64_t(-7777777), kMax, kMin, kMin + 1})
    {
        const QString slowa = KwotaSlownie(v);
        const QString cyfry = KwotaNaTekst(v);
        // If the words lack the "/100" ending, the capture is empty and the comparison fails. The
        // digits must end in the two decimals, with no currency after them.
        EXPECT_EQ(grosze.match(slowa).captured(1), cyfry.right(2)) << v;
        EXPECT_EQ(slowa.startsWith("minus "), cyfry.startsWith(u'-')) << v;
    }
}

TEST_F(KwotyPoPolsku, SaldoDwochKolumn)
{
    // The balance is the first column less the second: above zero is to pay, below zero to return.
    // {kMin, 0} is out of range although the difference itself fits, because its magnitude is one
    // more than kMax; {-1, kMax - 1} gives exactly -kMax and still passes.
    const struct {
        int64_t obciazylismy, uznalismy;
        Saldo::Rodzaj rodzaj;
        const char* tekst;
    } przypadki[] = {
        {0, 0, Saldo::Zerowe, "Saldo zerowe"},
        {1234 * kZl + 5600, 0, Saldo::DoZaplaty, "Do zapłaty: 1\u00A0234,56 zł"},
        {0, 12 * kZl, Saldo::DoZwrotu, "Do zwrotu: 12,00 zł"},
        {500 * kZl, 100 * kZl, Saldo::DoZaplaty, "Do zapłaty: 400,00 zł"},
        {-100 * kZl, 50 * kZl, Saldo::DoZwrotu, "Do zwrotu: 150,00 zł"},
        // Zero as shown: a difference below half a grosz.
        {10000, 10049, Saldo::Zerowe, "Saldo zerowe"},
        {10000, 10050, Saldo::DoZwrotu, "Do zwrotu: 0,01 zł"},
        {kMax, kMax, Saldo::Zerowe, "Saldo zerowe"},
        {kMax, 0, Saldo::DoZaplaty, "Do zapłaty: 922\u00A0337\u00A0203\u00A0685\u00A0477,58 zł"},
        {0, kMax, Saldo::DoZwrotu, "Do zwrotu: 922\u00A0337\u00A0203\u00A0685\u00A0477,58 zł"},
        {kMin, kMin, Saldo::Zerowe, "Saldo zerowe"},
        // Differences the column cannot hold.
        {kMax, -1, Saldo::PozaZakresem, "Saldo: poza zakresem"},
        {kMin, 1, Saldo::PozaZakresem, "Saldo: poza zakresem"},
        {kMin, 0, Saldo::PozaZakresem, "Saldo: poza zakresem"},
        {-1, kMax, Saldo::PozaZakresem, "Saldo: poza zakresem"},
        {-1, kMax - 1, Saldo::DoZwrotu, "Do zwrotu: 922\u00A0337\u00A0203\u00A0685\u00A0477,58 zł"},
    };
    for (const auto& p : przypadki) {
        const Saldo s = Saldo::policz(p.obciazylismy, p.uznalismy);
        EXPECT_EQ(s.rodzaj, p.rodzaj) << p.obciazylismy << " " << p.uznalismy;
        EXPECT_EQ(s.tekst(), QString::fromUtf8(p.tekst)) << p.obciazylismy << " " << p.uznalismy;
        // The direction is carried by rodzaj alone, so kwota is never negative, even for a balance
        // out of range.
        EXPECT_GE(s.kwota, 0);
    }
}
