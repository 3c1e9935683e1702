/*
 * Keeps the cursor of a list within its rows while the list is read, searched and shortened; the
 * derived class holds the rows and supplies their count, keys and reading. Its otworzListe goes
 * through czytajListe, which resets the cursor, so whoever wants to return to a place must note it
 * beforehand and set it afterwards.
 */
#include "parties/ModelOknaStron.h"

#include "app/Komunikaty.h"
#include "data/FbTransakcja.h"
#include "data/FbWartosc.h"
#include "data/FbZapytanie.h"
#include "data/Kwerendy.h"

#include <exception>

void ModelOknaStron::ustawBiezacy(int wiersz)
{
    // With 5 rows, 9 becomes 4 and -3 becomes 0. The empty list is handled first, as qBound needs
    // an upper limit not below the lower one.
    const int nowy = liczba() == 0 ? -1 : qBound(0, wiersz, liczba() - 1);
    if (nowy == biezacy_)
        return;
    biezacy_ = nowy;
    emit biezacyZmieniony();
}

void ModelOknaStron::ZnakWSiatce(QChar znak)
{
    if (!ZnakSzukania(znak))
        return;
    lokSzukana_ += znak.toLower();
    szukajPrzyrostowo();
}

void ModelOknaStron::CofnijWSiatce()
{
    // Chopping an empty text does nothing. An empty text matches the first row, so the cursor
    // returns there.
    lokSzukana_.chop(1);
    szukajPrzyrostowo();
}

void ModelOknaStron::szukajPrzyrostowo()
{
    const int i = pierwszyZaczynajacySie(lokSzukana_, Qt::CaseInsensitive);
    if (i >= 0)
        ustawBiezacy(i);
    emit stanZmieniony();
}

void ModelOknaStron::czytajListe(FbTransakcja& t, FbZapytanie& q, const std::function<void()>& wyczysc,
                                 const std::function<void()>& przygotuj, const std::function<void()>& dodaj)
{
    q.zamknij();
    // Every re-open is a new snapshot.
    if (t.aktywna())
        t.zatwierdz();
    wyczysc();
    // The old position means nothing once the rows are cleared, and it stays -1 if the read fails.
    biezacy_ = -1;
    try {
        przygotuj();
        q.otworz();
        while (q.nastepny())
            dodaj();
        q.zamknij();
        uporzadkuj();
    } catch (...) {
        emit listaWczytana();
        throw;
    }
    // Set directly, not through ustawBiezacy, so that the change is signalled even if the number
    // is the same: the row may hold another record.
    biezacy_ = liczba() > 0 ? 0 : -1;
    emit listaWczytana();
    emit biezacyZmieniony();
}

bool ModelOknaStron::przejdzDo(int szukany)
{
    for (int i = 0; i < liczba(); ++i) {
        if (klucz(i) == szukany) {
            ustawBiezacy(i);
            return true;
        }
    }
    return false;
}

void ModelOknaStron::usunBiezacy(FbPolaczenie& polaczenie, const QString& sql, const QString& odmowa)
{
    // Noted now, because otworzListe below resets the cursor. Deleting row 4 of 5 leaves 4 rows
    // and the cursor on row 3.
    const int pozycja = biezacy_;
    const int id = biezacy_ >= 0 ? klucz(biezacy_) : 0;
    try {
        FbTransakcja::Zapis(polaczenie, [&](FbTransakcja& t) {
            FbZapytanie q(t, sql);
            q.ustaw(QStringLiteral("ID"), FbWartosc::calkowita(id));
            q.wykonaj();
        });
    } catch (const std::exception&) {
        PokazBlad(odmowa);
    }
    otworzListe();
    if (liczba() > 0)
        ustawBiezacy(qMin(qMax(pozycja, 0), liczba() - 1));
}
