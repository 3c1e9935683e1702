/*
 * Turns a database error into the Polish text shown to the user. RodzajBledu sorts the error into
 * a kind, OpisBleduBazy picks the advice for that kind, and TekstBleduBazy joins it with the
 * server's own words, which SlowaSerwera sets under a heading. An empty description is the agreed
 * sign for "no specific advice", not a failure.
 */
#include "app/OpisBleduBazy.h"

#include "data/FbBlad.h"
#include "data/RodzajBleduBazy.h"

QString OpisBleduBazy(const BladBazy& blad)
{
    // There is no default branch, so a compiler that checks switches over enums can point out a
    // newly added kind that has no text here.
    switch (RodzajBledu(blad)) {
    case RodzajBleduBazy::BrakPowiazanego:
        return QStringLiteral("Nie zapisano: wskazanej firmy lub odbiorcy nie ma w bazie (mógł zostać usunięty na "
                              "innym stanowisku). Proszę wybrać firmę lub odbiorcę z listy i zapisać ponownie.");
    // The reverse of the case above: there a saved record points to a missing one, here a record
    // to be deleted is still pointed to by others.
    case RodzajBleduBazy::SaPowiazania:
        return QStringLiteral("Nie usunięto: w bazie są inne dane powiązane z tym zapisem (odbiorcy lub noty). "
                              "Proszę najpierw usunąć lub zmienić te dane.");
    case RodzajBleduBazy::Konflikt:
        return QStringLiteral("Te same dane zmieniono w międzyczasie na innym stanowisku albo są właśnie "
                              "zmieniane, więc zmiany nie wykonano. Proszę otworzyć listę ponownie i powtórzyć "
                              "zmianę.");
    // The text promises that repeating the command reconnects, so it must change if the program
    // stops doing that.
    case RodzajBleduBazy::ZerwanePolaczenie:
        return QStringLiteral("Połączenie z bazą danych zostało przerwane. Proszę sprawdzić sieć i serwer bazy "
                              "danych, a następnie powtórzyć polecenie: program połączy się z bazą ponownie.");
    case RodzajBleduBazy::SerwerNiedostepny:
        return QStringLiteral("Serwer bazy danych nie odpowiada. Proszę sprawdzić, czy serwer jest włączony i "
                              "dostępny w sieci oraz czy program Wexon wskazuje właściwy serwer.");
    case RodzajBleduBazy::BazaNiedostepna:
        return QStringLiteral("Nie można otworzyć bazy danych: brak pliku bazy we wskazanym folderze, brak dostępu "
                              "do niego albo baza jest wyłączona. Proszę sprawdzić folder bazy danych (na "
                              "stanowisku sieciowym ustawiony programem Wexon).");
    case RodzajBleduBazy::OdmowaLogowania:
        return QStringLiteral("Serwer bazy danych odrzucił nazwę użytkownika lub hasło. Proszę wpisać dane "
                              "logowania do bazy w programie Wexon (pola „Użytkownik bazy” i „Hasło”) i sprawdzić "
                              "je przyciskiem „Sprawdź połączenie”.");
    case RodzajBleduBazy::BrakUprawnien:
        return QStringLiteral("Użytkownik bazy danych, którym program się loguje, nie ma uprawnień do tych danych. "
                              "Proszę poprosić administratora serwera bazy danych o nadanie uprawnień albo sprawdzić "
                              "dane logowania wpisane w programie Wexon.");
    case RodzajBleduBazy::Inny:
        break;
    }
    // Inny ends here, and the empty text makes TekstBleduBazy use its general sentence.
    return {};
}

QString TekstBleduBazy(const BladBazy& blad)
{
    // The program's own errors carry no engine code and are Polish already.
    if (blad.kody().empty())
        return blad.tekst();
    QString opis = OpisBleduBazy(blad);
    if (opis.isEmpty())
        opis = QStringLiteral("Baza danych nie wykonała polecenia.");
    // An error of kind Inny with the text "abc" gives the general sentence, a blank line, the
    // server heading and "abc" below it. With no server text nothing is appended, so no heading is
    // left hanging.
    return opis + SlowaSerwera(blad.tekst());
}

QString SlowaSerwera(const QString& tekstBazy)
{
    // Text of white space alone counts as empty after trimming.
    const QString t = tekstBazy.trimmed();
    if (t.isEmpty())
        return {};
    // The leading line breaks belong to the result, so callers append it directly to their
    // message.
    return QStringLiteral("\r\n\r\nKomunikat serwera bazy danych:\r\n") + t;
}
