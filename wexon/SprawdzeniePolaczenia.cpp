/*
 * Tries out one configuration entry by logging in to the database and running a small query, and
 * turns the outcome into a flag with a Polish message for the user. The entry's server and folder
 * are first joined into a database name, which serves both to connect and to label a failure. A
 * database error is sorted by kind into advice about the field to correct, followed by the
 * server's own text. A separate function supplies the text to show while the check is running.
 */
#include "KonfiguracjaStanowiska.h"

// The connection check, apart from the file rules: it alone needs the
// database client, which the file rules' fuzz target leaves out.

#include "app/OpisBleduBazy.h"
#include "app/Srodowisko.h"
#include "data/FbBlad.h"
#include "data/FbPolaczenie.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "data/RodzajBleduBazy.h"

namespace {

const QString TekstDziala = QStringLiteral("Połączenie działa.");

QString cudzyslow(const QString& t)
{
    return QStringLiteral("„") + t + QStringLiteral("”");
}

}  // namespace

// Blocks the caller until the attempt succeeds or fails. A BladBazy from any step becomes a
// negative result; other exceptions pass through to the caller.
KonfiguracjaStanowiska::Sprawdzenie KonfiguracjaStanowiska::sprawdzPolaczenie(const Wpis& wpis)
{
    // The name Kalvet itself will open from this line.
    const QString nazwa = NazwaBazy(zloz(wpis.serwer, wpis.sciezka), true);
    try {
        // Declared in order of dependence: the query, then the transaction, then the connection
        // are destroyed, on success and on error alike, before any catch block runs.
        FbPolaczenie polaczenie;
        polaczenie.otworz(nazwa, wpis.uzytkownik, wpis.haslo);
        FbTransakcja transakcja(polaczenie);
        // Rights are checked when the statement is prepared, for every
        // table it names.
        FbZapytanie zapytanie(transakcja, QStringLiteral("select 1 from rdb$database where exists(select 1 from FIRMA) "
                                                         "or exists(select 1 from KONTRAHENT) or exists(select 1 from NOTA)"));
        zapytanie.otworz();
        // Whether a row comes back is ignored. With all three tables empty the condition is false
        // and no row is returned, yet the check still succeeds, so a new, empty database passes.
        zapytanie.nastepny();
        return {true, TekstDziala};
    } catch (const BladBazy& e) {
        QString opis;
        switch (RodzajBledu(e)) {
        case RodzajBleduBazy::SerwerNiedostepny:
        case RodzajBleduBazy::ZerwanePolaczenie:
            opis = QStringLiteral("Brak połączenia z serwerem %1: serwer nie odpowiada albo nie ma takiego serwera. "
                                  "Proszę sprawdzić nazwę lub adres serwera oraz czy serwer bazy danych jest "
                                  "włączony i dostępny w sieci.")
                       .arg(cudzyslow(wpis.serwer));
            break;
        case RodzajBleduBazy::BazaNiedostepna:
            // Both values go into one arg call, so a "%2" typed in the server name stays as text
            // and is not replaced by the folder.
            opis = QStringLiteral("Serwer %1 odpowiada, ale nie może otworzyć bazy w folderze %2: nie ma jej tam "
                                  "albo serwer nie ma do niej dostępu. Proszę sprawdzić ścieżkę folderu bazy (tak, "
                                  "jak widzi go serwer).")
                       .arg(cudzyslow(wpis.serwer), cudzyslow(wpis.sciezka));
            break;
        case RodzajBleduBazy::OdmowaLogowania:
            opis = QStringLiteral("Serwer bazy danych odrzucił nazwę użytkownika lub hasło. Proszę sprawdzić pola "
                                  "„Użytkownik bazy” i „Hasło”.");
            break;
        case RodzajBleduBazy::BrakUprawnien:
            opis = QStringLiteral("Użytkownik bazy %1 nie ma uprawnień do danych programu Kalvet w tej bazie. Proszę "
                                  "poprosić administratora serwera bazy danych o nadanie uprawnień.")
                       .arg(cudzyslow(wpis.uzytkownik));
            break;
        default:
            // Kinds without advice of their own use the general description, with a fixed sentence
            // when that is empty, so the message never starts blank.
            opis = OpisBleduBazy(e);
            if (opis.isEmpty())
                opis = QStringLiteral("Nie udało się połączyć z bazą danych.");
            break;
        }
        // The database's own words below, as Kalvet shows them; they never
        // hold the password.
        return {false, opis + QStringLiteral("\nBaza danych: ") + nazwa +
                           SlowaSerwera(e.tekst()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))};
    }
}

// The limit is read from FbPolaczenie rather than written here, so the promised time follows the
// connection's setting: a limit of 10 reads "najdłużej 10 s".
QString KonfiguracjaStanowiska::tekstOczekiwania(const Wpis& wpis)
{
    return QStringLiteral("Sprawdzanie połączenia z serwerem %1 (najdłużej %2 s)…")
        .arg(cudzyslow(wpis.serwer))
        .arg(FbPolaczenie::limitPolaczenia());
}
