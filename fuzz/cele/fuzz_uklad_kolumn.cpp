// A grid's column layout as Config.ini keeps it, edited by hand or damaged:
// accepted only as a layout the grid can take (every column once, widths
// in range, one column visible), and written back to the same text; any
// layout a grid can have is accepted again.
//
// Input: one byte for the number of the grid's columns, then the text.

#include "Fuzz.h"

#include "app/UkladKolumn.h"

#include <QSet>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CichyQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n)
{
    const int kolumn = Liczba<uint8_t>(d, n) % 40;
    const QByteArray dane = BajtyWejscia(d, n);
    const QString tekst = QString::fromUtf8(dane);

    const std::optional<UkladKolumn> u = UkladKolumn::zTekstu(tekst, kolumn);
    if (u) {
        SPRAWDZ(u->kolumny.size() == kolumn);
        QSet<int> byly;
        bool widoczna = false;
        for (const UkladKolumn::Kolumna& k : u->kolumny) {
            SPRAWDZ(k.logiczna >= 0 && k.logiczna < kolumn && !byly.contains(k.logiczna));
            SPRAWDZ(k.szerokosc >= 0 && k.szerokosc <= UkladKolumn::kMaksSzerokosc);
            byly.insert(k.logiczna);
            widoczna = widoczna || !k.ukryta;
        }
        SPRAWDZ(widoczna);
        const std::optional<UkladKolumn> znowu = UkladKolumn::zTekstu(u->tekst(), kolumn);
        SPRAWDZ(znowu && znowu->kolumny == u->kolumny);
    }

    // A layout a grid can have, made of the bytes: a permutation, widths and
    // hidden columns with at least one shown. Written and read, it is the same.
    if (kolumn > 0 && dane.size() >= 3 * kolumn) {
        UkladKolumn uklad;
        QList<int> kolejnosc;
        for (int i = 0; i < kolumn; ++i)
            kolejnosc << i;
        for (int i = kolumn - 1; i > 0; --i)
            kolejnosc.swapItemsAt(i, static_cast<unsigned char>(dane[i]) % (i + 1));
        bool widoczna = false;
        for (int i = 0; i < kolumn; ++i) {
            const auto b = [&](int j) { return static_cast<unsigned char>(dane[j]); };
            UkladKolumn::Kolumna k;
            k.logiczna = kolejnosc[i];
            k.szerokosc = (b(kolumn + i) << 8 | b(2 * kolumn + i)) % (UkladKolumn::kMaksSzerokosc + 1);
            k.ukryta = i != kolumn - 1 || widoczna ? (b(i) & 1) : false;
            widoczna = widoczna || !k.ukryta;
            uklad.kolumny << k;
        }
        const std::optional<UkladKolumn> odczytany = UkladKolumn::zTekstu(uklad.tekst(), kolumn);
        SPRAWDZ(odczytany && odczytany->kolumny == uklad.kolumny);
    }
    return 0;
}
