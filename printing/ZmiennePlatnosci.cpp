/*
 * Turns optional payment details into four fixed name and value pairs for filling a template; a
 * missing or empty record still gives the four names, with empty values.
 */
#include "printing/ZmiennePlatnosci.h"

#include "data/Platnosci.h"
#include "parties/RachunekBankowy.h"

QList<QPair<QString, QString>> ZmiennePlatnosci(const std::optional<DanePlatnosci>& dane, const QDate& dataNoty)
{
    QString termin, sposob, rachunek, bank;
    if (dane && !dane->puste()) {
        // An invalid date empties only the term.
        if (dataNoty.isValid())
            termin = OpisTerminuZaplaty(dataNoty, dane->TERMIN);
        sposob = dane->SPOSOB.trimmed();
        rachunek = RachunekWGrupach(dane->NRKONTA);
        bank = dane->BANK.trimmed();
    }
    return {{QStringLiteral("TERMINZAPLATY"), termin},
            {QStringLiteral("SPOSOBZAPLATY"), sposob},
            {QStringLiteral("NRRACHUNKU"), rachunek},
            {QStringLiteral("BANK"), bank}};
}
