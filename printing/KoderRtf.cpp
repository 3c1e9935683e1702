#include "printing/KoderRtf.h"

#include <QStringDecoder>

#include <charconv>

KoderRtf::KoderRtf(int zestawZnakow, int jezyk)
{
    // An unknown character set, or a code page Qt cannot decode, leaves both maps empty;
    // characters outside ASCII then get "?" as their fallback.
    const int strona = stronaKodowa(zestawZnakow);
    if (strona > 0) {
        QStringDecoder dekoder(QByteArray("windows-") + QByteArray::number(strona));
        if (dekoder.isValid()) {
            // Each upper byte is decoded and the result stored in reverse: in code page 1250 byte
            // 0xA5 is U+0104, so bajty_[0x104] becomes 0xA5, while the euro sign, U+20AC, goes to
            // the hash. ASCII is written directly and needs no entry.
            for (int b = 0x80; b <= 0xFF; ++b) {
                const char bajt = static_cast<char>(b);
                const QString z = dekoder.decode(QByteArrayView(&bajt, 1));
                if (z.size() != 1 || z[0] == QChar::ReplacementCharacter)
                    continue;
                if (z[0].unicode() < bajty_.size())
                    bajty_[z[0].unicode()] = static_cast<unsigned char>(b);
                else
                    bajtyWyzej_.insert(z[0].unicode(), static_cast<unsigned char>(b));
            }
        }
    }
    poczatekGrupy_ = "{\\uc1\\lang" + QByteArray::number(jezyk) + ' ';
}

int KoderRtf::stronaKodowa(int zestawZnakow)
{
    switch (zestawZnakow) {
    case 0: return 1252;
    case 161: return 1253;
    case 162: return 1254;
    case 186: return 1257;
    case 204: return 1251;
    case 238: return 1250;
    default: return 0;
    }
}

unsigned char KoderRtf::bajt(char16_t u) const
{
    // 0 can stand for "no byte" because the stored bytes start at 0x80.
    return u < bajty_.size() ? bajty_[u] : bajtyWyzej_.value(u, 0);
}

void KoderRtf::dopisz(QByteArray& wyjscie, QStringView wartosc) const
{
    // Digits and signs need no language: most values of a register are
    // numbers, dates and amounts, and the document stays smaller.
    bool slowa = false;
    for (QChar z : wartosc)
        if (z.unicode() >= 0x80 || z.isLetter()) {
            slowa = true;
            break;
        }
    if (!slowa) {
        dopiszTekst(wyjscie, wartosc);
        return;
    }
    wyjscie += poczatekGrupy_;
    dopiszTekst(wyjscie, wartosc);
    wyjscie += '}';
}

void KoderRtf::dopiszTekst(QByteArray& wyjscie, QStringView wartosc) const
{
    static const char kHex[] = "0123456789abcdef";
    const qsizetype n = wartosc.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A run of plain ASCII goes in one piece: most of a register is that.
        qsizetype j = i;
        // Stops at the first character that needs treatment; the branches below then handle
        // exactly that one.
        while (j < n) {
            const char16_t z = wartosc[j].unicode();
            if (z < 0x20 || z >= 0x7F || z == u'\\' || z == u'{' || z == u'}')
                break;
            ++j;
        }
        if (j > i) {
            const qsizetype poczatek = wyjscie.size();
            wyjscie.resize(poczatek + (j - i));
            char* cel = wyjscie.data() + poczatek;
            for (qsizetype k = i; k < j; ++k)
                *cel++ = static_cast<char>(wartosc[k].unicode());
            i = j;
            if (i == n)
                break;
        }
        const char16_t u = wartosc[i].unicode();
        // Plain characters were taken by the run above, so only a backslash or a brace gets here.
        if (u >= 0x20 && u < 0x7F) {
            if (u == u'\\' || u == u'{' || u == u'}')
                wyjscie += '\\';
            wyjscie += static_cast<char>(u);
        } else if (u == u'\r' || u == u'\n') {
            // CR LF, a lone LF or a lone CR: one line break
            if (u == u'\r' && i + 1 < n && wartosc[i + 1] == u'\n')
                ++i;
            // The space closes the control word; without it a following letter would be read as
            // part of its name.
            wyjscie += "\\line ";
        } else if (u == u'\t') {
            wyjscie += "\\tab ";
        } else if (u < 0x20 || u == 0x7F) {
            // other control characters have no place in a printout
        } else {
            // \uN and its byte in the code page, in one append
            char z[16] = {'\\', 'u'};
            char* k = std::to_chars(z + 2, z + sizeof z, static_cast<int16_t>(u)).ptr;
            const unsigned char b = bajt(u);
            if (b) {
                *k++ = '\\';
                *k++ = '\'';
                *k++ = kHex[b >> 4];
                *k++ = kHex[b & 0xF];
            } else {
                *k++ = '?';
            }
            wyjscie.append(z, k - z);
        }
    }
}
