#pragma once

#include "app/KodowanieTekstu.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A picklist file: its lines and how it was written (decided as for every
// text file from outside, app/KodowanieTekstu.h). A file that does not
// exist yet is an empty list written as UTF-8 without a mark. Written back
// whole, each line followed by CR LF, in the encoding and with the mark it
// was read with.
class PlikListy {
public:
    using Kodowanie = KodowanieTekstu;

    // Reads the file; a missing file is an empty list. Throws
    // std::runtime_error when an existing file cannot be read.
    static PlikListy Wczytaj(const QString& sciezka);
    // Lines split at CR LF, LF or CR; a last line break ends the last line.
    static QStringList Linie(const QString& tekst);

    // The bytes the file gets; throws std::runtime_error when a line holds
    // a character the file's encoding cannot carry.
    QByteArray Bajty() const;
    // Replaces the file at once; throws std::runtime_error on failure.
    void Zapisz(const QString& sciezka) const;

    QStringList linie;
    Kodowanie kodowanie = Kodowanie::Utf8;
    bool znacznik = false;  // the file begins with a byte-order mark
};
