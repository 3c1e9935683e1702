#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A picklist file: its lines and how it was written. A byte-order mark
// names the encoding; without one, text that is valid UTF-8 is UTF-8 and
// anything else Windows-1250 (files made on a Polish Windows system). A
// file that does not exist yet is an empty list written as UTF-8 without a
// mark. Written back whole, each line followed by CR LF, in the encoding
// and with the mark it was read with.
class PlikListy {
public:
    enum class Kodowanie { Utf8, Utf16LE, Utf16BE, Windows1250 };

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
