/*
 * Collects the recipient ids of the listed rows into a set and crosses each off once its row is
 * met: first in one scan of the company's recipients, then by a separate lookup for each id still
 * left.
 */
#include "notes/NipyOdbiorcow.h"

#include "data/FbZapytanie.h"
#include "notes/ListaNot.h"

#include <QSet>

QHash<int, QString> NipyOdbiorcow(FbTransakcja& transakcja, const ListaNot& lista, int idFirmy)
{
    QSet<int> potrzebne;
    for (int i = 0; i < lista.liczba(); ++i)
        potrzebne.insert(lista.wiersz(i).IDKONTRAHENT);
    QHash<int, QString> nipy;
    if (potrzebne.isEmpty())
        return nipy;
    FbZapytanie q(transakcja, QStringLiteral("select IDKONTRAHENT, NIP from KONTRAHENT where IDFIRMA=:idfirma"));
    q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(idFirmy));
    q.otworz();
    while (q.nastepny()) {
        const int id = static_cast<int>(q.calkowita(0));
        // remove() is true only for an id still wanted, so recipients not on the list are skipped.
        if (potrzebne.remove(id))
            nipy.insert(id, q.tekstPrzyciety(1));
    }
    q.zamknij();
    if (potrzebne.isEmpty())
        return nipy;
    q.ustawSql(QStringLiteral("select NIP from KONTRAHENT where IDKONTRAHENT=:idkontrahent"));
    // An id without a KONTRAHENT row gets no entry in the result.
    for (int id : std::as_const(potrzebne)) {
        q.ustaw(QStringLiteral("idkontrahent"), FbWartosc::calkowita(id));
        q.otworz();
        if (q.nastepny())
            nipy.insert(id, q.tekstPrzyciety(0));
        q.zamknij();
    }
    return nipy;
}
