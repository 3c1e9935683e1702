/*
 * Keeps the SQL for single note positions together with the binding and reading of their values.
 * INSERT and UPDATE use the same parameter names, so UstawParametryPozycji serves both, while
 * idfirma for the one and idnota for the other are bound by the caller. The functions that run a
 * statement do so in the transaction they are given and leave its commit or rollback to the
 * caller.
 */
#include "notes/InstrukcjeNoty.h"

#include "data/DataDnia.h"
#include "data/FbZapytanie.h"
#include "data/Kwerendy.h"
#include "data/Tekst.h"

#include <QStringList>

QString SqlInsertNoty()
{
    // The joined text has no line break or semicolon at its end, which lets callers append a
    // RETURNING clause on a line of its own.
    return QStringList{"INSERT INTO NOTA", "(", "IDFIRMA,", "DATA,", "NUMER,", "IDKONTRAHENT,", "OBCIAZYLISMY,",
                       "UZNALISMY,", "TRESC,", "MIESIAC,", "ROK", ") ", "VALUES", "(", ":idfirma,", ":data,",
                       ":numer,", ":idkontrahent,", ":obciazylismy,", ":uznalismy,", ":tresc,", ":miesiac,", ":rok",
                       ")"}
        .join(QStringLiteral("\r\n"));
}

QString SqlUpdateNoty()
{
    return QStringList{"UPDATE NOTA", "SET", "  DATA=:data,", "  NUMER=:numer,", "  IDKONTRAHENT=:idkontrahent,",
                       "  OBCIAZYLISMY=:obciazylismy,", "  UZNALISMY=:uznalismy,", "  TRESC=:tresc,",
                       "  MIESIAC=:miesiac,", "  ROK=:rok", "WHERE", "  IDNOTA=:idnota"}
        .join(QStringLiteral("\r\n"));
}

QString SqlDeleteNoty()
{
    return QStringLiteral("DELETE FROM NOTA WHERE IDNOTA=:ID");
}

// The names have to match the placeholders of both statements. Month and year are worked out from
// the same date that is stored, so the three columns agree.
void UstawParametryPozycji(FbZapytanie& q, const PozycjaNoty& p)
{
    q.ustaw(QStringLiteral("data"), FbWartosc::calkowita(DzienBazy(p.Data)));
    q.ustaw(QStringLiteral("numer"), FbWartosc::calkowita(p.Numer));
    q.ustaw(QStringLiteral("idkontrahent"), FbWartosc::calkowita(p.IDKontrahent));
    q.ustaw(QStringLiteral("obciazylismy"), FbWartosc::kwota(p.Obciazylismy));
    q.ustaw(QStringLiteral("uznalismy"), FbWartosc::kwota(p.Uznalismy));
    q.ustaw(QStringLiteral("tresc"), FbWartosc::napis(przytnij(p.Tresc)));
    q.ustaw(QStringLiteral("miesiac"), FbWartosc::calkowita(MiesiacDaty(p.Data)));
    q.ustaw(QStringLiteral("rok"), FbWartosc::calkowita(RokDaty(p.Data)));
}

bool ZmienPozycjeNoty(FbTransakcja& t, int idNoty, const PozycjaNoty& p)
{
    // An UPDATE that met no row returns NULL.
    FbZapytanie q(t, SqlUpdateNoty() + QStringLiteral("\r\nRETURNING IDNOTA"));
    UstawParametryPozycji(q, p);
    q.ustaw(QStringLiteral("idnota"), FbWartosc::calkowita(idNoty));
    q.wykonaj();
    // Column 0 is the returned IDNOTA: a value means the row was there and has been changed, NULL
    // that nothing was.
    return !q.jestNull(0);
}

std::optional<PozycjaNoty> CzytajPozycjeNoty(FbTransakcja& t, int idNoty)
{
    FbZapytanie q(t, QStringLiteral("select NUMER, DATA, IDKONTRAHENT, OBCIAZYLISMY, UZNALISMY, TRESC from NOTA "
                                    "where IDNOTA=:id"));
    q.ustaw(QStringLiteral("id"), FbWartosc::calkowita(idNoty));
    q.otworz();
    std::optional<PozycjaNoty> p;
    // Columns are read by their place in the select list and the struct is filled by the order of
    // its members, so a change to either order has to be made here as well. Without a row p stays
    // empty.
    if (q.nastepny())
        p = PozycjaNoty{static_cast<int>(q.calkowita(0)), DataZDniaBazy(static_cast<int>(q.calkowita(1))),
                        static_cast<int>(q.calkowita(2)), q.kwota(3), q.kwota(4), przytnij(q.tekst(5))};
    q.zamknij();
    return p;
}

QString OdmowaUsunietejPozycji()
{
    return QStringLiteral("Tej pozycji noty już nie ma: usunięto ją na innym stanowisku. Zmian nie zapisano.");
}
