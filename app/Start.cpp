#include "app/Start.h"

#include "app/Komunikaty.h"
#include "app/OpisBleduBazy.h"
#include "app/OtwarcieBazy.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "data/FbBlad.h"

#include <memory>

int UruchomKalvet(const Platforma& platforma, OknaStartu& okna, const Poswiadczenia& poswiadczenia)
{
    return UruchomKalvet(platforma, okna, [&](const QString&) { return poswiadczenia; });
}

int UruchomKalvet(const Platforma& platforma, OknaStartu& okna, const WyborPoswiadczen& wybor)
{
    if (InicjalizacjaStartowa(platforma) == WynikStartu::Przerwany)
        return 0;

    const QString blad = okna.zastosujStyl();
    if (!blad.isEmpty())
        PokazBlad(blad);

    okna.pokazOProgramie();

    const Poswiadczenia poswiadczenia = wybor(srodowisko().liniaSieciowa);
    std::unique_ptr<TDataModule1> dm;
    try {
        dm = OtworzBazeProgramu(srodowisko().nazwaBazy(), poswiadczenia.uzytkownik, poswiadczenia.haslo);
    } catch (const BladBazy& e) {
        // The reason below: what to check, then the location and the
        // database's own words (which never hold the password).
        const QString opis = OpisBleduBazy(e);
        PokazBlad(QStringLiteral("Połączenie z bazą zakończone niepowodzeniem.\r\n") +
                  (opis.isEmpty() ? QString() : opis + QStringLiteral("\r\n")) + QStringLiteral("Baza danych: ") +
                  srodowisko().nazwaBazy() + SlowaSerwera(e.tekst()));
        ZapiszUstawienia();
        return 0;
    }

    // A database the program could not give its payment details table is
    // used without them; the user is told once, here.
    if (!dm->platnosci().dostepna)
        PokazInformacje(KomunikatBrakuPlatnosci(dm->platnosci()));

    okna.uruchomOknoGlowne(*dm);
    dm.reset();
    ZapiszUstawienia();
    return 0;
}
