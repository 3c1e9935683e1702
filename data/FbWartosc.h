#pragma once

#include <QString>

#include <cstdint>

// A value bound to a statement parameter. Amounts stay exact: a signed
// 64-bit count of 1/10000.
struct FbWartosc {
    enum class Rodzaj { Null, Calkowita, Kwota, Tekst };

    Rodzaj rodzaj = Rodzaj::Null;
    int64_t liczba = 0;
    QString tekst;

    static FbWartosc null() { return {}; }
    static FbWartosc calkowita(int64_t v) { return {Rodzaj::Calkowita, v, {}}; }
    static FbWartosc kwota(int64_t dziesieciotysieczne) { return {Rodzaj::Kwota, dziesieciotysieczne, {}}; }
    static FbWartosc napis(const QString& t) { return {Rodzaj::Tekst, 0, t}; }
};
