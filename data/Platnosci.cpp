/*
 * Reads and writes the payment details of a company, kept as at most one PLATNOSCI row, and words
 * the due date of a note. Reading and writing work in the caller's transaction; PlatnosciFirmy
 * wraps the same read in the data module's transaction for callers that have none. Details equal
 * to the defaults are not stored at all, so a missing row and default details mean the same.
 */
#include "data/Platnosci.h"

#include "data/DM.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"

namespace {

const QString kSqlCzytaj =
    QStringLiteral("select NRKONTA, BANK, TERMIN, SPOSOB from PLATNOSCI where IDFIRMA=:idfirma");
// A company deleted meanwhile on another workstation gets nothing, as its
// own update changes nothing.
const QString kSqlZapisz = QStringLiteral(
    "MERGE INTO PLATNOSCI p USING (select IDFIRMA from FIRMA where IDFIRMA=:idfirma) f "
    "ON p.IDFIRMA=f.IDFIRMA "
    "WHEN MATCHED THEN UPDATE SET NRKONTA=:nrkonta, BANK=:bank, TERMIN=:termin, SPOSOB=:sposob "
    "WHEN NOT MATCHED THEN INSERT (IDFIRMA, NRKONTA, BANK, TERMIN, SPOSOB) "
    "VALUES (f.IDFIRMA, :nrkonta, :bank, :termin, :sposob)");
const QString kSqlUsun = QStringLiteral("DELETE FROM PLATNOSCI WHERE IDFIRMA=:idfirma");

}  // namespace

bool DanePlatnosci::puste() const
{
    // Blank texts alone are not enough: a term or a method other than the default still makes the
    // row worth keeping.
    return NRKONTA.trimmed().isEmpty() && BANK.trimmed().isEmpty() && TERMIN == kDomyslnyTermin &&
           SPOSOB.trimmed() == DomyslnySposob();
}

std::optional<DanePlatnosci> CzytajPlatnosci(FbTransakcja& t, int idFirmy)
{
    FbZapytanie q(t, kSqlCzytaj);
    q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(idFirmy));
    q.otworz();
    std::optional<DanePlatnosci> wynik;
    if (q.nastepny()) {
        DanePlatnosci d;
        // Columns are read by position, so this order must follow the select list. The texts come
        // from CHAR columns, padded with blanks, hence the trimming.
        d.NRKONTA = q.tekstPrzyciety(0);
        d.BANK = q.tekstPrzyciety(1);
        d.TERMIN = static_cast<int>(q.calkowita(2));
        d.SPOSOB = q.tekstPrzyciety(3);
        wynik = d;
    }
    q.zamknij();
    return wynik;
}

void ZapiszPlatnosci(FbTransakcja& t, int idFirmy, const DanePlatnosci& dane)
{
    FbZapytanie q(t, dane.puste() ? kSqlUsun : kSqlZapisz);
    q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(idFirmy));
    // The delete has no parameter but :idfirma, so the rest are bound under the same test that
    // chose the statement.
    if (!dane.puste()) {
        q.ustaw(QStringLiteral("nrkonta"), FbWartosc::napis(dane.NRKONTA.trimmed()));
        q.ustaw(QStringLiteral("bank"), FbWartosc::napis(dane.BANK.trimmed()));
        q.ustaw(QStringLiteral("termin"), FbWartosc::calkowita(dane.TERMIN));
        q.ustaw(QStringLiteral("sposob"), FbWartosc::napis(dane.SPOSOB.trimmed()));
    }
    q.wykonaj();
}

std::optional<DanePlatnosci> PlatnosciFirmy(TDataModule1& dm, int idFirmy)
{
    if (!dm.platnosci().dostepna)
        return std::nullopt;
    // Other workstations may have changed them since our snapshot.
    if (dm.IBTransaction1.aktywna())
        dm.IBTransaction1.zatwierdz();
    // Reached only when the table is known to be readable; otherwise this select would fail.
    std::optional<DanePlatnosci> wynik = CzytajPlatnosci(dm.IBTransaction1, idFirmy);
    dm.IBTransaction1.zatwierdz();
    return wynik;
}

QDate TerminZaplaty(const QDate& dataNoty, int dni)
{
    // Counts calendar days: 16.12.2026 and 14 days give 30.12.2026. An invalid date stays invalid.
    return dataNoty.addDays(dni);
}

QString OpisTerminuZaplaty(const QDate& dataNoty, int dni)
{
    // Polish: "1 dzień", every other number "dni".
    const QString jednostka = dni == 1 ? QStringLiteral("dzień") : QStringLiteral("dni");
    return QStringLiteral("%1 (%2 %3)")
        .arg(TerminZaplaty(dataNoty, dni).toString(QStringLiteral("dd.MM.yyyy")))
        .arg(dni)
        .arg(jednostka);
}

QString TekstTerminuZaplaty(const QDate& dataNoty, int dni)
{
    return QStringLiteral("Termin zapłaty: ") + OpisTerminuZaplaty(dataNoty, dni);
}
