// Fills the register of 100,000 positions from the loaded note list with
// the program's template and writes it, and sets that time beside a bare
// fetch of the same rows through the Firebird API.

#include "app/Formaty.h"
#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "app/Uzytkownik.h"
#include "data/DM.h"
#include "data/FbKlient.h"
#include "data/FbParametry.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/SqlListyNot.h"
#include "printing/SilnikRtf.h"
#include "printing/Wydruki.h"
#include "printing/ZbiorListyNot.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <vector>

#include <sys/resource.h>

using namespace Firebird;

namespace {

class CichyUzytkownik : public Uzytkownik {
public:
    int komunikat(const QString&, const QString&, int) override { return 1; }
    void zajety(bool) override {}
    int WybierzFirme() override { return 0; }
    int WybierzOdbiorce(int, bool) override { return 0; }
    int PytanieWyboru(const QString&, const QString&, const QString&, int) override { return 0; }
    QString WybierzZListy(const QString&, const QString&, int, int) override { return {}; }
    // Printing
    int PytanieDrukowania(const QString&) override { return -1; }
    bool OtworzDokument(const QString&) override { return false; }
    bool DrukujDokument(const QString&) override { return false; }
};

long szczytPamieciKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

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
        const QDate d = poczatek.addDays(i / 30);
        nota.ustaw("f", FbWartosc::calkowita(f));
        nota.ustaw("d", FbWartosc::calkowita(d.toJulianDay() - QDate(1899, 12, 30).toJulianDay()));
        nota.ustaw("n", FbWartosc::calkowita(i % 500 + 1));
        nota.ustaw("k", FbWartosc::calkowita(odbiorcy[static_cast<size_t>(i) % odbiorcy.size()]));
        nota.ustaw("o", FbWartosc::kwota((i % 3) ? 0 : int64_t(i) * 1234567));
        nota.ustaw("u", FbWartosc::kwota((i % 3) ? int64_t(i) * 98765 : 0));
        nota.ustaw("t", FbWartosc::napis(QStringLiteral("Obciążenie za opóźnienie w płatności faktury %1").arg(i)));
        nota.ustaw("m", FbWartosc::calkowita(d.month()));
        nota.ustaw("r", FbWartosc::calkowita(d.year()));
        nota.wykonaj();
    }
    dm.IBTransaction1.zatwierdz();
    return f;
}

// The same statement through the client's own interfaces, rows fetched
// into the statement's own output buffer and nothing else.
double goleCzytanie(TDataModule1& dm, int idFirmy, int& wierszy)
{
    const FbParametry p = FbParametry::przetlumacz(BazowySqlListyNot());
    const QByteArray sql = p.sql.toUtf8();
    QElapsedTimer t;
    t.start();
    wierszy = 0;
    FbKlient::wywolaj([&](ThrowStatusWrapper& st) {
        IAttachment* z = dm.IBDatabase1.zalacznik();
        ITransaction* tr = z->startTransaction(&st, 0, nullptr);
        IStatement* s = z->prepare(&st, tr, 0, sql.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* we = s->getInputMetadata(&st);
        IMessageMetadata* wy = s->getOutputMetadata(&st);
        std::vector<unsigned char> wejscie(we->getMessageLength(&st));
        const int32_t id = idFirmy;
        std::memcpy(wejscie.data() + we->getOffset(&st, 0), &id, sizeof id);
        std::vector<unsigned char> wiersz(wy->getMessageLength(&st));
        IResultSet* k = s->openCursor(&st, tr, we, wejscie.data(), wy, 0);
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
    const int ile = argc > 1 ? std::atoi(argv[1]) : 100000;
    CichyUzytkownik ui;
    UstawUzytkownika(&ui);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormaty();
    QTemporaryDir katalog;
    const QString plik = katalog.path() + "/kv.fdb";
    QFile::copy(QStringLiteral(KALVET_SZABLON), plik);
    Srodowisko s;
    s.folderProgramu = QStringLiteral(KALVET_SZABLONY_WYDRUKOW) + u'/';
    s.folderRoboczy = katalog.path();
    s.folderWydrukow = katalog.path() + "/Wydruki";
    QDir().mkpath(s.folderWydrukow);
    UstawSrodowisko(s);
    TDataModule1 dm(plik, "SYSDBA", "");

    QElapsedTimer t;
    t.start();
    const int f = wypelnij(dm, ile);
    std::printf("wypelnienie bazy %d pozycji: %.0f ms\n", ile, static_cast<double>(t.elapsed()));

    ustawienia().IDFirma = f;
    ModelOknaGlownego model(dm);
    model.WybierzFirmeNaStarcie();
    model.WczytajListeNot();
    int wierszy = 0;
    goleCzytanie(dm, f, wierszy);  // warm-up: the pages in the cache for both
    const long pamiecPrzed = szczytPamieciKb();

    const double gole = goleCzytanie(dm, f, wierszy);

    // What DrukujWydruk("R") does between reading the list and handing the
    // document on: the variables, the engine over the list, the file.
    t.restart();
    SilnikRtf silnik;
    silnik.ustawZnaki(238, 1045);
    silnik.ustawSzablon(Wydruki::PlikSzablonu("R"));
    silnik.ustawWyjscie(Wydruki::PlikWyjsciowy("R"));
    silnik.wyczyscZmienne();
    silnik.utworzZmienna("WYSTAWIAJACY", model.AktualnaFirma.NAZWA1);
    silnik.utworzZmienna("BIEZDATA", DataNaTekst(QDate::currentDate()));
    silnik.utworzZmienna("MIEJSCE", model.AktualnaFirma.MIEJSCOWOSC);
    silnik.utworzZmienna("ODBIORCA", QString());
    silnik.utworzZmienna("NUMER", model.sNumer(model.biezacy()));
    silnik.utworzZmienna("DATADOKUM", DataNaTekst(model.lista().sData(model.biezacy())));
    silnik.utworzZmienna("FILTR", QString());
    const ZbiorListyNot zbior(model.lista(), model.AktualnaFirma.SYSTEMNUMERACJI);
    silnik.wykonaj({&zbior});
    const double rejestr = static_cast<double>(t.nsecsElapsed()) / 1e6;
    const long pamiecPo = szczytPamieciKb();

    // The whole print run for comparison: the list re-read at its end.
    t.restart();
    Wydruki(dm, model).DrukujWydruk("R");
    const double calyWydruk = static_cast<double>(t.nsecsElapsed()) / 1e6;

    std::printf("wierszy: gole czytanie %d, rejestr %d\n", wierszy, zbior.liczbaWierszy());
    std::printf("gole czytanie: %.1f ms\n", gole);
    std::printf("wypelnienie i zapis rejestru: %.1f ms, plik %lld B\n", rejestr,
                static_cast<long long>(QFileInfo(Wydruki::PlikWyjsciowy("R")).size()));
    std::printf("DrukujWydruk(\"R\") z ponownym wczytaniem listy: %.1f ms\n", calyWydruk);
    std::printf("szczyt pamieci procesu: %ld kB (przed rejestrem %ld kB, po rejestrze %ld kB)\n", szczytPamieciKb(),
                pamiecPrzed, pamiecPo);
    std::printf("rejestr ratio %.3f\n", rejestr / gole);
    return 0;
}
