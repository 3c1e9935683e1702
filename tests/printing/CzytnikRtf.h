#pragma once

#include <QByteArray>
#include <QString>

// Turns what the report engine wrote back into plain text, for the
// checks: \uN with its fallback, \line, \tab and the escaped \ { } are
// decoded; other control words and every unescaped brace are dropped.
inline QString TekstRtf(const QByteArray& rtf)
{
    QString t;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{' || c == '}' || c == '\r' || c == '\n')
            continue;
        if (c != '\\') {
            t += QChar::fromLatin1(c);
            continue;
        }
        const char n = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
        if (n == '\\' || n == '{' || n == '}') {
            t += QChar::fromLatin1(n);
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
            ++j;
        const QByteArray slowo = rtf.mid(i + 1, j - i - 1);
        qsizetype k = j;
        while (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k]))))
            ++k;
        const int liczba = rtf.mid(j, k - j).toInt();
        if (k < rtf.size() && rtf[k] == ' ')
            ++k;
        if (slowo == "u") {
            t += QChar(static_cast<char16_t>(static_cast<int16_t>(liczba)));
            // the one-character fallback: \'xx or a plain character
            if (rtf.mid(k, 2) == "\\'")
                k += 4;
            else
                ++k;
        } else if (slowo == "line") {
            t += QStringLiteral("\r\n");
        } else if (slowo == "tab") {
            t += u'\t';
        }
        i = k - 1;
    }
    return t;
}
