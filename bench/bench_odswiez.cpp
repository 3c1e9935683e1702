// Two workstations on one database through the Firebird server on
// 127.0.0.1: one commits a change of a position, the other hears the
// database event, reads its list again and holds the changed row. For lists
// of 1,000 and 100,000 positions it sets the time of that whole path beside
// the event's delivery alone and a bare fetch of the same statement, all
// measured in the same rounds (medians), and the longest the receiving
// workstation's event loop went without turning while the list was read.
// The database is made for the run from the built template and removed
// after it. The login is the program's own (ISC_USER / ISC_PASSWORD, the
// private file, the defaults).

#include "app/Formaty.h"
#include "app/Poswiadczenia.h"
#include "app/Ustawienia.h"
#include "app/Uzytkownik.h"
#include "bench/DaneBench.h"
#include "data/DM.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "data/FbZdarzenia.h"
#include "notes/ModelListyNot.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/SqlListyNot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/stat.h>

namespace {

// A failed read would otherwise pass unseen.
class UzytkownikBenchu : public CichyUzytkownik {
public:
    int komunikat(const QString& tytul, const QString& tekst, int) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(tytul), qPrintable(tekst));
        return 1;
    }
};

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double ms(qint64 ns)
{
    return static_cast<double>(ns) / 1e6;
}

