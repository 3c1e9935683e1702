#pragma once

#include <QString>
#include <QStringList>

// An INI file edited in place: section and key names compared without
// regard to letter case, every other line kept as it was. (QSettings
// compares case-sensitively on Linux and rewrites the whole file.)
class PlikIni {
public:
    // A missing file reads as empty; an unreadable one throws.
    static PlikIni wczytaj(const QString& sciezka);

    QString wartosc(const QString& sekcja, const QString& klucz, const QString& domyslna = {}) const;
    void ustaw(const QString& sekcja, const QString& klucz, const QString& wartosc);
    void usunSekcje(const QString& sekcja);
    QStringList klucze(const QString& sekcja) const;

    // Written whole or not at all; false when it cannot be written.
    bool zapisz(const QString& sciezka) const;
    QString tekst() const;
    static PlikIni zTekstu(const QString& tekst);

private:
    // Index of the section line, -1 when absent; koniec is the line after
    // its last key.
    qsizetype sekcja(const QString& nazwa, qsizetype* koniec = nullptr) const;
    qsizetype klucz(qsizetype poczatek, qsizetype koniec, const QString& nazwa) const;

    QStringList linie_;
};
