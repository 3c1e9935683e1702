#pragma once

#include <QString>

#include <cstdint>

// The largest magnitude NUMERIC(18,4) holds, in 1/10000.
constexpr int64_t kMaxKwota = 999999999999999999LL;

// Reads an amount as a Polish user types it or pastes it from a sheet or
// a bank statement: comma or point as the decimal separator, spaces, no-break
// spaces or points between the thousands, a sign or parentheses, "zł" or
// "PLN", line breaks around it; at most two decimals (grosze). The rules are
// in TekstKwoty.cpp. Exact: never through a double. An empty text is 0. On
// failure returns false and says why in blad.
bool CzytajKwote(const QString& tekst, int64_t& wynik, QString* blad = nullptr);

// True when the text is refused for a third decimal: the amount fields
// refuse the key that would type it (or the paste that brings it).
bool ZaDuzoMiejscPoPrzecinku(const QString& tekst);
QString UwagaMiejscPoPrzecinku();

// An amount for an edit field, as the list shows it: thousands separators,
// the locale's decimal separator, two decimals (an amount stored with more
// by another program is shown rounded to grosze).
QString KwotaPola(int64_t kwota);

// The shortest decimal form with a point and no separators: 0, 12.5,
// -0.0001, 999999999. For statement text.
QString KwotaSql(int64_t kwota);
