#include "app/OtwarcieBazy.h"

#include "app/Komunikaty.h"
#include "data/DM.h"
#include "data/FbBlad.h"
#include "data/FbSerwis.h"

#include <QRegularExpression>

#include <ibase.h>

namespace {

// The services of the engine that serves the database: "host:path" is a
// server's, a plain path the embedded engine's.
void wlaczBaze(const QString& nazwaBazy, const QString& uzytkownik, const QString& haslo)
{
    static const QRegularExpression zHostem(QStringLiteral("^([^:/\\\\]{2,}):(.+)$"));
    const QRegularExpressionMatch m = zHostem.match(nazwaBazy);
    FbSerwis serwis;
    serwis.polacz(m.hasMatch() ? m.captured(1) + QStringLiteral(":service_mgr") : QStringLiteral("service_mgr"),
                  uzytkownik, haslo);
    serwis.wlaczBaze(m.hasMatch() ? m.captured(2) : nazwaBazy);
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
