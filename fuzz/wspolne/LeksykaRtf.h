#pragma once

// RTF as a reader splits it: groups, control words (name and parameter,
// the one space after them belongs to them), control symbols, \'hh and
// text. Enough to tell whether filling a template changed its markup.

#include <QByteArray>
#include <QSet>

struct LeksykaRtf {
    QSet<QByteArray> slowa;    // control words with their parameter, e.g. "fs20"
    QSet<char> symbole;        // the character after "\" of a control symbol
    bool zrownowazona = true;  // no group closed that was not open, none left open
    bool hexPelne = true;      // every \' is followed by two hex digits

    static LeksykaRtf czytaj(const QByteArray& t)
    {
        LeksykaRtf l;
        int poziom = 0;
        const auto litera = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
        const auto cyfra = [](char c) { return c >= '0' && c <= '9'; };
        const auto hex = [&](char c) { return cyfra(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
        const qsizetype n = t.size();
        qsizetype i = 0;
        while (i < n) {
            const char c = t[i];
            if (c == '{') {
                ++poziom;
                ++i;
            } else if (c == '}') {
                if (--poziom < 0)
                    l.zrownowazona = false;
                ++i;
            } else if (c == '\\' && i + 1 < n && litera(t[i + 1])) {
                qsizetype j = i + 1;
                while (j < n && litera(t[j]))
                    ++j;
                if (j < n && t[j] == '-' && j + 1 < n && cyfra(t[j + 1]))
                    ++j;
                while (j < n && cyfra(t[j]))
                    ++j;
                l.slowa.insert(t.mid(i + 1, j - i - 1));
                if (j < n && t[j] == ' ')
                    ++j;
                i = j;
            } else if (c == '\\' && i + 1 < n && t[i + 1] == '\'') {
                if (!(i + 3 < n && hex(t[i + 2]) && hex(t[i + 3])))
                    l.hexPelne = false;
                i += 4;
            } else if (c == '\\' && i + 1 < n) {
                l.symbole.insert(t[i + 1]);
                i += 2;
            } else {
                ++i;
            }
        }
        if (poziom != 0)
            l.zrownowazona = false;
        return l;
    }
};
