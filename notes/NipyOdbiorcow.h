#pragma once

#include <QHash>
#include <QString>

class FbTransakcja;
class ListaNot;

// The NIP of every recipient of the listed positions, by IDKONTRAHENT,
// trimmed. Read in the list's own transaction, so it belongs to the same
// snapshot as the names the list shows: the company's recipients in one
// statement, one more for each recipient of another company.
QHash<int, QString> NipyOdbiorcow(FbTransakcja& transakcja, const ListaNot& lista, int idFirmy);
