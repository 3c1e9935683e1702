/*
 * Opens the restored database, looks for the required tables, then reads its shutdown mode. Both
 * readings share one transaction, and the first failed check decides the answer. A database error
 * becomes a reason too, with the server's words added, so BladBazy from these steps does not reach
 * the caller.
 */
#include "archive/KontrolaOdtworzenia.h"

#include "app/OpisBleduBazy.h"
#include "data/FbBlad.h"
#include "data/FbPolaczenie.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"

#include <QStringList>

QString PowodOdrzuceniaOdtworzonej(const QString& nazwaBazy, const QString& uzytkownik, const QString& haslo)
{
    FbPolaczenie baza;
    try {
        baza.otworz(nazwaBazy, uzytkownik, haslo);
    } catch (const BladBazy& b) {
        return QStringLiteral("Odtworzonej bazy nie można otworzyć.") + SlowaSerwera(b.tekst());
    }
    try {
        FbTransakcja tr(baza);
        // Starts with every required table; each one found is struck off, so what remains is
        // missing.
        QStringList brak{QStringLiteral("FIRMA"), QStringLiteral("KONTRAHENT"), QStringLiteral("NOTA")};
        {
            FbZapytanie q(tr, QStringLiteral("select RDB$RELATION_NAME from RDB$RELATIONS where "
                                             "coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$VIEW_BLR is null"));
            q.otworz();
            // System names are stored padded with blanks, hence the trimmed text.
            while (q.nastepny())
                brak.removeAll(q.tekstPrzyciety(0));
            q.zamknij();
        }
        int tryb = 0;
        {
            // Mode 0 means online; other values are degrees of shutdown.
            FbZapytanie q(tr, QStringLiteral("select MON$SHUTDOWN_MODE from MON$DATABASE"));
            q.otworz();
            if (q.nastepny())
                tryb = static_cast<int>(q.calkowita(0));
            q.zamknij();
        }
        tr.zatwierdz();
        if (!brak.isEmpty())
            return QStringLiteral("Archiwum nie zawiera danych programu (brak tabel: %1).").arg(brak.join(", "));
        if (tryb != 0)
            return QStringLiteral("Odtwarzanie nie zostało dokończone: odtworzona baza nie jest dostępna.");
    } catch (const BladBazy& b) {
        return QStringLiteral("Odtworzonej bazy nie można odczytać.") + SlowaSerwera(b.tekst());
    }
    return {};
}
