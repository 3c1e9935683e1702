#pragma once

#include <QByteArray>
#include <QString>

#include <QHash>

#include <array>

// Writes a value as RTF text that can only ever be text: \ { } escaped,
// line breaks as \line, other control characters dropped, every
// character outside ASCII as \uN followed by its byte in the code page of
// the RTF character set (so readers without Unicode support show it too).
class KoderRtf {
public:
    // zestawZnakow: the RTF/Windows character set number (238 = Central
    // European, code page 1250); jezyk: the language id written with the text.
    explicit KoderRtf(int zestawZnakow = 238, int jezyk = 1045);

    // Appends the value; one with letters or other characters outside
    // ASCII goes in a group that sets the language and \uc1.
    void dopisz(QByteArray& wyjscie, QStringView wartosc) const;
    // The bare escaped text, no group.
    void dopiszTekst(QByteArray& wyjscie, QStringView wartosc) const;

    static int stronaKodowa(int zestawZnakow);  // 0 when unknown

private:
    unsigned char bajt(char16_t u) const;

    // Unicode to the code page's byte: letters below U+0800 in a table,
    // the few punctuation marks above it (dashes, quotes, euro) in a hash;
    // 0 = no byte in the code page.
    std::array<unsigned char, 0x800> bajty_{};
    QHash<char16_t, unsigned char> bajtyWyzej_;
    QByteArray poczatekGrupy_;
};