// Waits in the event loop until the condition holds; false after 60 s.
template <typename F>
bool czekaj(F warunek)
{
    QElapsedTimer t;
    t.start();
    while (!warunek()) {
        if (t.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

struct Pomiar {
    double odswiezenie, dostarczenie, gole, przestoj;
    double wczytanie;  // the same list read on the window's thread
};

// Rounds of: the sender changes the text of a position of the company and
// commits; the receiver's list must hold the new text.
Pomiar mierz(TDataModule1& nadawca, TDataModule1& odbiorca, int idFirmy, int rund)
{
    ustawienia().IDFirma = idFirmy;
    SqlListyNot() = BazowySqlListyNot();
    ModelOknaGlownego model(odbiorca);
    model.WybierzFirmeNaStarcie();
    model.WczytajListeNot();
    QElapsedTimer wczytanie;
    wczytanie.start();
    model.WczytajListeNot();
    const double wczytanieMs = ms(wczytanie.nsecsElapsed());
    // The window's grid on the list, so the swap costs what it costs there.
    ModelListyNot modelListy(model);
    QTableView siatka;
    siatka.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    siatka.setModel(&modelListy);
    siatka.resize(900, 600);
    siatka.show();
    QCoreApplication::processEvents();
    const int wiersz = model.lista().liczba() / 2;
    const int idNoty = model.lista().wiersz(wiersz).IDNOTA;

    // The program's own wiring; a slot before it notes when the event came.
    FbZdarzenia zdarzenia(odbiorca.IBDatabase1, QStringLiteral("OdswiezNota"));
    QElapsedTimer zegar;
    zegar.start();
    qint64 doszlo = -1;
    QObject::connect(&zdarzenia, &FbZdarzenia::zdarzenie, [&] {
        if (doszlo < 0)
            doszlo = zegar.nsecsElapsed();
    });
    QObject::connect(&zdarzenia, &FbZdarzenia::zdarzenie, &model, [&model] { model.OdswiezNota(); });
    zdarzenia.zarejestruj();
    czekaj([&] { return zdarzenia.uzbrojone(); });

    // The longest gap between two turns of a 1 ms timer while the list is
    // being read again.
    qint64 poprzedni = 0, przestoj = 0;
    bool mierzPrzestoj = false;
    QTimer tykanie;
    tykanie.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tykanie, &QTimer::timeout, [&] {
        const qint64 teraz = zegar.nsecsElapsed();
        if (mierzPrzestoj)
            przestoj = std::max(przestoj, teraz - poprzedni);
        poprzedni = teraz;
    });
    tykanie.start(1);

    std::vector<double> odswiezenia, dostarczenia, gole;
    for (int r = 0; r <= rund; ++r) {
        const QString tresc = QStringLiteral("runda %1").arg(r);
        FbTransakcja t(nadawca.IBDatabase1);
        FbZapytanie q(t, QStringLiteral("update NOTA set TRESC=:t where IDNOTA=:id"));
        q.ustaw(QStringLiteral("t"), FbWartosc::napis(tresc));
        q.ustaw(QStringLiteral("id"), FbWartosc::calkowita(idNoty));
        q.wykonaj();
        QCoreApplication::processEvents();
        doszlo = -1;
        poprzedni = zegar.nsecsElapsed();
        mierzPrzestoj = r > 0;  // the first round opens the reading connection
        const qint64 poczatek = zegar.nsecsElapsed();
        t.zatwierdz();
        const auto trzyma = [&] {
            return model.lista().liczba() > wiersz && model.lista().wiersz(wiersz).IDNOTA == idNoty
                   && model.lista().TRESC(wiersz) == tresc;
        };
        if (!czekaj(trzyma) || !czekaj([&] { return doszlo >= 0 && !model.odczytWToku(); })) {
            std::fprintf(stderr, "the change did not arrive: event %s, read %s, row %s\n", doszlo >= 0 ? "yes" : "no",
                         model.odczytWToku() ? "running" : "idle", qPrintable(model.lista().TRESC(wiersz)));
            std::exit(1);
        }
        const qint64 koniec = zegar.nsecsElapsed();
        mierzPrzestoj = false;
        int wierszy = 0;
        const double gola = goleCzytanie(odbiorca, idFirmy, wierszy);
        if (r == 0)
            continue;
        odswiezenia.push_back(ms(koniec - poczatek));
        dostarczenia.push_back(ms(doszlo - poczatek));
        gole.push_back(gola);
    }
    tykanie.stop();
    zdarzenia.wyrejestruj();
    siatka.setModel(nullptr);
    return {mediana(odswiezenia), mediana(dostarczenia), mediana(gole), ms(przestoj), wczytanieMs};
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    // The larger list's size: 100,000 unless given.
    const int ileDuzy = argc > 1 ? std::atoi(argv[1]) : 100000;
    UzytkownikBenchu ui;
    UstawUzytkownika(&ui);
    UstawFormaty();
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A folder and file the server's own user may open.
    QTemporaryDir katalog;
    const QString plik = katalog.path() + "/kv.fdb";
    const Poswiadczenia login =
        WczytajPoswiadczenia(DomyslnyPlikPoswiadczen(env), env, QStringLiteral("127.0.0.1:") + katalog.path());
    if (!QFile::copy(QStringLiteral(KALVET_SZABLON), plik)) {
        std::fprintf(stderr, "cannot copy the template\n");
        return 1;
    }
    ::chmod(QFile::encodeName(katalog.path()).constData(), 0777);
    ::chmod(QFile::encodeName(plik).constData(), 0666);
    const QString nazwa = QStringLiteral("127.0.0.1:") + plik;

    try {
        TDataModule1 nadawca(nazwa, login.uzytkownik, login.haslo);
        TDataModule1 odbiorca(nazwa, login.uzytkownik, login.haslo);
        QElapsedTimer t;
        t.start();
        const int maly = wypelnij(nadawca, 1000);
        const int duzy = wypelnij(nadawca, ileDuzy);
        std::printf("wypelnienie %d pozycji przez serwer: %.0f ms\n", 1000 + ileDuzy, static_cast<double>(t.elapsed()));

        const Pomiar p1 = mierz(nadawca, odbiorca, maly, 9);
        std::printf("1000 pozycji: odswiezenie %.1f ms, dostarczenie zdarzenia %.1f ms, gole czytanie %.1f ms, "
                    "przestoj %.1f ms (mediany z 9 rund)\n",
                    p1.odswiezenie, p1.dostarczenie, p1.gole, p1.przestoj);
        const Pomiar p2 = mierz(nadawca, odbiorca, duzy, 5);
        std::printf("%d pozycji: odswiezenie %.1f ms, dostarczenie zdarzenia %.1f ms, gole czytanie %.1f ms, "
                    "przestoj %.1f ms (mediany z 5 rund)\n",
                    ileDuzy, p2.odswiezenie, p2.dostarczenie, p2.gole, p2.przestoj);
        std::printf("odczyt na watku okna zamiast tego: %.1f ms (1000), %.1f ms (%d)\n", p1.wczytanie,
                    p2.wczytanie, ileDuzy);
        std::printf("odswiez ratio %.3f\n", p1.odswiezenie / (p1.dostarczenie + p1.gole));
        std::printf("odswiez stall ms %.1f\n", p2.przestoj);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
