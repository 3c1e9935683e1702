// A picklist file (Opisy.txt) as a person or another program saved it, in
// UTF-8, UTF-16 or Windows-1250, with or without a byte-order mark: read
// into lines, written back after a change in the encoding and with the mark
// it was read with, and read again to the same lines; the choice of a line
// and the search over the list.

#include "FolderTymczasowy.h"
#include "Fuzz.h"
#include "UzytkownikFuzz.h"

#include "dialogs/ModelListyWyboru.h"
#include "dialogs/PlikListy.h"

#include <QFile>

#include <stdexcept>

namespace {

void zapisz(const QString& plik, const QByteArray& dane)
{
    QFile f(plik);
    SPRAWDZ(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    SPRAWDZ(f.write(dane) == dane.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CichyQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n)
{
    const QByteArray dane = BajtyWejscia(d, n);
    const QString plik = FolderTymczasowy() + QStringLiteral("/Opisy.txt");
    zapisz(plik, dane);

    const PlikListy lista = PlikListy::Wczytaj(plik);
    for (const QString& l : lista.linie)
        SPRAWDZ(!l.contains(u'\r') && !l.contains(u'\n'));

    // Whatever was read can be written back, and reads back the same.
    QByteArray bajty;
    try {
        bajty = lista.Bajty();
    } catch (const std::runtime_error&) {
        SPRAWDZ(!"a file read cannot be written back unchanged");
    }
    zapisz(plik, bajty);
    const PlikListy znowu = PlikListy::Wczytaj(plik);
    SPRAWDZ(znowu.linie == lista.linie);
    SPRAWDZ(znowu.kodowanie == lista.kodowanie);
    SPRAWDZ(znowu.znacznik == lista.znacznik);

    // The dialog's model over the same file: a choice is the text before the
    // first colon, a shown line is short and without tabs, a search ends on
    // an item.
    UzytkownikFuzz ui;
    ModelListyWyboru model(plik);
    SPRAWDZ(model.pozycje() == lista.linie);
    const int liczba = static_cast<int>(model.pozycje().size());
    for (int i = 0; i < liczba && i < 50; ++i) {
        const QString& pozycja = model.pozycje().at(i);
        const QString wartosc = ModelListyWyboru::WartoscPozycji(pozycja);
        SPRAWDZ(!wartosc.contains(u':') && pozycja.startsWith(wartosc));
        const QString widoczna = ModelListyWyboru::DoWyswietlenia(pozycja);
        SPRAWDZ(!widoczna.contains(u'\t'));
        SPRAWDZ(widoczna.size() <= 8 * (ModelListyWyboru::kNajdluzszaWyswietlana + 1));
        model.zaznacz(i);
        SPRAWDZ(model.Wybierz() && model.Wybrany == wartosc);
    }
    if (liczba > 0) {
        // The phrase: a piece of the last line, so that it is found somewhere.
        const QString& ostatnia = model.pozycje().constLast();
        ui.wpisywany = ostatnia.mid(ostatnia.size() / 3, 3);
        model.zaznacz(static_cast<int>(n % static_cast<size_t>(liczba)) - 1);
        for (int k = 0; k < 3; ++k) {
            const int przed = model.zaznaczona();
            model.Szukaj();
            const int po = model.zaznaczona();
            SPRAWDZ(po >= 0 && po < liczba);
            SPRAWDZ(po > przed || przed == liczba - 1 || (przed == -1 && po >= 0));
        }
    }
    SPRAWDZ(ui.komunikaty == 0);
    return 0;
}
