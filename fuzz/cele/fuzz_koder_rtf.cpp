// Any text a value can hold (a note's text, a name pasted from anywhere,
// lone surrogates and control characters included), written into a
// printout: only text comes out, and a reader gets the text back: \uN
// with its code-page byte for every character outside ASCII, \line for a
// line break, \tab, escaped \ { }, other control characters dropped.
//
// Input: one byte for the character set, then UTF-16 code units.

#include "Fuzz.h"
#include "LeksykaRtf.h"

#include "printing/KoderRtf.h"

namespace {

// The text a reader takes from the encoded value.
QString czytajTekst(const QByteArray& t)
{
    QString wynik;
    qsizetype i = 0;
    const qsizetype n = t.size();
    int pominac = 0;  // the byte after \uN stands for readers without Unicode
    while (i < n) {
        const char c = t[i];
        if (c == '{' || c == '}') {
            ++i;
            continue;
        }
        if (c != '\\') {
            if (pominac > 0)
                --pominac;
            else
                wynik += QChar(static_cast<char16_t>(static_cast<unsigned char>(c)));
            ++i;
            continue;
        }
        SPRAWDZ(i + 1 < n);
        const char z = t[i + 1];
        if (z == '\\' || z == '{' || z == '}') {
            wynik += QChar(static_cast<char16_t>(z));
            i += 2;
        } else if (z == '\'') {
            SPRAWDZ(pominac == 1);
            pominac = 0;
            i += 4;
        } else {
            qsizetype j = i + 1;
            while (j < n && t[j] >= 'a' && t[j] <= 'z')
                ++j;
            const QByteArray slowo = t.mid(i + 1, j - i - 1);
            qsizetype k = j;
            if (k < n && t[k] == '-')
                ++k;
            while (k < n && t[k] >= '0' && t[k] <= '9')
                ++k;
            const QByteArray parametr = t.mid(j, k - j);
            if (k < n && t[k] == ' ')
                ++k;
            if (slowo == "u") {
                bool ok = false;
                const int v = parametr.toInt(&ok);
                SPRAWDZ(ok && v >= -32768 && v <= 32767);
                wynik += QChar(static_cast<char16_t>(static_cast<int16_t>(v)));
                pominac = 1;
            } else if (slowo == "line") {
                wynik += u'\n';
            } else if (slowo == "tab") {
                wynik += u'\t';
            } else {
                SPRAWDZ(slowo == "uc" || slowo == "lang");
            }
            i = k;
        }
    }
    return wynik;
}

QString oczekiwany(const QString& w)
{
    QString t;
    for (qsizetype i = 0; i < w.size(); ++i) {
        const char16_t c = w[i].unicode();
        if (c == u'\r') {
            t += u'\n';
            if (i + 1 < w.size() && w[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n' || c == u'\t' || (c >= 0x20 && c != 0x7F)) {
            t += QChar(c);
        }
    }
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CichyQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n)
{
    static const int zestawy[] = {238, 0, 204, 161, 162, 186, 77};
    static const KoderRtf kodery[] = {KoderRtf(238, 1045), KoderRtf(0, 1045), KoderRtf(204, 1045),
                                      KoderRtf(161, 1045), KoderRtf(162, 1045), KoderRtf(186, 1045),
                                      KoderRtf(77, 1045)};
    const int ktory = Liczba<uint8_t>(d, n) % std::size(zestawy);
    QString wartosc;
    for (size_t i = 0; i + 1 < n; i += 2)
        wartosc += QChar(static_cast<char16_t>(d[i] | d[i + 1] << 8));

    const KoderRtf& koder = kodery[ktory];
    QByteArray grupa, tekst;
    koder.dopisz(grupa, wartosc);
    koder.dopiszTekst(tekst, wartosc);
    for (const QByteArray& t : {grupa, tekst}) {
        for (char c : t)
            SPRAWDZ(c >= 0x20 && c < 0x7F);
        const LeksykaRtf l = LeksykaRtf::czytaj(t);
        SPRAWDZ(l.zrownowazona && l.hexPelne);
        SPRAWDZ(czytajTekst(t) == oczekiwany(wartosc));
    }
    return 0;
}
