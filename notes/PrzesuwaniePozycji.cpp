#include "notes/PrzesuwaniePozycji.h"

#include "app/Komunikaty.h"
#include "data/DataDnia.h"
#include "data/FbZapytanie.h"
#include "notes/InstrukcjeNoty.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/PozycjaNoty.h"

namespace {

PozycjaNoty pozycjaWiersza(const ListaNot& lista, int r)
{
    const ListaNot::Wiersz& w = lista.wiersz(r);
    return PozycjaNoty{w.NUMER, DataZDniaBazy(w.DATA), w.IDKONTRAHENT, w.OBCIAZYLISMY, w.UZNALISMY, lista.TRESC(r)};
}

}  // namespace

void PrzesuwaniePozycji::actUp()
{
    przesun(-1);
}

void PrzesuwaniePozycji::actDown()
{
    przesun(+1);
}

void PrzesuwaniePozycji::przesun(int krok)
{
    const ListaNot& lista = model_.lista();
    const int biezacy = model_.biezacy();
    const int sasiad = biezacy + krok;
    QString komunikat;
    if (biezacy < 0 || sasiad < 0 || sasiad >= lista.liczba()) {
        komunikat = krok < 0 ? QStringLiteral("To jest pierwsza pozycja. Nie można przesunąć.")
                             : QStringLiteral("To jest ostatnia pozycja. Nie można przesunąć.");
    } else if (lista.wiersz(sasiad).NUMER != lista.wiersz(biezacy).NUMER) {
        komunikat = (krok < 0 ? QStringLiteral("To jest już pierwsza pozycja noty księgowej numer ")
                              : QStringLiteral("To jest już ostatnia pozycja noty księgowej numer "))
                    + model_.sNumer(biezacy) + QStringLiteral(" !");
    }
    if (!komunikat.isEmpty()) {
        PokazBlad(komunikat);
        return;
    }

    const int idBiezacej = lista.wiersz(biezacy).IDNOTA;
    const int idSasiada = lista.wiersz(sasiad).IDNOTA;
    const PozycjaNoty tresciBiezacej = pozycjaWiersza(lista, biezacy);
    const PozycjaNoty tresciSasiada = pozycjaWiersza(lista, sasiad);

    // Both rows change in one transaction: a failure of either update
    // leaves both as they were, never two rows with equal contents.
    model_.Zapisz([&](FbTransakcja& t) {
        FbZapytanie q(t, SqlUpdateNoty());
        UstawParametryPozycji(q, tresciBiezacej);
        q.ustaw(QStringLiteral("idnota"), FbWartosc::calkowita(idSasiada));
        q.wykonaj();
        UstawParametryPozycji(q, tresciSasiada);
        q.ustaw(QStringLiteral("idnota"), FbWartosc::calkowita(idBiezacej));
        q.wykonaj();
    });
    model_.WczytajListeNot();
    // The selection follows the moved contents.
    model_.WrocDoPozycji(sasiad);
}
