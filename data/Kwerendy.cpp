/*
 * Looks up one company or recipient by its id and returns trimmed fields or ready-made text. The
 * queries belong to the shared data module, so each lookup sets its SQL and parameter anew, reads
 * at most one row, closes the cursor and commits IBTransaction1.
 */
#include "data/Kwerendy.h"

#include "data/DM.h"
#include "data/Tekst.h"

namespace {

// The constant text lets ustawSql recognise a repeated lookup and keep the prepared statement.
const QString kSqlFirma = QStringLiteral("select * from FIRMA where IDFIRMA=:idfirma");
const QString kSqlKontrahent = QStringLiteral("select * from KONTRAHENT where IDKONTRAHENT=:idkontrahent");
const QString kNowaLinia = QStringLiteral("\r\n");

// Reads the recipient's row through czytaj; an empty text when there is none.
template <typename Czytaj>
QString zOdbiorcy(TDataModule1& dm, int idOdbiorcy, Czytaj czytaj)
{
    // Other workstations may have changed the recipient since our snapshot.
    if (dm.IBTransaction1.aktywna())
        dm.IBTransaction1.zatwierdz();
    FbZapytanie& q = dm.ibqKontrahent;
    q.ustawSql(kSqlKontrahent);
    q.ustaw(QStringLiteral("idkontrahent"), FbWartosc::calkowita(idOdbiorcy));
    q.otworz();
    QString wynik;
    if (q.nastepny())
        wynik = czytaj(q);
    // The cursor is closed while its transaction is still active; the commit that follows would
    // end it anyway. The text was built before this, while the row was current.
    q.zamknij();
    dm.IBTransaction1.zatwierdz();
    return wynik;
}

}  // namespace

// Returns whether the company exists. Unlike zOdbiorcy it does not commit before reading, only
// afterwards. IDFIRMA in firma is left as the caller set it, in both cases.
bool DaneFirmy(TDataModule1& dm, int idFirmy, Firma& firma)
{
    FbZapytanie& q = dm.ibqFirma;
    q.ustawSql(kSqlFirma);
    q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(idFirmy));
    q.otworz();
    const bool jest = q.nastepny();
    if (jest) {
        firma.NAZWA1 = q.tekstPrzyciety("NAZWA1");
        firma.NAZWA2 = q.tekstPrzyciety("NAZWA2");
        firma.ULICA = q.tekstPrzyciety("ULICA");
        firma.NUMERDOMU = q.tekstPrzyciety("NUMERDOMU");
        firma.MIEJSCOWOSC = q.tekstPrzyciety("MIEJSCOWOSC");
        firma.KODPOCZTOWY = q.tekstPrzyciety("KODPOCZTOWY");
        firma.NIP = q.tekstPrzyciety("NIP");
        firma.SYSTEMNUMERACJI = q.tekstPrzyciety("SYSTEMNUMERACJI");
        firma.NrMiesieczna = FlagaZTekstu(q.tekstPrzyciety("NRMIESIECZNA"));
    } else {
        // The flag keeps its value: callers test the result first.
        for (QString* t : {&firma.NAZWA1, &firma.NAZWA2, &firma.ULICA, &firma.NUMERDOMU, &firma.MIEJSCOWOSC,
                           &firma.KODPOCZTOWY, &firma.NIP, &firma.SYSTEMNUMERACJI})
            t->clear();
    }
    q.zamknij();
    dm.IBTransaction1.zatwierdz();
    return jest;
}

QString NazwaOdbiorcy(TDataModule1& dm, int idOdbiorcy)
{
    return zOdbiorcy(dm, idOdbiorcy, [](const FbZapytanie& q) {
        // The space is added even when NAZWA2 is empty, so a found recipient never gives an empty
        // text.
        return q.tekstPrzyciety("NAZWA1") + u' ' + q.tekstPrzyciety("NAZWA2");
    });
}

QString AdresOdbiorcy(TDataModule1& dm, int idOdbiorcy)
{
    return zOdbiorcy(dm, idOdbiorcy, [](const FbZapytanie& q) {
        // Always two lines; a separator only before a part that is there.
        const QString spacja = QStringLiteral(" ");
        // With every part filled in, the second line reads like "Polna 5, 00-001 Warszawa.
        // Polska".
        QString adres = liniaAdresu(q.tekstPrzyciety("NAZWA1"), {{spacja, q.tekstPrzyciety("NAZWA2")}}) + kNowaLinia +
                        liniaAdresu(q.tekstPrzyciety("ULICA"), {{spacja, q.tekstPrzyciety("NUMERDOMU")},
                                                                {QStringLiteral(", "), q.tekstPrzyciety("KODPOCZTOWY")},
                                                                {spacja, q.tekstPrzyciety("MIEJSCOWOSC")},
                                                                {QStringLiteral(". "), q.tekstPrzyciety("KRAJ")}});
        const QString nip = q.tekstPrzyciety("NIP");
        // The third line appears only when there is a NIP, so the address has two or three lines,
        // with no line break at the end.
        if (!nip.isEmpty())
            adres += kNowaLinia + QStringLiteral("NIP: ") + nip;
        return adres;
    });
}
