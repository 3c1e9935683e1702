#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

// Process-wide display formats of dates and amounts.
struct Formaty {
    QChar separatorDaty = u'.';
    QString formatDaty = QStringLiteral("dd.MM.yyyy");
    QChar separatorTysiecy = QChar(0x00A0);
    QString separatorDziesietny;  // of the user's locale
};

const Formaty& formaty();
void UstawFormaty();
// Only the archive file name needs other formats for a moment.
void UstawFormatDaty(QChar separator, const QString& format);

QString DataNaTekst(const QDate& data);
// A date as a Polish user types it: "05.11.2026", "5.11.2026" (a comma
// for a dot as well, the keypad's key), or digits only, "05112026". An
// empty text is day 0 of the stored dates, 30.12.1899. False for anything
// else, a day that does not exist (31.02) or one before day 0 included.
bool CzytajDate(const QString& tekst, QDate& data);
// An amount in 1/10000 rounded half away from zero to whole grosze: what
// every screen and printout shows of it, and what their sums add up.
int64_t ZaokraglijDoGroszy(int64_t dziesieciotysieczne);
// 1/10000 units, rounded half away from zero to two decimals, with
// thousands separators.
QString KwotaNaTekst(int64_t dziesieciotysieczne);
