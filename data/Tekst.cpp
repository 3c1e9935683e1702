/*
 * Trims and filters text and joins the parts of an address line. The functions keep no state, and
 * those that trim or filter return the argument itself when there is nothing to remove.
 */
#include "data/Tekst.h"

namespace {
bool doUciecia(QChar c)
{
    return c.unicode() <= 0x20;
}
}  // namespace

QString przytnij(const QString& t)
{
    // The kept text is the half-open range from a to b. For "  ab " a stops at 2 and b at 4; text
    // of blanks alone ends with a equal to b and gives an empty result.
    qsizetype a = 0, b = t.size();
    while (a < b && doUciecia(t[a]))
        ++a;
    while (b > a && doUciecia(t[b - 1]))
        --b;
    return (a == 0 && b == t.size()) ? t : t.mid(a, b - a);
}

QString przytnijLewo(const QString& t)
{
    qsizetype a = 0;
    while (a < t.size() && doUciecia(t[a]))
        ++a;
    return a == 0 ? t : t.mid(a);
}

namespace {
bool sterujacy(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}
}  // namespace

QString BezZnakowSterujacych(const QString& t, bool linie)
{
    qsizetype i = 0;
    while (i < t.size() && !sterujacy(t[i].unicode()))
        ++i;
    if (i == t.size())
        return t;
    QString wynik = t.left(i);
    wynik.reserve(t.size());
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        // Tab is itself a control character, so it must be tested before the general check drops
        // it.
        if (c == u'\t')
            wynik += u' ';
        else if (linie && (c == u'\r' || c == u'\n'))
            wynik += QChar(c);
        else if (!sterujacy(c))
            wynik += QChar(c);
    }
    return wynik;
}

QString liniaAdresu(const QString& pierwsza, std::initializer_list<std::pair<QString, QString>> dalsze)
{
    QString t = pierwsza;
    // After parts left out, the stronger separator of those passed stands:
    // "Polna, Warszawa" without a house number and postal code.
    QString oczekujacy;
    for (const auto& [separator, czesc] : dalsze) {
        // With equal lengths the earlier separator stays. One still waiting after the last part is
        // never written.
        if (separator.size() > oczekujacy.size())
            oczekujacy = separator;
        if (czesc.isEmpty())
            continue;
        t += oczekujacy + czesc;
        oczekujacy.clear();
    }
    return t;
}
