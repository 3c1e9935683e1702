/*
 * Checks the text of the filtered list query without a database. WarunkiFiltru turns a FiltrNot
 * into conditions, and SqlFiltrowany puts them between the head and the tail of the base query.
 * The comparison is exact, down to spaces and CR LF.
 */
#include "DrukQt.h"

#include "notes/FiltrNot.h"
#include "notes/FiltrowanieNot.h"
#include "notes/SqlListyNot.h"

#include <gtest/gtest.h>

#include <QLocale>

TEST(FiltrSql, WarunkiMiedzyGlowaIOgonem)
{
    const QString nl = "\r\n";
    // The default range ends on the given day, 45356, and starts 61 days earlier, on 45295.
    FiltrNot domyslny = FiltrNot::domyslny(QDate(2024, 3, 5));
    FiltrNot pelny = domyslny;
    // With recipient 0, as in the default filter, this condition is left out.
    pelny.IDKontrahent = 17;
    // Amounts are written in units without needless zeros: -125000 becomes -12.5 and 1 becomes
    // 0.0001.
    pelny.ObciazylismyOd = -125000;
    pelny.ObciazylismyDo = 1;
    pelny.UznalismyOd = 5000;
    pelny.UznalismyDo = 999999999999999999LL;
    pelny.DataOd = QDate(1899, 12, 30);
    pelny.DataDo = QDate(2024, 1, 1);
    pelny.Tresc = "  O'BRIEN 50%_ ";
    FiltrNot spacje = domyslny;
    // Spaces alone count as no text, so neither the condition nor its parameter appears.
    spacje.Tresc = "   ";

    const struct {
        const char* nazwa;
        FiltrNot filtr;
        QString warunki;
    } przypadki[] = {
        {"domyslny", domyslny,
         "      nota.obciazylismy>=0 and nota.obciazylismy<=999999999 and " + nl +
             "      nota.uznalismy>=0 and nota.uznalismy<=999999999 and           " + nl +
             "      nota.data>=45295 and nota.data<=45356 and " + nl},
        {"pelny", pelny,
         "    nota.idkontrahent=17 and " + nl +
             "      nota.obciazylismy>=-12.5 and nota.obciazylismy<=0.0001 and " + nl +
             "      nota.uznalismy>=0.5 and nota.uznalismy<=99999999999999.9999 and           " + nl +
             "      nota.data>=0 and nota.data<=45292 and " + nl +
             "      upper(nota.tresc) like '%' || :fraza || '%' and " + nl},
        {"same spacje w tresci", spacje,
         "      nota.obciazylismy>=0 and nota.obciazylismy<=999999999 and " + nl +
             "      nota.uznalismy>=0 and nota.uznalismy<=999999999 and           " + nl +
             "      nota.data>=45295 and nota.data<=45356 and " + nl},
    };
    // The amounts keep a point whatever the locale.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    for (const auto& p : przypadki) {
        EXPECT_EQ(FiltrowanieNot::WarunkiFiltru(p.filtr), p.warunki) << p.nazwa;
        const QString sql = FiltrowanieNot::SqlFiltrowany(p.filtr);
        EXPECT_EQ(sql, GlowaSqlListyNot() + p.warunki + OgonSqlListyNot()) << p.nazwa;
        // Whether a filter is on can be told from the statement itself.
        EXPECT_TRUE(FiltrowanieNot::Filtrowany(sql));
        // The text fragment never becomes part of the statement.
        EXPECT_FALSE(sql.contains("BRIEN"));
    }
    QLocale::setDefault(QLocale::system());
    EXPECT_FALSE(FiltrowanieNot::Filtrowany(BazowySqlListyNot()));
    // The head ends with "and", as does every condition line, so zero or more conditions can be
    // put before the tail.
    EXPECT_TRUE(GlowaSqlListyNot().endsWith("    nota.idkontrahent=kontrahent.idkontrahent and \r\n"));
}
