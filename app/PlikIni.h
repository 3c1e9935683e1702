#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

// An INI file edited in place: section and key names compared without
// regard to letter case, every other line kept byte for byte, its line
// ending included. (QSettings compares case-sensitively on Linux and
// rewrites the whole file.) A file made on Windows is usually in its ANSI
// code page, not UTF-8: only the values the program sets are ever decoded
// or encoded, so foreign text survives a rewrite untouched.
class PlikIni {
public:
    // The file exists but cannot be read: what() is the path and the reason
    // on two lines.
    class BladOdczytu : public std::runtime_error {
    public:
        BladOdczytu(const QString& sciezka, const QString& powod);
        const QString sciezka;
        const QString powod;
    };

    // A missing file reads as empty. One that cannot be read throws
    // BladOdczytu: a folder, a link to nothing, a pipe or device (which
    // would wait for a writer or never end) or a file without permission.
    static PlikIni wczytaj(const QString& sciezka);

    QString wartosc(const QString& sekcja, const QString& klucz, const QString& domyslna = {}) const;
    void ustaw(const QString& sekcja, const QString& klucz, const QString& wartosc);
    void usunSekcje(const QString& sekcja);
    QStringList klucze(const QString& sekcja) const;

    // Written whole or not at all; false when it cannot be written. An entry
    // that is no regular file, a link to nothing included, is never
    // replaced or written through.
    bool zapisz(const QString& sciezka) const;
    QByteArray bajty() const;
    static PlikIni zBajtow(const QByteArray& dane);

private:
    struct Linia {
        QByteArray tresc;
        QByteArray koniec;  // "\r\n", "\n", "\r" or empty for the last line
    };

    // Index of the section line, -1 when absent; koniec is the line after
    // its last key.
    qsizetype sekcja(const QString& nazwa, qsizetype* koniec = nullptr) const;
    qsizetype klucz(qsizetype poczatek, qsizetype koniec, const QString& nazwa) const;
    void dopisz(const QByteArray& tresc, qsizetype gdzie);

    QList<Linia> linie_;
};
