/*
 * Writes the listed positions to a CSV file. actEksportCsv handles the user's side: it asks for
 * the path, shows the busy state and turns BladWydruku into a message, while Zapisz does the
 * writing and only throws. Each row joins two sources, the list and the printouts' dataset built
 * from it, both read with the same row index.
 */
#include "printing/EksportCsv.h"

#include "app/Komunikaty.h"
#include "app/Uzytkownik.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/NipyOdbiorcow.h"
#include "printing/BladWydruku.h"
#include "printing/ZapisCsv.h"
#include "printing/ZbiorListyNot.h"

#include <QSaveFile>

// The titles stand in the order in which Zapisz writes the fields of a row; a column added or
// moved here must be changed there too.
const QString EksportCsv::kNaglowek[7] = {QStringLiteral("Data"),         QStringLiteral("Numer"),
                                          QStringLiteral("Odbiorca"),     QStringLiteral("NIP odbiorcy"),
                                          QStringLiteral("Obciążyliśmy"), QStringLiteral("Uznaliśmy"),
                                          QStringLiteral("Treść")};

void EksportCsv::actEksportCsv()
{
    const QString plik = uzytkownik().PlikDoZapisu(QStringLiteral(" Zapisz plik - eksport do arkusza"),
                                                   QStringLiteral("Arkusz CSV|*.csv"), QStringLiteral("csv"),
                                                   QStringLiteral("ZestawienieNot.csv"));
    // An empty path ends the export before the busy state is set, so there is nothing to undo.
    if (plik.isEmpty())
        return;
    uzytkownik().zajety(true);
    try {
        Zapisz(plik);
    } catch (const BladWydruku& e) {
        // The busy state ends before the message appears, here and on success.
        uzytkownik().zajety(false);
        PokazBlad(QStringLiteral("Nie można zapisać pliku eksportu.\r\n") + e.tekst());
        return;
    }
    uzytkownik().zajety(false);
    PokazInformacje(QStringLiteral("Eksport do arkusza zakończony !\r\nPozycji: %1\r\nPlik: %2")
                        .arg(model_.lista().liczba())
                        .arg(plik));
}

void EksportCsv::Zapisz(const QString& plik) const
{
    const ListaNot& lista = model_.lista();
    // The printouts' dataset: the same number, name and NIP as the register.
    const ZbiorListyNot zbior(lista, model_.AktualnaFirma.SYSTEMNUMERACJI,
                              NipyOdbiorcow(model_.ibtNota(), lista, model_.AktualnaFirma.IDFIRMA));
    // The field positions hold for all rows, so they are looked up once, before the loop.
    const int iNumer = zbior.indeksPola(QStringLiteral("sNumer"));
    const int iNip = zbior.indeksPola(QStringLiteral("NIP"));

    // QSaveFile collects the data in a temporary file; an exception before commit discards it and
    // leaves an earlier export as it was.
    QSaveFile cel(plik);
    if (!cel.open(QIODevice::WriteOnly))
        throw BladWydruku(plik + QStringLiteral(": ") + cel.errorString());
    ZapisCsv csv(cel);
    for (const QString& tytul : kNaglowek)
        csv.tekst(tytul);
    csv.koniecWiersza();
    for (int i = 0; i < lista.liczba(); ++i) {
        const ListaNot::Wiersz& w = lista.wiersz(i);
        csv.data(lista.sData(i));
        csv.tekst(zbior.wartosc(i, iNumer));
        csv.tekst(lista.NAZWA1(i));
        csv.tekst(zbior.wartosc(i, iNip));
        csv.kwota(w.OBCIAZYLISMY);
        csv.kwota(w.UZNALISMY);
        csv.tekst(lista.TRESC(i));
        csv.koniecWiersza();
    }
    // The CSV writer has to finish before the commit. If zakoncz fails, commit is not called and
    // the target stays untouched.
    if (!csv.zakoncz() || !cel.commit())
        throw BladWydruku(plik + QStringLiteral(": ") + cel.errorString());
}
