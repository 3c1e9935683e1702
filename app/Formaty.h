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
// 1/10000 units, rounded half away from zero to two decimals, with
// thousands separators.
QString KwotaNaTekst(int64_t dziesieciotysieczne);
