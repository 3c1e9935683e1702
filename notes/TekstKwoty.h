#pragma once

#include <QString>

#include <cstdint>

// The largest magnitude NUMERIC(18,4) holds, in 1/10000.
constexpr int64_t kMaxKwota = 999999999999999999LL;

// Reads an amount as a Polish user types it: comma or point as the decimal
// separator, spaces and no-break spaces between the thousands, a sign in
// front. Exact: the text is never passed through a double. More than four
// decimals are rounded half away from zero. An empty text is 0. On failure
// returns false and says why in blad.
bool CzytajKwote(const QString& tekst, int64_t& wynik, QString* blad = nullptr);

// An amount for an edit field: thousands separators, the locale's decimal
// separator, two decimals, or up to four when the value has them, so that
// reading the text back gives the same value.
QString KwotaPola(int64_t kwota);

// The shortest decimal form with a point and no separators: 0, 12.5,
// -0.0001, 999999999. For statement text.
QString KwotaSql(int64_t kwota);
