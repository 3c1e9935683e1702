/*
 * Makes sure the database has the PLATNOSCI table and finds out whether this login can read it.
 * PrzygotujTabelePlatnosci looks for the table, and when it is missing builds a list of
 * statements, the CREATE TABLE first and then grants copied from FIRMA, and runs them in one
 * transaction. The table is then tried with a real read. Database errors end up as text in
 * StanTabeliPlatnosci, from which KomunikatBrakuPlatnosci picks its message.
 */
#include "data/TabelaPlatnosci.h"

#include "data/FbBlad.h"
#include "data/FbPolaczenie.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"

#include <ibase.h>

namespace {

bool jestTabela(FbPolaczenie& polaczenie)
{
    // A transaction of its own lets a second call, after a failed creation, see a table that
    // another workstation has committed meanwhile.
    FbTransakcja t(polaczenie);
    // The catalogue keeps unquoted names in capitals, so the name must be compared in capitals.
    FbZapytanie q(t, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME='PLATNOSCI'"));
    q.otworz();
    const bool jest = q.nastepny() && q.calkowita(0) > 0;
    q.zamknij();
    t.zatwierdz();
    return jest;
}

// A login without the right to read the table cannot use it; one that may
// read but not write finds out when it saves, like with any other table.
StanTabeliPlatnosci sprawdzDostep(FbPolaczenie& polaczenie, bool dodana)
{
    StanTabeliPlatnosci stan;
    stan.jest = true;
    stan.dodana = dodana;
    try {
        FbTransakcja t(polaczenie);
        FbZapytanie q(t, QStringLiteral("select first 1 IDFIRMA from PLATNOSCI"));
        q.otworz();
        // The row itself does not matter: an empty table passes too, since only a refusal by the
        // database throws.
        q.nastepny();
        q.zamknij();
        t.zatwierdz();
        stan.dostepna = true;
    } catch (const BladBazy& e) {
        // Here jest stays true and dostepna false, the pair that selects the "no access" message.
        stan.powod = e.tekst().trimmed();
    }
    return stan;
}

// Makes a quoted SQL identifier, doubling the quotes inside: AB"C becomes "AB""C". Names with
// small letters or spaces thus keep their exact form.
QString nazwaSql(const QString& nazwa)
{
    QString n = nazwa;
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

}  // namespace

QString TworzenieTabeliPlatnosci()
{
    // The cascade removes the payment row together with its company, so deleting a company is not
    // refused because of it. The CHECK makes the database itself refuse a term outside 0 to 999.
    return QStringLiteral(
        "CREATE TABLE PLATNOSCI (\n"
        "  IDFIRMA          INTEGER NOT NULL,\n"
        "  NRKONTA          CHAR(50) DEFAULT '' NOT NULL,\n"
        "  BANK             CHAR(60) DEFAULT '' NOT NULL,\n"
        "  TERMIN           INTEGER DEFAULT 14 NOT NULL,\n"
        "  SPOSOB           CHAR(30) DEFAULT 'przelew' NOT NULL,\n"
        "  CONSTRAINT PK_PLATNOSCI PRIMARY KEY (IDFIRMA),\n"
        "  CONSTRAINT CK_PLATNOSCI_TERMIN CHECK (TERMIN BETWEEN 0 AND 999),\n"
        "  CONSTRAINT FK_PLATNOSCI_FIRMA FOREIGN KEY (IDFIRMA) REFERENCES FIRMA (IDFIRMA) ON DELETE CASCADE\n"
        ")");
}

// Turns each right into one statement: user KASA with privilege S gives GRANT SELECT ON PLATNOSCI
// TO USER "KASA". DISTINCT merges a right that several grantors gave to the same user.
QStringList NadaniaPlatnosci(FbTransakcja& t)
{
    // Whole-table rights of users (8) and roles (13), PUBLIC among the
    // users; the one who makes the table owns it already.
    FbZapytanie q(t, QStringLiteral(
                         "select distinct trim(RDB$USER), RDB$USER_TYPE, RDB$PRIVILEGE from RDB$USER_PRIVILEGES "
                         "where RDB$RELATION_NAME='FIRMA' and RDB$OBJECT_TYPE=0 and RDB$FIELD_NAME is null "
                         "and RDB$PRIVILEGE in ('S','I','U','D') and RDB$USER_TYPE in (8,13) "
                         "and RDB$USER<>CURRENT_USER order by 1,2,3"));
    QStringList nadania;
    q.otworz();
    while (q.nastepny()) {
        const QString komu = q.tekst(0);
        const int rodzaj = static_cast<int>(q.calkowita(1));
        const QString p = q.tekstPrzyciety(2);
        // The last branch can only be D, because the query lets through just S, I, U and D. A
        // privilege added to the query needs its own branch here.
        const QString prawo = p == QStringLiteral("S")   ? QStringLiteral("SELECT")
                              : p == QStringLiteral("I") ? QStringLiteral("INSERT")
                              : p == QStringLiteral("U") ? QStringLiteral("UPDATE")
                                                         : QStringLiteral("DELETE");
        QString odbiorca;
        // PUBLIC is a keyword and must stay unquoted; in quotes after USER it would name an
        // ordinary user.
        if (rodzaj == 13)
            odbiorca = QStringLiteral("ROLE ") + nazwaSql(komu);
        else if (komu == QStringLiteral("PUBLIC"))
            odbiorca = QStringLiteral("PUBLIC");
        else
            odbiorca = QStringLiteral("USER ") + nazwaSql(komu);
        nadania << QStringLiteral("GRANT %1 ON PLATNOSCI TO %2").arg(prawo, odbiorca);
    }
    q.zamknij();
    return nadania;
}

void WykonajWJednejTransakcji(FbPolaczenie& polaczenie, const QStringList& instrukcje)
{
    // Each statement of the definition waits in the transaction until the
    // commit, which makes them all or, failing, none.
    FbTransakcja::Zapis(polaczenie, [&](FbTransakcja& t) {
        // The order of the list counts: the grants name a table that the first statement creates.
        for (const QString& sql : instrukcje) {
            FbZapytanie q(t, sql);
            q.wykonaj();
        }
    });
}

StanTabeliPlatnosci PrzygotujTabelePlatnosci(FbPolaczenie& polaczenie)
{
    try {
        if (jestTabela(polaczenie))
            return sprawdzDostep(polaczenie, false);
        QStringList instrukcje{TworzenieTabeliPlatnosci()};
        {
            // The block ends this reading transaction before the one that changes the definition
            // begins.
            FbTransakcja t(polaczenie);
            instrukcje << NadaniaPlatnosci(t);
            t.zatwierdz();
        }
        try {
            WykonajWJednejTransakcji(polaczenie, instrukcje);
        } catch (const BladBazy& e) {
            // Another workstation may have added it at the same moment.
            if (jestTabela(polaczenie))
                return sprawdzDostep(polaczenie, false);
            // The table is still missing, so the error is a real refusal. Its text and the
            // read-only code are kept for the message.
            StanTabeliPlatnosci stan;
            stan.powod = e.tekst().trimmed();
            stan.tylkoDoOdczytu = e.ma(isc_read_only_database);
            return stan;
        }
        return sprawdzDostep(polaczenie, true);
    } catch (const BladBazy& e) {
        // Catches failures outside the creation itself, such as reading the catalogue or the
        // grants; jest and dostepna stay false.
        StanTabeliPlatnosci stan;
        stan.powod = e.tekst().trimmed();
        return stan;
    }
}

QString KomunikatBrakuPlatnosci(const StanTabeliPlatnosci& stan)
{
    // Read-only is tested first because it is set only when adding failed, where jest is false as
    // well and the last text would otherwise be chosen.
    QString tekst =
        stan.tylkoDoOdczytu
            ? QStringLiteral("Nie można dodać do bazy danych tabeli danych płatności: baza danych jest ustawiona tylko "
                             "do odczytu. Program działa dalej bez danych płatności firm (rachunek, termin i sposób "
                             "zapłaty); tabela zostanie dodana przy pierwszym uruchomieniu po przywróceniu bazie "
                             "trybu zapisu.")
        : stan.jest ? QStringLiteral("Brak dostępu do tabeli danych płatności. Program działa dalej bez danych "
                                   "płatności firm (rachunek, termin i sposób zapłaty); dostęp może nadać "
                                   "właściciel bazy danych.")
                  : QStringLiteral("Nie udało się dodać do bazy danych tabeli danych płatności. Program działa "
                                   "dalej bez danych płatności firm (rachunek, termin i sposób zapłaty); tabelę "
                                   "doda uruchomienie programu przez właściciela bazy danych.");
    if (!stan.powod.isEmpty())
        tekst += QStringLiteral("\r\n") + stan.powod;
    return tekst;
}
