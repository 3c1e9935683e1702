/*
 * Writes an amount scaled by 10000 in Polish words, with the grosze as a fraction of 100.
 * KwotaSlownie rounds to grosze and splits the złote into groups of three digits; trzyCyfry spells
 * a group and forma picks the noun's form for its count. So 12345600, which is 1234.56 zł, becomes
 * "tysiąc dwieście trzydzieści cztery złote 56/100".
 */
#include "notes/KwotaSlownie.h"

#include <QStringList>

#include <iterator>

namespace {

// In this table and those of tens and hundreds the index is the digit itself. The empty entries
// only keep the places and are never written out, as trzyCyfry skips those digits.
const char16_t* const kJednosci[] = {u"",      u"jeden", u"dwa",    u"trzy",   u"cztery",
                                     u"pięć",  u"sześć", u"siedem", u"osiem",  u"dziewięć"};
const char16_t* const kNascie[] = {u"dziesięć",    u"jedenaście",   u"dwanaście",     u"trzynaście",
                                   u"czternaście", u"piętnaście",   u"szesnaście",    u"siedemnaście",
                                   u"osiemnaście", u"dziewiętnaście"};
const char16_t* const kDziesiatki[] = {u"",           u"",             u"dwadzieścia",    u"trzydzieści",
                                       u"czterdzieści", u"pięćdziesiąt", u"sześćdziesiąt", u"siedemdziesiąt",
                                       u"osiemdziesiąt", u"dziewięćdziesiąt"};
const char16_t* const kSetki[] = {u"",         u"sto",      u"dwieście", u"trzysta",  u"czterysta",
                                  u"pięćset",  u"sześćset", u"siedemset", u"osiemset", u"dziewięćset"};

// The forms after a count: one, two to four (not 12 to 14), the rest.
struct Formy {
    const char16_t* jeden;
    const char16_t* kilka;
    const char16_t* wiele;
};
// Thousands, millions, milliards, billions: 10^15 zł is past the column.
const Formy kRzedy[] = {{u"tysiąc", u"tysiące", u"tysięcy"},
                        {u"milion", u"miliony", u"milionów"},
                        {u"miliard", u"miliardy", u"miliardów"},
                        {u"bilion", u"biliony", u"bilionów"}};
const Formy kZlote = {u"złoty", u"złote", u"złotych"};

// Only exactly 1 takes the singular: 21 gives "złotych", as do 0 and 12. 22 gives "złote", while
// 112 ends in 12 and gives "złotych".
const char16_t* forma(const Formy& f, uint64_t ile)
{
    if (ile == 1)
        return f.jeden;
    const unsigned dwieCyfry = static_cast<unsigned>(ile % 100);
    const unsigned ostatnia = dwieCyfry % 10;
    if (ostatnia >= 2 && ostatnia <= 4 && (dwieCyfry < 12 || dwieCyfry > 14))
        return f.kilka;
    return f.wiele;
}

// The words of 1 to 999.
void trzyCyfry(unsigned n, QStringList& slowa)
{
    // n must be below 1000, or the index runs past kSetki. Zero adds no word.
    if (n >= 100)
        slowa << QString::fromUtf16(kSetki[n / 100]);
    const unsigned reszta = n % 100;
    // 10 to 19 have words of their own, so no unit may follow: 315 is "trzysta piętnaście".
    if (reszta >= 10 && reszta < 20) {
        slowa << QString::fromUtf16(kNascie[reszta - 10]);
        return;
    }
    if (reszta >= 20)
        slowa << QString::fromUtf16(kDziesiatki[reszta / 10]);
    if (reszta % 10)
        slowa << QString::fromUtf16(kJednosci[reszta % 10]);
}

}  // namespace

QString KwotaSlownie(int64_t kwota)
{
    const bool ujemna = kwota < 0;
    // Unsigned, so the smallest int64 has a magnitude too; rounded to grosze
    // half away from zero, as KwotaNaTekst shows it.
    const uint64_t wartosc = ujemna ? uint64_t(0) - static_cast<uint64_t>(kwota) : static_cast<uint64_t>(kwota);
    // From ten-thousandths to grosze: 149 gives 1 and 150 gives 2.
    const uint64_t m = (wartosc + 50) / 100;
    const uint64_t zlote = m / 100;
    const unsigned grosze = static_cast<unsigned>(m % 100);

    QStringList slowa;
    // The sign is dropped when rounding leaves nothing: -49 reads "zero złotych 00/100".
    if (ujemna && m != 0)
        slowa << QStringLiteral("minus");
    if (zlote == 0) {
        slowa << QStringLiteral("zero");
    } else {
        // Groups of three digits, the highest first; "tysiąc", not "jeden tysiąc".
        uint64_t dzielnik = 1'000'000'000'000'000;  // one past the billions
        // Dividing first makes the divisor 10^12 for the billions and 1000 for the thousands. The
        // largest int64 is about 922 billions (10^12) of złote, so four orders are enough.
        for (int r = static_cast<int>(std::size(kRzedy)) - 1; r >= 0; --r) {
            dzielnik /= 1000;
            const unsigned grupa = static_cast<unsigned>(zlote / dzielnik % 1000);
            if (grupa == 0)
                continue;
            if (grupa != 1)
                trzyCyfry(grupa, slowa);
            slowa << QString::fromUtf16(forma(kRzedy[r], grupa));
        }
        const unsigned jednostki = static_cast<unsigned>(zlote % 1000);
        if (jednostki)
            trzyCyfry(jednostki, slowa);
    }
    // The form follows the whole count, not the last group: 1001 ends in "złotych".
    slowa << QString::fromUtf16(forma(kZlote, zlote));
    // Padded to two digits, so 5 grosze read 05/100.
    slowa << QStringLiteral("%1/100").arg(grosze, 2, 10, QLatin1Char('0'));
    return slowa.join(u' ');
}
