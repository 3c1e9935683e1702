// Loads one company's list of 100,000 positions from a real database and
// sets the time of WczytajListeNot beside a bare fetch of the same statement
// through the Firebird API, and the list's memory beside its rows' bytes.

#include "app/Formaty.h"
#include "app/Ustawienia.h"
#include "app/Uzytkownik.h"
#include "data/DM.h"
#include "data/FbKlient.h"
#include "data/FbParametry.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/SqlListyNot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

using namespace Firebird;

namespace {

// Stands in for the user: messages get the answer 1, choices 0 or an empty text, and edits are
// refused. Nothing here waits, so no dialog can stretch a measured time.
class CichyUzytkownik : public Uzytkownik {
public:
    int komunikat(const QString&, const QString&, int) override { return 1; }
    void zajety(bool) override {}
    int WybierzFirme() override { return 0; }
    int WybierzOdbiorce(int, bool) override { return 0; }
    int PytanieWyboru(const QString&, const QString&, const QString&, int) override { return 0; }
    QString WybierzZListy(const QString&, const QString&, int, int) override { return {}; }
    // Companies, recipients and the picklist.
    bool EdytujFirme(RekordFirmy&, bool) override { return false; }
    bool EdytujOdbiorce(RekordOdbiorcy&, bool, bool) override { return false; }
    bool WprowadzTekst(const QString&, const QString&, QString&) override { return false; }
    bool OtworzDokument(const QString&) override { return false; }
};

long szczytPamieciKb()
{
    // The peak of the whole process since its start, in kilobytes on Linux. It can only grow, so a
    // difference between two readings shows new peaks, not memory still in use.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Builds the same data on every run: one company, 50 recipients and ile notes, all committed
// together. Returns the company's id, which the rest of the program uses to pick the list.
int wypelnij(TDataModule1& dm, int ile)
{
    FbZapytanie firma(dm.IBTransaction1,
                      "insert into FIRMA (NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, TELEFON, "
                      "SYSTEMNUMERACJI, NRMIESIECZNA) values ('Firma Łódzka Sp. z o.o.', '', 'Długa', '1', 'Łódź', "
                      "'90-001', '', '', 'NN/MM/RRRR', 'Y') returning IDFIRMA");
    firma.wykonaj();
    const int f = static_cast<int>(firma.calkowita(0));
    std::vector<int> odbiorcy;
    FbZapytanie odb(dm.IBTransaction1,
                    "insert into KONTRAHENT (IDFIRMA, NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, "
                    "TELEFON, AKTYWNY) values (:f, :n, '', 'Polna', '2', 'Gdańsk', '80-001', '', '', 'Y') "
                    "returning IDKONTRAHENT");
    // The names contain Polish letters and a dash, which take more than one byte each in UTF-8, so
    // text length in bytes differs from length in characters.
    for (int i = 0; i < 50; ++i) {
        odb.ustaw("f", FbWartosc::calkowita(f));
        odb.ustaw("n", FbWartosc::napis(QStringLiteral("Odbiorca numer %1 – Żółć").arg(i)));
        odb.wykonaj();
        odbiorcy.push_back(static_cast<int>(odb.calkowita(0)));
    }
    FbZapytanie nota(dm.IBTransaction1,
                     "insert into NOTA (IDFIRMA, DATA, NUMER, IDKONTRAHENT, OBCIAZYLISMY, UZNALISMY, TRESC, MIESIAC, "
                     "ROK) values (:f, :d, :n, :k, :o, :u, :t, :m, :r)");
    const QDate poczatek(2015, 1, 1);
    for (int i = 0; i < ile; ++i) {
        // Integer division puts 30 notes on each day: notes 0 to 29 on 2015-01-01, note 30 on
        // 2015-01-02.
        const QDate d = poczatek.addDays(i / 30);
        nota.ustaw("f", FbWartosc::calkowita(f));
        // A day count from 1899-12-30: 2015-01-01 is 42005 and the next day 42006.
        nota.ustaw("d", FbWartosc::calkowita(d.toJulianDay() - QDate(1899, 12, 30).toJulianDay()));
        // Numbers run from 1 to 500 and start again: note 499 gets 500, note 500 gets 1.
        nota.ustaw("n", FbWartosc::calkowita(i % 500 + 1));
        // Recipients are taken in turn: with 50 of them, note 51 goes to the one at index 1.
        nota.ustaw("k", FbWartosc::calkowita(odbiorcy[static_cast<size_t>(i) % odbiorcy.size()]));
        // One amount of the two is zero in every note, and in note 0 both are. Widening i first
        // keeps the product from overflowing int, which would happen from note 1740 on.
        nota.ustaw("o", FbWartosc::kwota((i % 3) ? 0 : int64_t(i) * 1234567));
        nota.ustaw("u", FbWartosc::kwota((i % 3) ? int64_t(i) * 98765 : 0));
        nota.ustaw("t", FbWartosc::napis(QStringLiteral("Obciążenie za opóźnienie w płatności faktury %1").arg(i)));
        nota.ustaw("m", FbWartosc::calkowita(d.month()));
        nota.ustaw("r", FbWartosc::calkowita(d.year()));
        nota.wykonaj();
    }
    // goleCzytanie reads in a separate transaction and would not see uncommitted notes.
    dm.IBTransaction1.zatwierdz();
    return f;
}

// The same statement through the client's own interfaces, rows fetched
// into the statement's own output buffer and nothing else.
double goleCzytanie(TDataModule1& dm, int idFirmy, int& wierszy)
{
    // The statement text is the list's own, with its named parameters translated for the client.
    // This happens before the clock starts.
    const FbParametry p = FbParametry::przetlumacz(BazowySqlListyNot());
    const QByteArray sql = p.sql.toUtf8();
    QElapsedTimer t;
    t.start();
    wierszy = 0;
    // The timed part covers the whole round: transaction, prepare, cursor, every fetch and the
    // commit. The status wrapper turns an error into an exception, so the calls need no checks
    // between them.
    FbKlient::wywolaj([&](ThrowStatusWrapper& st) {
        IAttachment* z = dm.IBDatabase1.zalacznik();
        ITransaction* tr = z->startTransaction(&st, 0, nullptr);
        IStatement* s = z->prepare(&st, tr, 0, sql.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* we = s->getInputMetadata(&st);
        IMessageMetadata* wy = s->getOutputMetadata(&st);
        std::vector<unsigned char> wejscie(we->getMessageLength(&st));
        const int32_t id = idFirmy;
        // The metadata tells where the first parameter lies in the message. The zeroed buffer
        // already marks it as not null.
        std::memcpy(wejscie.data() + we->getOffset(&st, 0), &id, sizeof id);
        std::vector<unsigned char> wiersz(wy->getMessageLength(&st));
        IResultSet* k = s->openCursor(&st, tr, we, wejscie.data(), wy, 0);
        // Rows are counted but not decoded: each one overwrites the last in the same buffer, which
        // makes this the floor the list is compared with.
        while (k->fetchNext(&st, wiersz.data()) == IStatus::RESULT_OK)
            ++wierszy;
        k->close(&st);
        s->free(&st);
        we->release();
        wy->release();
        tr->commit(&st);
    });
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    // The first argument sets the number of notes, so a quick run can use fewer.
    const int ile = argc > 1 ? std::atoi(argv[1]) : 100000;
    CichyUzytkownik ui;
    UstawUzytkownika(&ui);
    UstawFormaty();
    QTemporaryDir katalog;
    const QString plik = katalog.path() + "/kv.fdb";
    QFile::copy(QStringLiteral(KALVET_SZABLON), plik);
    TDataModule1 dm(plik, "SYSDBA", "");

    QElapsedTimer t;
    t.start();
    const int f = wypelnij(dm, ile);
    std::printf("wypelnienie %d pozycji: %.0f ms\n", ile, static_cast<double>(t.elapsed()));

    // The model picks its company from the settings, so the new id must be there before
    // WybierzFirmeNaStarcie.
    ustawienia().IDFirma = f;
    ModelOknaGlownego model(dm);
    model.WybierzFirmeNaStarcie();
    // One warm-up of each, then the best of five runs alternating.
    int wierszy = 0;
    goleCzytanie(dm, f, wierszy);
    model.WczytajListeNot();
    // Read after the warm-up, so this peak already includes one full load; growth after it comes
    // from the repeated runs.
    const long pamiecPrzed = szczytPamieciKb();
    std::vector<double> gole, listy;
    // Alternating the two spreads a slow spell of the machine over both instead of burdening one.
    for (int i = 0; i < 5; ++i) {
        gole.push_back(goleCzytanie(dm, f, wierszy));
        // The clock restarts after the bare fetch, so only the list's loading is counted.
        t.restart();
        model.WczytajListeNot();
        listy.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    // The minimum is the run least disturbed by other work on the machine.
    const double gola = *std::min_element(gole.begin(), gole.end());
    const double lista = *std::min_element(listy.begin(), listy.end());

    const ListaNot& l = model.lista();
    // The raw size of the data, to set against what the list holds. Each row counts 36 + 16 + 1 =
    // 53 fixed bytes plus its texts: with texts of 60 and 25 bytes that makes 138.
    size_t bajty = 0;
    for (int i = 0; i < l.liczba(); ++i) {
        const ListaNot::Wiersz& w = l.wiersz(i);
        // Nine integers, two amounts, the texts as UTF-8, the one-letter flag.
        bajty += 9 * sizeof(int32_t) + 2 * sizeof(int64_t) + w.dlTresc + w.dlNazwa1 + 1;
    }
    // The two counts come from separate readings of the same company, so equal numbers show that
    // both did the same work.
    std::printf("wierszy: gole czytanie %d, lista %d\n", wierszy, l.liczba());
    std::printf("gole czytanie: %.1f ms (najlepsze z 5)\n", gola);
    std::printf("WczytajListeNot: %.1f ms (najlepsze z 5)\n", lista);
    std::printf("pamiec listy: %zu B, bajty wierszy: %zu B, stosunek %.2f\n", l.pamiec(), bajty,
                static_cast<double>(l.pamiec()) / static_cast<double>(bajty));
    std::printf("szczyt pamieci procesu: %ld kB (przed pomiarami %ld kB)\n", szczytPamieciKb(), pamiecPrzed);
    // A ratio of 1.2 means loading the list took 20 percent longer than the bare fetch. It is only
    // printed: the exit code does not depend on it.
    std::printf("lista ratio %.3f\n", lista / gola);
    return 0;
}
