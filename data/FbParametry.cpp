/*
 * Rewrites named parameters to positional ones in a single pass: "A = :id" becomes "A = ?" with
 * "ID" in the list of names. Each branch consumes one whole piece, a quoted text, a comment, a
 * name or a single character, so a colon inside quotes or comments is never taken for a parameter.
 */
#include "data/FbParametry.h"

namespace {

bool poczatekNazwy(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool znakNazwy(QChar c)
{
    return poczatekNazwy(c) || (c >= u'0' && c <= u'9') || c == u'$';
}

}  // namespace

FbParametry FbParametry::przetlumacz(const QString& sql)
{
    FbParametry wynik;
    wynik.sql.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto kopiujDo = [&](qsizetype koniec) {
        wynik.sql += QStringView(sql).mid(i, koniec - i);
        i = koniec;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            // A doubled quote inside stays inside.
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // Without a closing quote j equals n, and the limit keeps i from running past the
            // text.
            kopiujDo(qMin(j + 1, n));
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            // The newline itself is left for the next pass, which copies it as an ordinary
            // character.
            qsizetype j = sql.indexOf(u'\n', i);
            kopiujDo(j < 0 ? n : j);
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            qsizetype j = sql.indexOf(QStringLiteral("*/"), i + 2);
            kopiujDo(j < 0 ? n : j + 2);
        } else if (c == u':' && i + 1 < n && poczatekNazwy(sql[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && znakNazwy(sql[j]))
                ++j;
            // A repeated name is added again, which keeps one entry for each "?".
            wynik.nazwy << sql.mid(i + 1, j - i - 1).toUpper();
            wynik.sql += u'?';
            i = j;
        } else {
            wynik.sql += c;
            ++i;
        }
    }
    return wynik;
}
