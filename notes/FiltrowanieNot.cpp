/*
 * Turns the note filter into the list's SQL and carries out the command that changes it. actFiltr
 * has filtrNot() edited, replaces the shared statement in SqlListyNot() and makes the model read
 * the list again. A statement with a text condition holds just the parameter's name, so
 * UstawParametrFiltru has to give it a value before the query runs.
 */
#include "notes/FiltrowanieNot.h"

#include "app/Uzytkownik.h"
#include "data/DataDnia.h"
#include "data/FbZapytanie.h"
#include "data/Tekst.h"
#include "notes/FiltrNot.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/SqlListyNot.h"
#include "notes/TekstKwoty.h"

namespace {
const QString kParametrTresci = QStringLiteral("fraza");
const QString kWierszTresci = QStringLiteral("      upper(nota.tresc) like '%' || :fraza || '%' and \r\n");
}  // namespace

// Each line ends in "and", so the result cannot stand alone: the tail of the statement has to go
// on with a condition.
QString FiltrowanieNot::WarunkiFiltru(const FiltrNot& f)
{
    const QString nl = QStringLiteral("\r\n");
    QString w;
    if (f.IDKontrahent != 0)
        w += QStringLiteral("    nota.idkontrahent=") + QString::number(f.IDKontrahent) + QStringLiteral(" and ") + nl;
    w += QStringLiteral("      nota.obciazylismy>=") + KwotaSql(f.ObciazylismyOd)
         + QStringLiteral(" and nota.obciazylismy<=") + KwotaSql(f.ObciazylismyDo) + QStringLiteral(" and ") + nl;
    w += QStringLiteral("      nota.uznalismy>=") + KwotaSql(f.UznalismyOd) + QStringLiteral(" and nota.uznalismy<=")
         + KwotaSql(f.UznalismyDo) + QStringLiteral(" and           ") + nl;
    w += QStringLiteral("      nota.data>=") + QString::number(DzienBazy(f.DataOd)) + QStringLiteral(" and nota.data<=")
         + QString::number(DzienBazy(f.DataDo)) + QStringLiteral(" and ") + nl;
    // Text of nothing but spaces counts as empty and adds no condition.
    if (!przytnij(f.Tresc).isEmpty())
        w += kWierszTresci;
    return w;
}

QString FiltrowanieNot::SqlFiltrowany(const FiltrNot& filtr)
{
    return GlowaSqlListyNot() + WarunkiFiltru(filtr) + OgonSqlListyNot();
}

// Recognises a filtered statement by the date condition, which WarunkiFiltru writes for every
// filter. A change to its spelling there has to be made here too.
bool FiltrowanieNot::Filtrowany(const QString& sql)
{
    return sql.contains(QStringLiteral("nota.data>="));
}

// Asks the statement, not the filter, whether there is something to bind, so a list statement
// without the text condition passes through untouched.
void FiltrowanieNot::UstawParametrFiltru(FbZapytanie& q, const FiltrNot& filtr)
{
    if (!q.maParametr(kParametrTresci))
        return;
    // The statement adds any characters before and after; % and _ typed
    // keep their meaning.
    q.ustaw(kParametrTresci, FbWartosc::napis(przytnij(filtr.Tresc).toUpper()));
}

void FiltrowanieNot::actFiltr()
{
    const int r = uzytkownik().EdytujFiltr(filtrNot(), model_.AktualnaFirma.IDFIRMA);
    if (r == 1) {
        SqlListyNot() = SqlFiltrowany(filtrNot());
        model_.ustawPanelFiltru(QStringLiteral(" Filtrowane"));
    } else if (r == 2) {
        SqlListyNot() = BazowySqlListyNot();
        model_.ustawPanelFiltru(QStringLiteral(" "));
    } else {
        // Cancelling leaves the statement, the panel and the list as they were.
        return;
    }
    // The panel first: re-reading sets the actions from it.
    model_.WczytajListeNot();
    model_.UstawAkcje();
}
