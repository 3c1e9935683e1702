/*
 * Gives tests a private database file copied from a template, plus helpers that fill it with rows.
 * The constructor prepares the folder and the copy, while the static methods read build-time paths
 * and environment settings. The row helpers build on one another: each passes its SQL and named
 * values to WstawZwracajacId, which commits on the data module's shared transaction. Rows must be
 * added parent first, because the returned company and recipient ids go into later inserts.
 */
#include "BazaTestowa.h"

#include "data/DM.h"
#include "data/DataDnia.h"

#include <QFile>

#include <stdexcept>

#include <sys/stat.h>

BazaTestowa::BazaTestowa(const QString& zSzablonu)
{
    if (!katalog_.isValid())
        throw std::runtime_error("no temporary folder");
    ::chmod(QFile::encodeName(katalog_.path()).constData(), 0777);
    // QFile::copy refuses to overwrite an existing file and carries over the template's
    // permissions, so a read-only template would give a read-only copy without the chmod below.
    if (!QFile::copy(zSzablonu, plik()))
        throw std::runtime_error("cannot copy the template");
    ::chmod(QFile::encodeName(plik()).constData(), 0666);
}

QString BazaTestowa::szablon()
{
    return QStringLiteral(KALVET_SZABLON);
}

QString BazaTestowa::szablon2026_1_1()
{
    return QStringLiteral(KALVET_SZABLON_2026_1_1);
}

// The fallback applies only when the variable is unset; one set to an empty string is returned
// empty.
QString BazaTestowa::uzytkownik()
{
    return qEnvironmentVariable("ISC_USER", QStringLiteral("SYSDBA"));
}

QString BazaTestowa::haslo()
{
    return qEnvironmentVariable("ISC_PASSWORD", QStringLiteral("bluecanoe"));
}

// Only the exact value 1 counts: unset, "true" or "yes" all give false.
bool BazaTestowa::jestSerwer()
{
    return qEnvironmentVariable("KALVET_TEST_SERWER") == QStringLiteral("1");
}

// The commit also covers earlier uncommitted work on IBTransaction1. If execution throws, the
// commit is not reached.
void WykonajSql(TDataModule1& dm, const QString& sql)
{
    FbZapytanie q(dm.IBTransaction1, sql);
    q.wykonaj();
    dm.IBTransaction1.zatwierdz();
}

// The statement must end in a returning clause with the id as its first column, since column 0 is
// read before the commit. Parameter names are given without the colon: "n" fills :n.
int WstawZwracajacId(TDataModule1& dm, const QString& sql, const QList<QPair<QString, FbWartosc>>& parametry)
{
    FbZapytanie q(dm.IBTransaction1, sql);
    for (const auto& p : parametry)
        q.ustaw(p.first, p.second);
    q.wykonaj();
    const int id = static_cast<int>(q.calkowita(0));
    dm.IBTransaction1.zatwierdz();
    return id;
}

int DodajFirme(TDataModule1& dm, const QString& nazwa, const QString& szablon, bool miesieczna)
{
    return WstawZwracajacId(dm,
                  QStringLiteral("insert into FIRMA (NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, "
                                 "KRAJ, TELEFON, SYSTEMNUMERACJI, NRMIESIECZNA) values (:n, '', 'Długa', '1', "
                                 "'Łódź', '90-001', '', 'Polska', '', :s, :m) returning IDFIRMA"),
                  {{"n", FbWartosc::napis(nazwa)},
                   {"s", FbWartosc::napis(szablon)},
                   {"m", FbWartosc::napis(miesieczna ? "Y" : "N")}});
}

int DodajOdbiorce(TDataModule1& dm, int idFirmy, const QString& nazwa)
{
    return WstawZwracajacId(dm,
                  QStringLiteral("insert into KONTRAHENT (IDFIRMA, NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, "
                                 "KODPOCZTOWY, NIP, KRAJ, TELEFON, AKTYWNY) values (:f, :n, '', 'Polna', '2', "
                                 "'Gdańsk', '80-001', '', 'Polska', '', 'Y') returning IDKONTRAHENT"),
                  {{"f", FbWartosc::calkowita(idFirmy)}, {"n", FbWartosc::napis(nazwa)}});
}

// MIESIAC and ROK are derived from dzien, so they agree with DATA; a day falling on 5 March 2024
// stores 3 and 2024.
int DodajNote(TDataModule1& dm, int idFirmy, int idOdbiorcy, int dzien, int numer, int64_t obciazylismy,
              int64_t uznalismy, const QString& tresc)
{
    const QDate d = DataZDniaBazy(dzien);
    return WstawZwracajacId(dm,
                  QStringLiteral("insert into NOTA (IDFIRMA, DATA, NUMER, IDKONTRAHENT, OBCIAZYLISMY, UZNALISMY, "
                                 "TRESC, MIESIAC, ROK) values (:f, :d, :n, :k, :o, :u, :t, :m, :r) returning IDNOTA"),
                  {{"f", FbWartosc::calkowita(idFirmy)},
                   {"d", FbWartosc::calkowita(dzien)},
                   {"n", FbWartosc::calkowita(numer)},
                   {"k", FbWartosc::calkowita(idOdbiorcy)},
                   {"o", FbWartosc::kwota(obciazylismy)},
                   {"u", FbWartosc::kwota(uznalismy)},
                   {"t", FbWartosc::napis(tresc)},
                   {"m", FbWartosc::calkowita(d.month())},
                   {"r", FbWartosc::calkowita(d.year())}});
}
