#pragma once

#include "app/ZmianyWMiedzyczasie.h"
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
// (FbTransakcja::Zapis), after najpierw (a check that may refuse the
// change), its parameters bound by wiaz, then dalej (what belongs to the
// same change), and commits. On failure nothing of it stays
// and the error goes on; the list's snapshot is not touched either way.
void WykonajZapis(FbPolaczenie& polaczenie, const QString& sql, const std::function<void(FbZapytanie&)>& wiaz,
                  const std::function<void(FbZapytanie&, FbTransakcja&)>& dalej = {},
                  const std::function<void(FbTransakcja&)>& najpierw = {});

// The name and address fields that differ between a record as a dialog was
// opened with it and as it is stored now, under their dialog labels.
template <class Rekord>
void PorownajAdres(QList<ZmianaPola>& zmiany, const Rekord& bylo, const Rekord& jest)
{
    PorownajPole(zmiany, QStringLiteral("Nazwa"), bylo.NAZWA1, jest.NAZWA1);
    PorownajPole(zmiany, QStringLiteral("Nazwa (druga linia)"), bylo.NAZWA2, jest.NAZWA2);
    PorownajPole(zmiany, QStringLiteral("Ulica"), bylo.ULICA, jest.ULICA);
    PorownajPole(zmiany, QStringLiteral("Numer"), bylo.NUMERDOMU, jest.NUMERDOMU);
    PorownajPole(zmiany, QStringLiteral("Kod"), bylo.KODPOCZTOWY, jest.KODPOCZTOWY);
    PorownajPole(zmiany, QStringLiteral("Miejscowość"), bylo.MIEJSCOWOSC, jest.MIEJSCOWOSC);
    PorownajPole(zmiany, QStringLiteral("Kraj"), bylo.KRAJ, jest.KRAJ);
    PorownajPole(zmiany, QStringLiteral("NIP"), bylo.NIP, jest.NIP);
    PorownajPole(zmiany, QStringLiteral("Telefon (kontakt)"), bylo.TELEFON, jest.TELEFON);
}
