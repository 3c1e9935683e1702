#include "notes/KopiaNoty.h"

#include "data/DataDnia.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "data/Firma.h"
#include "data/Numeracja.h"
#include "notes/InstrukcjeNoty.h"
#include "notes/PozycjaNoty.h"

#include <vector>

namespace {

const QString kSqlPozycjeNoty = QStringLiteral(
    "select IDKONTRAHENT, OBCIAZYLISMY, UZNALISMY, TRESC from NOTA "
    "where IDFIRMA = :idfirma and NUMER = :numer and DATA = :data order by IDNOTA");

}  // namespace

int KopiujNote(FbTransakcja& t, const Firma& firma, int numer, const QDate& data, const QDate& dzien)
{
    std::vector<PozycjaNoty> pozycje;
    {
        FbZapytanie q(t, kSqlPozycjeNoty);
        q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(firma.IDFIRMA));
        q.ustaw(QStringLiteral("numer"), FbWartosc::calkowita(numer));
        q.ustaw(QStringLiteral("data"), FbWartosc::calkowita(DzienBazy(data)));
        q.otworz();
        while (q.nastepny()) {
            PozycjaNoty p;
            p.IDKontrahent = static_cast<int>(q.calkowita(0));
            // Exactly as stored, more than two decimals included.
            p.Obciazylismy = q.kwota(1);
            p.Uznalismy = q.kwota(2);
            p.Tresc = q.tekstPrzyciety(3);
            pozycje.push_back(p);
        }
        q.zamknij();
    }
    if (pozycje.empty())
        return 0;
    const int nowyNumer = NumerDoZapisu(t, firma, dzien);
    int pierwsza = 0;
    FbZapytanie q(t, SqlInsertNoty() + QStringLiteral("\r\nRETURNING IDNOTA"));
    for (PozycjaNoty& p : pozycje) {
        p.Numer = nowyNumer;
        p.Data = dzien;
        q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(firma.IDFIRMA));
        UstawParametryPozycji(q, p);
        q.wykonaj();
        if (pierwsza == 0)
            pierwsza = static_cast<int>(q.calkowita(0));
    }
    return pierwsza;
}
