/*
 * Builds the list statement from a fixed head and tail and keeps the current text in one shared
 * string. SqlListyNot returns that string by reference, so assigning through it changes what later
 * calls return.
 */
#include "notes/SqlListyNot.h"

#include <QStringList>

namespace {

// Pads lines to 50 characters, the last one to ostatniaSzerokosc when that is above zero; a longer
// line is kept whole.
QString linie(const QStringList& l, int ostatniaSzerokosc)
{
    QString t;
    for (int i = 0; i < l.size(); ++i) {
        const int szerokosc = (i == l.size() - 1 && ostatniaSzerokosc > 0) ? ostatniaSzerokosc : 50;
        t += l[i].leftJustified(szerokosc, u' ') + QStringLiteral("\r\n");
    }
    return t;
}

QString gSql = BazowySqlListyNot();

}  // namespace

QString GlowaSqlListyNot()
{
    // Ends in "and", so a condition put before the tail must end in "and" as well.
    return linie({" select", "  nota.idnota,", "  nota.idfirma,", "  nota.data,", "  nota.numer,",
                  "  nota.obciazylismy,", "  nota.uznalismy,", "  nota.tresc,", "  nota.idkontrahent,",
                  "  nota.zalokowany,", "  nota.stronicowanie,", "  nota.lp,", "  nota.miesiac,", "  nota.rok,",
                  "  kontrahent.nazwa1", "from NOTA,KONTRAHENT", "where",
                  "    nota.idkontrahent=kontrahent.idkontrahent and "},
                 0);
}

QString OgonSqlListyNot()
{
    QString t = linie({"    nota.idfirma=:idfirma", "order by nota.rok,nota.miesiac,nota.numer,nota.idnota"}, 65);
    t.chop(2);  // no line break after the last line
    return t;
}

QString BazowySqlListyNot()
{
    return GlowaSqlListyNot() + OgonSqlListyNot();
}

QString& SqlListyNot()
{
    return gSql;
}
