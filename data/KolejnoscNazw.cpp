#include "data/KolejnoscNazw.h"

#include "data/FbBlad.h"
#include "data/FbPolaczenie.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "data/TabelaPlatnosci.h"

namespace {

bool jestKolejnosc(FbPolaczenie& polaczenie)
{
    FbTransakcja t(polaczenie);
    FbZapytanie q(t,
        QStringLiteral("select count(*) from RDB$COLLATIONS where "
                       "RDB$COLLATION_NAME='PL_PL'"));
    q.otworz();
    const bool jest = q.nastepny() && q.calkowita(0) > 0;
    q.zamknij();
    t.zatwierdz();
    return jest;
}

// The collation is tried where the lists use it: an ICU that lacks the
// locale or another version of it fails here, not in a window.
StanKolejnosciNazw sprobuj(FbPolaczenie& polaczenie, bool dodana)
{
    StanKolejnosciNazw stan;
    stan.dodana = dodana;
    try {
        FbTransakcja t(polaczenie);
        for (const char* sql : {"select first 1 IDFIRMA from FIRMA order by NAZWA1 collate PL_PL",
                 "select first 1 IDKONTRAHENT from KONTRAHENT order by NAZWA1 collate "
                 "PL_PL",
                 "select count(*) from RDB$DATABASE where "
                 "cast('Ł' as varchar(1) character set UTF8) collate PL_PL > 'M'"}) {
            FbZapytanie q(t, QString::fromUtf8(sql));
            q.otworz();
            q.nastepny();
            q.zamknij();
        }
        t.zatwierdz();
        stan.polska = true;
    } catch (const BladBazy& e) {
        stan.powod = e.tekst().trimmed();
    }
    return stan;
}

}  // namespace

QString TworzenieKolejnosciPolskiej()
{
    return QStringLiteral("CREATE COLLATION PL_PL FOR UTF8 FROM UNICODE 'LOCALE=pl_PL'");
}

StanKolejnosciNazw PrzygotujKolejnoscNazw(FbPolaczenie& polaczenie)
{
    try {
        if (jestKolejnosc(polaczenie))
            return sprobuj(polaczenie, false);
        try {
            WykonajWJednejTransakcji(polaczenie, {TworzenieKolejnosciPolskiej()});
        } catch (const BladBazy& e) {
            // Another workstation may have added it at the same moment.
            if (jestKolejnosc(polaczenie))
                return sprobuj(polaczenie, false);
            StanKolejnosciNazw stan;
            stan.powod = e.tekst().trimmed();
            return stan;
        }
        return sprobuj(polaczenie, true);
    } catch (const BladBazy& e) {
        StanKolejnosciNazw stan;
        stan.powod = e.tekst().trimmed();
        return stan;
    }
}

QString SortowanieNazw(const StanKolejnosciNazw& stan)
{
    return stan.polska ? QStringLiteral("nazwa1 collate PL_PL,nazwa2 collate PL_PL") : QStringLiteral("nazwa1,nazwa2");
}
