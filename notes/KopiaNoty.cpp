/*
 * Copies a note by reading its positions into memory, giving them a new number and date there and
 * inserting them as new rows. Both forms of KopiujNote read through PozycjeNoty and write through
 * wstaw; they differ in where the number and the first position come from. Nothing here commits,
 * so the copy lasts only once the caller commits the transaction.
 */
#include "notes/KopiaNoty.h"

#include "data/DataDnia.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "data/Firma.h"
#include "data/Numeracja.h"
#include "notes/DolaczenieDoNoty.h"
#include "notes/InstrukcjeNoty.h"
#include "notes/PozycjaNoty.h"

namespace {

// The order by IDNOTA decides which position is the first: the one the dialog's version replaces
// and the one whose copy is returned.
const QString kSqlPozycjeNoty = QStringLiteral(
    "select IDKONTRAHENT, OBCIAZYLISMY, UZNALISMY, TRESC from NOTA "
    "where IDFIRMA = :idfirma and NUMER = :numer and DATA = :data order by IDNOTA");

// One statement serves all the rows, with its parameters set anew for each. 0 means that no row
// has been inserted yet, so only the first IDNOTA is kept: rows 41, 42 and 43 return 41.
int wstaw(FbTransakcja& t, const Firma& firma, const std::vector<PozycjaNoty>& pozycje)
{
    int pierwsza = 0;
    FbZapytanie q(t, SqlInsertNoty() + QStringLiteral("\r\nRETURNING IDNOTA"));
    for (const PozycjaNoty& p : pozycje) {
        q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(firma.IDFIRMA));
        UstawParametryPozycji(q, p);
        q.wykonaj();
        if (pierwsza == 0)
            pierwsza = static_cast<int>(q.calkowita(0));
    }
    return pierwsza;
}

}  // namespace

std::vector<PozycjaNoty> PozycjeNoty(FbTransakcja& t, const Firma& firma, int numer, const QDate& data)
{
    std::vector<PozycjaNoty> pozycje;
    FbZapytanie q(t, kSqlPozycjeNoty);
    q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(firma.IDFIRMA));
    q.ustaw(QStringLiteral("numer"), FbWartosc::calkowita(numer));
    q.ustaw(QStringLiteral("data"), FbWartosc::calkowita(DzienBazy(data)));
    q.otworz();
    while (q.nastepny()) {
        PozycjaNoty p;
        p.Numer = numer;
        p.Data = data;
        p.IDKontrahent = static_cast<int>(q.calkowita(0));
        // Exactly as stored, more than two decimals included.
        p.Obciazylismy = q.kwota(1);
        p.Uznalismy = q.kwota(2);
        p.Tresc = q.tekstPrzyciety(3);
        pozycje.push_back(p);
    }
    q.zamknij();
    return pozycje;
}

int KopiujNote(FbTransakcja& t, const Firma& firma, int numer, const QDate& data, const QDate& dzien)
{
    std::vector<PozycjaNoty> pozycje = PozycjeNoty(t, firma, numer, data);
    // Checked before the number is asked for, so a note that has vanished does not take one.
    if (pozycje.empty())
        return 0;
    // Asked for once, since all positions of a note share one number.
    const int nowyNumer = NumerDoZapisu(t, firma, dzien);
    for (PozycjaNoty& p : pozycje) {
        p.Numer = nowyNumer;
        p.Data = dzien;
    }
    return wstaw(t, firma, pozycje);
}

int KopiujNote(FbTransakcja& t, const Firma& firma, int numer, const QDate& data, const PozycjaNoty& pierwsza)
{
    std::vector<PozycjaNoty> pozycje = PozycjeNoty(t, firma, numer, data);
    if (pozycje.empty())
        return 0;
    // A working copy, because pierwsza is const and a proposed number is replaced before saving.
    PozycjaNoty wzor = pierwsza;
    if (wzor.NumerProponowany)
        wzor.Numer = NumerDoZapisu(t, firma, wzor.Data);
    else
        SprawdzNumerPrzedZapisem(t, firma, wzor, 0);
    // The edited position replaces the first one whole, recipient, amounts and text included; the
    // loop then changes only number and date in the others.
    pozycje.front() = wzor;
    for (PozycjaNoty& p : pozycje) {
        p.Numer = wzor.Numer;
        p.Data = wzor.Data;
    }
    return wstaw(t, firma, pozycje);
}
