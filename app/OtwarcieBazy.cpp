#include "app/OtwarcieBazy.h"

#include "app/Komunikaty.h"
#include "data/DM.h"
#include "data/FbBlad.h"
#include "data/FbSerwis.h"
#include "data/TrasaUslug.h"

#include <ibase.h>

namespace {

// The services of the engine that serves the database, the way its
// connection would reach it (it cannot be asked: the database is shut).
void wlaczBaze(const QString& nazwaBazy, const QString& uzytkownik, const QString& haslo)
{
    const TrasaUslug trasa = TrasaDlaBazy(nazwaBazy, QString());
    FbSerwis serwis;
    serwis.polacz(trasa.menedzer, uzytkownik, haslo);
    serwis.wlaczBaze(trasa.baza);
    try {
        serwis.rozlacz();
    } catch (const BladBazy&) {
        // Online already; the detach changes nothing of it.
    }
}

}  // namespace

std::unique_ptr<TDataModule1> OtworzBazeProgramu(const QString& nazwaBazy, const QString& uzytkownik,
                                                 const QString& haslo)
{
    try {
        return std::make_unique<TDataModule1>(nazwaBazy, uzytkownik, haslo);
    } catch (const BladBazy& e) {
        if (!e.ma(isc_shutdown))
            throw;
        if (Zapytaj(QStringLiteral("Baza danych jest wyłączona. Tak zostaje, gdy odtwarzanie archiwum przerwano "
                                   "przed jego końcem (np. program zamknięto w trakcie) albo gdy administrator "
                                   "wyłączył bazę. Czy włączyć bazę danych ponownie?")) != kIdTak)
            throw;
    }
    wlaczBaze(nazwaBazy, uzytkownik, haslo);
    return std::make_unique<TDataModule1>(nazwaBazy, uzytkownik, haslo);
}
