/*
 * Works out the next note number of a company as the highest NUMER stored in a period plus one.
 * The same query serves two routes: one borrows the data module's query and default transaction to
 * show a proposal, the other runs in the caller's transaction for a number about to be stored.
 * firma.NrMiesieczna decides whether the period is the month or the year of the date. For storing,
 * the lock on the FIRMA row has to come before the maximum is read, both in one transaction.
 */
#include "data/Numeracja.h"

#include "data/DM.h"
#include "data/DataDnia.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"

#include <limits>

namespace {

// Both bounds are inclusive, so notes dated on the first and the last day of the period count.
const QString kSqlMaxNumer = QStringLiteral(
    "SELECT MAX (NUMER) FROM NOTA WHERE idfirma=:idfirma and data>=:dataod and data<=:datado");

int czytajMaxNumer(FbZapytanie& q, int idFirmy, const QDate& od, const QDate& doDnia)
{
    q.ustawSql(kSqlMaxNumer);
    q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(idFirmy));
    q.ustaw(QStringLiteral("dataod"), FbWartosc::calkowita(DzienBazy(od)));
    q.ustaw(QStringLiteral("datado"), FbWartosc::calkowita(DzienBazy(doDnia)));
    q.otworz();
    int wynik = 0;
    if (q.nastepny())
        wynik = static_cast<int>(q.calkowita(0));
    q.zamknij();
    return wynik;
}

int maxNumer(TDataModule1& dm, int idFirmy, const QDate& od, const QDate& doDnia)
{
    // A fresh transaction sees what other workstations have committed.
    if (dm.IBTransaction1.aktywna())
        dm.IBTransaction1.zatwierdz();
    // Replaces the SQL of the shared ibqNota, so no caller may rely on what that query held
    // before.
    const int wynik = czytajMaxNumer(dm.ibqNota, idFirmy, od, doDnia);
    dm.IBTransaction1.zatwierdz();
    return wynik;
}

int kolejnyNumer(int najwyzszy)
{
    // NUMER is a 32-bit column: past its top there is no next number.
    if (najwyzszy == std::numeric_limits<int>::max())
        throw BrakKolejnegoNumeru(
            QStringLiteral("Nie można zaproponować kolejnego numeru noty: numer %1 jest największym, "
                           "jaki może mieć nota.\r\nProszę wpisać wolny numer ręcznie.")
                .arg(najwyzszy)
                .toStdString());
    // An empty period gives 0 and so proposes 1; a highest number of 41 proposes 42.
    return najwyzszy + 1;
}

}  // namespace

int MaxNumerMiesiaca(TDataModule1& dm, int idFirmy, const QDate& data)
{
    return maxNumer(dm, idFirmy, PierwszyDzienMiesiaca(data), OstatniDzienMiesiaca(data));
}

int MaxNumerRoku(TDataModule1& dm, int idFirmy, const QDate& data)
{
    return maxNumer(dm, idFirmy, PierwszyDzienRoku(data), OstatniDzienRoku(data));
}

int ProponowanyNumer(TDataModule1& dm, const Firma& firma, const QDate& data)
{
    return kolejnyNumer(firma.NrMiesieczna ? MaxNumerMiesiaca(dm, firma.IDFIRMA, data)
                                           : MaxNumerRoku(dm, firma.IDFIRMA, data));
}

int ProponowanyNumer(FbTransakcja& t, const Firma& firma, const QDate& data)
{
    FbZapytanie q(t);
    return kolejnyNumer(czytajMaxNumer(q, firma.IDFIRMA, PoczatekOkresu(firma, data), KoniecOkresu(firma, data)));
}

QDate PoczatekOkresu(const Firma& firma, const QDate& data)
{
    return firma.NrMiesieczna ? PierwszyDzienMiesiaca(data) : PierwszyDzienRoku(data);
}

QDate KoniecOkresu(const Firma& firma, const QDate& data)
{
    return firma.NrMiesieczna ? OstatniDzienMiesiaca(data) : OstatniDzienRoku(data);
}

bool TenSamOkresNumeracji(const Firma& firma, const QDate& a, const QDate& b)
{
    // Comparing the starts is enough, as a period has just one: with monthly numbering 3 and 28
    // May both give 1 May, while 31 May and 1 June differ.
    return PoczatekOkresu(firma, a) == PoczatekOkresu(firma, b);
}

int NumerDoZapisu(FbTransakcja& t, const Firma& firma, const QDate& data)
{
    // Without the lock first, two transactions could both read 41 and both store 42.
    ZablokujNumeracje(t, firma);
    return ProponowanyNumer(t, firma, data);
}

void ZablokujNumeracje(FbTransakcja& t, const Firma& firma)
{
    FbZapytanie blokada(t, QStringLiteral("select IDFIRMA from FIRMA where IDFIRMA=:idfirma with lock"));
    blokada.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(firma.IDFIRMA));
    blokada.otworz();
    // WITH LOCK locks a row as it is fetched, so the loop must run even though its body is empty.
    // The lock lasts until t ends.
    while (blokada.nastepny()) {
    }
    blokada.zamknij();
}
