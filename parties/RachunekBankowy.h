#pragma once

#include <QString>

// A bank account number as typed: a Polish NRB of 26 digits, or an IBAN
// with its country code (ISO 13616), spaces allowed anywhere. Both carry
// two check digits tested modulo 97.
enum class StanRachunku { Pusty, Poprawny, BlednaSuma, BlednaPostac };

StanRachunku SprawdzRachunek(const QString& numer);
// The note shown beside the field, empty when there is nothing to say.
QString UwagaRachunku(const QString& numer);
// The letters and digits of a number, upper case, without spaces.
QString ZnakiRachunku(const QString& numer);
// As printed: an NRB "61 1090 1014 0000 0712 1981 2874", an IBAN in fours.
QString RachunekWGrupach(const QString& numer);
