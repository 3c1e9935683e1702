/*
 * Describes the list's filter in words for the printouts. Conditions left at their defaults are
 * skipped, but the heading and the date range are written for any filter passed in. Whether a
 * filter is active is a separate question, answered by ListaFiltrowana from the SQL text.
 */
#include "printing/OpisFiltru.h"

#include "app/Formaty.h"
#include "data/Kwerendy.h"
#include "data/Tekst.h"
#include "notes/FiltrNot.h"
#include "notes/SqlListyNot.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
// An amount range from 0 to this value counts as no condition.
const int64_t kGornaGranica = 999999999LL * 10000;
}  // namespace

bool ListaFiltrowana()
{
    // An exact, case-sensitive match: the code that builds the statement must keep this spelling.
    return SqlListyNot().contains(QStringLiteral("nota.data>="));
}

QString OpisFiltru(TDataModule1& dm, const FiltrNot& f)
{
    QString t = QStringLiteral("Filtr zestawienia: ") + kCrLf;
    if (f.IDKontrahent != 0)
        t += QStringLiteral("Odbiorca: ") + NazwaOdbiorcy(dm, f.IDKontrahent) + kCrLf;
    // Moving either end is enough to show both.
    if (f.ObciazylismyOd != 0 || f.ObciazylismyDo != kGornaGranica)
        t += QStringLiteral("Obciążyliśmy (od - do): ") + KwotaNaTekst(f.ObciazylismyOd) + QStringLiteral(" - ") +
             KwotaNaTekst(f.ObciazylismyDo) + kCrLf;
    if (f.UznalismyOd != 0 || f.UznalismyDo != kGornaGranica)
        t += QStringLiteral("Uznaliśmy (od - do): ") + KwotaNaTekst(f.UznalismyOd) + QStringLiteral(" - ") +
             KwotaNaTekst(f.UznalismyDo) + kCrLf;
    t += QStringLiteral("Data (od - do): ") + DataNaTekst(f.DataOd) + QStringLiteral(" - ") + DataNaTekst(f.DataDo) +
         kCrLf;
    const QString fraza = przytnij(f.Tresc);
    // The phrase comes last and gets no line break.
    if (!fraza.isEmpty())
        t += QStringLiteral("Szukana fraza: ") + fraza;
    return t;
}

QString OpisFiltru(TDataModule1& dm)
{
    return OpisFiltru(dm, filtrNot());
}
