#pragma once

#include <QString>

#include <cstdint>

// An amount (1/10000 units) in Polish words, as written on a note:
// "tysiąc dwieście trzydzieści cztery złote 56/100". The złote and the
// grosze come from the amount rounded to grosze the way it is shown with
// two decimals, so words and digits always agree; below zero it begins
// with "minus". Every value of the column, up to 922 337 203 685 477 zł.
QString KwotaSlownie(int64_t kwota);
