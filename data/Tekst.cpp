#include "data/Tekst.h"

namespace {
bool doUciecia(QChar c)
{
    return c.unicode() <= 0x20;
}
}  // namespace

QString przytnij(const QString& t)
{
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
