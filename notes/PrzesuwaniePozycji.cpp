#include "notes/PrzesuwaniePozycji.h"

#include "app/Komunikaty.h"
#include "data/DataDnia.h"
#include "data/FbZapytanie.h"
#include "notes/InstrukcjeNoty.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/PozycjaNoty.h"

#include <stdexcept>

namespace {

PozycjaNoty pozycjaWiersza(const ListaNot& lista, int r)
{
    const ListaNot::Wiersz& w = lista.wiersz(r);
    return PozycjaNoty{w.NUMER, DataZDniaBazy(w.DATA), w.IDKONTRAHENT, w.OBCIAZYLISMY, w.UZNALISMY, lista.TRESC(r)};
}

// The position still holds what the list showed; read in t, its text as
// the list trims it.
bool bezZmian(FbTransakcja& t, int idNoty, const PozycjaNoty& byla)
{
    return CzytajPozycjeNoty(t, idNoty) == byla;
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
    // The contents are written as the list showed them: a row another
    // workstation changed or deleted meanwhile refuses the whole move, so
    // that its change is not undone nor its contents lost.
    model_.Zapisz([&](FbTransakcja& t) {
        if (!bezZmian(t, idSasiada, tresciSasiada) || !bezZmian(t, idBiezacej, tresciBiezacej)
            || !ZmienPozycjeNoty(t, idSasiada, tresciBiezacej) || !ZmienPozycjeNoty(t, idBiezacej, tresciSasiada))
            throw std::runtime_error(QStringLiteral("Pozycji nie przesunięto: jedną z nich zmieniono lub usunięto "
                                                    "w międzyczasie na innym stanowisku.")
                                         .toStdString());
    });
    model_.WczytajListeNot();
    // The selection follows the moved contents.
    model_.WrocDoPozycji(sasiad);
}
