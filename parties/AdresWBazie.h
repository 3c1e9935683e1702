#pragma once

#include "data/FbWartosc.h"
#include "data/FbZapytanie.h"

#include <functional>

class FbPolaczenie;

// The name and address of a company or recipient record, read from the
// columns of the current row...
template <class Rekord>
void CzytajAdres(const FbZapytanie& q, Rekord& r)
{
    r.NAZWA1 = q.tekstPrzyciety("NAZWA1");
    r.NAZWA2 = q.tekstPrzyciety("NAZWA2");
    r.ULICA = q.tekstPrzyciety("ULICA");
    r.NUMERDOMU = q.tekstPrzyciety("NUMERDOMU");
    r.MIEJSCOWOSC = q.tekstPrzyciety("MIEJSCOWOSC");
    r.KODPOCZTOWY = q.tekstPrzyciety("KODPOCZTOWY");
    r.NIP = q.tekstPrzyciety("NIP");
    r.KRAJ = q.tekstPrzyciety("KRAJ");
    r.TELEFON = q.tekstPrzyciety("TELEFON");
}

// ...and bound to the statement's parameters named after the columns.
template <class Rekord>
void UstawAdres(FbZapytanie& q, const Rekord& r)
{
    q.ustaw(QStringLiteral("nazwa1"), FbWartosc::napis(r.NAZWA1));
    q.ustaw(QStringLiteral("nazwa2"), FbWartosc::napis(r.NAZWA2));
    q.ustaw(QStringLiteral("ulica"), FbWartosc::napis(r.ULICA));
    q.ustaw(QStringLiteral("numerdomu"), FbWartosc::napis(r.NUMERDOMU));
    q.ustaw(QStringLiteral("miejscowosc"), FbWartosc::napis(r.MIEJSCOWOSC));
    q.ustaw(QStringLiteral("kodpocztowy"), FbWartosc::napis(r.KODPOCZTOWY));
    q.ustaw(QStringLiteral("nip"), FbWartosc::napis(r.NIP));
    q.ustaw(QStringLiteral("kraj"), FbWartosc::napis(r.KRAJ));
    q.ustaw(QStringLiteral("telefon"), FbWartosc::napis(r.TELEFON));
}

// Runs a statement that changes a list's table in a transaction of its own
// (FbTransakcja::Zapis), its parameters bound by wiaz, then dalej (what
// belongs to the same change), and commits. On failure nothing of it stays
// and the error goes on; the list's snapshot is not touched either way.
void WykonajZapis(FbPolaczenie& polaczenie, const QString& sql, const std::function<void(FbZapytanie&)>& wiaz,
                  const std::function<void(FbZapytanie&, FbTransakcja&)>& dalej = {});
