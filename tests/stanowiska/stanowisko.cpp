// One workstation of the test of several at once: its own connection to
// the server's database, the main window's model refreshed by the database
// event as the program wires it, and a seeded burst of what a user does,
// answered by the scripted seam. Every change it committed goes into a
// journal, flushed at once; at the end the events it heard and whether its
// list, after the last of them, equals the database.
//
// stanowisko <database> <company> <workstation no> <workstations> <seed>
//            <operations> <journal> <folder for the barriers>

#include "StanMarca2024.h"
#include "FalszywyUzytkownik.h"
#include "KoniecTestow.h"

#include "app/Formaty.h"
#include "app/Komunikaty.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "data/DataDnia.h"
#include "data/FbZdarzenia.h"
#include "notes/EdycjaNot.h"
#include "notes/FiltrNot.h"
#include "notes/ModelEdycjiNoty.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/PrzesuwaniePozycji.h"
#include "notes/SqlListyNot.h"
#include "parties/ModelOknaFirm.h"
#include "parties/ModelOknaOdbiorcow.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QThread>

#include <cstdio>
#include <random>

namespace {

// What this workstation believes a position of its own holds.
struct Stan {
    int nota = 0;  // IDNOTA of the note's first position: which note it is
    PozycjaNoty p;
};

class Stanowisko {
public:
    Stanowisko(const QStringList& a)
        : nr_(a[3].toInt()), ilu_(a[4].toInt()), los_(a[5].toUInt()), operacji_(a[6].toInt()), dziennik_(a[7]),
          bariery_(a[8]), dm_(a[1], qEnvironmentVariable("ISC_USER", "SYSDBA"),
                              qEnvironmentVariable("ISC_PASSWORD")),
          model_(dm_), zdarzenia_(dm_.IBDatabase1, QStringLiteral("OdswiezNota"))
    {
        idFirmy_ = a[2].toInt();
        if (!dziennik_.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("cannot write the journal");
    }

    int uruchom()
    {
        ustawienia().IDFirma = idFirmy_;
        model_.WybierzFirmeNaStarcie();
        model_.WczytajListeNot();
        {
            ModelOknaOdbiorcow o(dm_, idFirmy_, false);
            o.Otworz();
            for (int i = 0; i < o.liczba(); ++i)
                odbiorcy_ << o.wiersz(i).IDKONTRAHENT;
        }
        QObject::connect(&zdarzenia_, &FbZdarzenia::zdarzenie, [this] { naZdarzenie(); });
        QObject::connect(&model_, &ModelOknaGlownego::listaWczytana, [this] { naListe(); });
        obce_ = opisListy(model_.lista(), moje());
        zdarzenia_.zarejestruj();
        if (!czekaj([&] { return zdarzenia_.uzbrojone(); }, 10000))
            return blad("the event registration never armed");
        if (!bariera(QStringLiteral("start"), 30000))
            return blad("the other workstations did not start");

        QElapsedTimer czas;
        czas.start();
        for (int i = 0; i < operacji_; ++i) {
            krok_ = i;
            wOperacji_ = true;
            operacja();
            wOperacji_ = false;
            QCoreApplication::processEvents();
            QThread::msleep(los(0, 12));
        }
        zapisz({QStringLiteral("OPERACJE"), QString::number(operacji_), QString::number(czas.elapsed())});

        // Everyone's commits are done once all are past here; their events
        // follow. The list is compared after the last one has been quiet.
        if (!bariera(QStringLiteral("koniec"), 60000))
            return blad("the other workstations did not finish");
        QElapsedTimer cisza;
        cisza.start();
        while (cisza.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (ostatnieZdarzenie_.isValid() ? ostatnieZdarzenie_.elapsed() > 1500 : cisza.elapsed() > 3000)
                break;
        }
        zapisz({QStringLiteral("ZDARZENIA"), QString::number(liczbaZdarzen_), QString::number(zCudzymi_)});
        ModelOknaGlownego baza(dm_);
        baza.WybierzFirmeNaStarcie();
        baza.WczytajListeNot();
        const QString moja = opisListy(model_.lista(), {}), wBazie = opisListy(baza.lista(), {});
        zapisz({QStringLiteral("LISTA"), moja == wBazie ? QStringLiteral("zgodna") : QStringLiteral("rozna"),
                QString::number(model_.lista().liczba()), QString::number(baza.lista().liczba())});
        if (moja != wBazie)
            std::fprintf(stderr, "list:\n%s\ndatabase:\n%s\n", qPrintable(moja), qPrintable(wBazie));
        zdarzenia_.wyrejestruj();
        return 0;
    }

private:
    int los(int od, int doLiczby) { return std::uniform_int_distribution<int>(od, doLiczby)(los_); }
    QString tag() const { return QStringLiteral("S%1-%2").arg(nr_).arg(krok_); }

    void operacja()
    {
        const int k = los(0, 99);
        const bool saMoje = !wlasneWiersze().isEmpty();
        if (k < 30 || !saMoje)
            return dodajNowa();
        if (k < 45)
            return dodajKolejna();
        if (k < 63)
            return popraw();
        if (k < 73)
            return przesun();
        if (k < 84)
            return kasuj();
        if (k < 89)
            return kopiuj();
        if (k < 96)
            return dodajOdbiorce();
        return dodajFirme();
    }

    // The dialog's own rules on what the user typed; a short pause, and now
    // and then the events in between, as while a dialog stands open.
    void wpisz(ModelEdycjiNoty& d, PozycjaNoty& p, const QString& tresc)
    {
        if (los(0, 2) == 0)
            QCoreApplication::processEvents();
        QThread::msleep(los(0, 20));
        // A new note's recipient; a position changed keeps its note's one.
        if (d.IDKontrahent == 0)
            d.IDKontrahent = odbiorcy_[los(0, static_cast<int>(odbiorcy_.size()) - 1)];
        d.ustawObciazylismy(QStringLiteral("%1,%2").arg(los(0, 9999)).arg(los(0, 99), 2, 10, QChar(u'0')));
        d.ustawUznalismy(los(0, 3) == 0 ? QStringLiteral("%1,50").arg(los(1, 500)) : QStringLiteral("0"));
        d.ustawTresc(tresc);
        if (d.wynik().Obciazylismy == 0 && d.wynik().Uznalismy == 0)
            d.ustawObciazylismy(QStringLiteral("1,00"));
        p = d.wynik();
    }

    void dodajNowa()
    {
        if (model_.lista().liczba() > 0)
            ui_.odpowiedziWyboru << 1;
        const QString t = tag();
        PozycjaNoty wpisana;
        ui_.odpowiedziPozycji << [&](PozycjaNoty& p) {
            ModelEdycjiNoty d(dm_, model_.AktualnaFirma, 1, false, p);
            d.ustawDate(QDate(2024, los(3, 4), los(1, 28)));
            wpisz(d, p, t);
            wpisana = p;
            return true;
        };
        const int bledy = ui_.komunikaty.size();
        Bezpiecznie([&] { EdycjaNot(model_).actDodaj(); });
        const int id = nowaBiezaca(bledy, t);
        if (id == 0)
            return;
        wpisana.Numer = model_.lista().wiersz(model_.biezacy()).NUMER;
        wpisana.NumerProponowany = false;
        stan_[id] = Stan{id, wpisana};
        zapiszPozycje(QStringLiteral("N"), id);
    }

    void dodajKolejna()
    {
        const int r = losowyWlasny();
        const Stan baza = stan_.value(model_.lista().wiersz(r).IDNOTA);
        model_.ustawBiezacy(r);
        ui_.odpowiedziWyboru << 2;
        const QString t = tag();
        PozycjaNoty wpisana;
        ui_.odpowiedziPozycji << [&](PozycjaNoty& p) {
            ModelEdycjiNoty d(dm_, model_.AktualnaFirma, 2, false, p);
            wpisz(d, p, t);
            wpisana = p;
            return true;
        };
        const int bledy = ui_.komunikaty.size();
        Bezpiecznie([&] { EdycjaNot(model_).actDodaj(); });
        const int id = nowaBiezaca(bledy, t);
        if (id == 0)
            return;
        stan_[id] = Stan{baza.nota, wpisana};
        zapiszPozycje(QStringLiteral("P"), id);
    }

    void popraw()
    {
        const int r = losowyWlasny();
        const int id = model_.lista().wiersz(r).IDNOTA;
        model_.ustawBiezacy(r);
        const QString t = tag() + u'e';
        PozycjaNoty wpisana;
        ui_.odpowiedziPozycji << [&](PozycjaNoty& p) {
            ModelEdycjiNoty d(dm_, model_.AktualnaFirma, 1, false, p);
            wpisz(d, p, t);
            wpisana = p;
            return true;
        };
        const int bledy = ui_.komunikaty.size();
        Bezpiecznie([&] { EdycjaNot(model_).actPopraw(); });
        if (!bezBledow(bledy))
            return;
        stan_[id].p = wpisana;
        zapiszPozycje(QStringLiteral("Z"), id);
    }

    void przesun()
    {
        const int r = losowyWlasny();
        const int krok = los(0, 1) ? 1 : -1;
        const int s = r + krok;
        const ListaNot& l = model_.lista();
        if (s < 0 || s >= l.liczba() || l.wiersz(s).NUMER != l.wiersz(r).NUMER)
            return;
        const int a = l.wiersz(r).IDNOTA, b = l.wiersz(s).IDNOTA;
        if (!stan_.contains(b)) {
            // The last note of one month and the first of the next may
            // share a number: the program moves across them, but the row is
            // not this workstation's to change.
            if (l.wiersz(s).DATA != l.wiersz(r).DATA)
                return;
            // A neighbour of another workstation under the same number and
            // date: two notes share it.
            zapisz({QStringLiteral("B"), QStringLiteral("position %1 of another workstation shares number %2")
                                             .arg(b)
                                             .arg(l.wiersz(r).NUMER)});
            return;
        }
        model_.ustawBiezacy(r);
        const int bledy = ui_.komunikaty.size();
        Bezpiecznie([&] {
            PrzesuwaniePozycji p(model_);
            krok > 0 ? p.actDown() : p.actUp();
        });
        if (!bezBledow(bledy))
            return;
        std::swap(stan_[a].p, stan_[b].p);
        zapiszPozycje(QStringLiteral("Z"), a);
        zapiszPozycje(QStringLiteral("Z"), b);
    }

    void kasuj()
    {
        const int r = losowyWlasny();
        const int id = model_.lista().wiersz(r).IDNOTA;
        model_.ustawBiezacy(r);
        ui_.odpowiedzi << kIdTak;
        const int bledy = ui_.komunikaty.size();
        Bezpiecznie([&] { EdycjaNot(model_).actKasuj(); });
        // The question itself is the one message expected.
        if (ui_.komunikaty.size() != bledy + 1) {
            bezBledow(bledy + 1);
            return;
        }
        stan_.remove(id);
        usuniete_ << id;
        zapisz({QStringLiteral("U"), QString::number(id)});
    }

    // "Kopiuj notę": the note of an own position again, under the next
    // number of the day chosen.
    void kopiuj()
    {
        const int r = losowyWlasny();
        const Stan zrodlo = stan_.value(model_.lista().wiersz(r).IDNOTA);
        QList<int> pozycje;  // the source note's positions in IDNOTA order
        for (auto it = stan_.cbegin(); it != stan_.cend(); ++it)
            if (it.value().nota == zrodlo.nota)
                pozycje << it.key();
        model_.ustawBiezacy(r);
        const QDate dzien(2024, los(3, 4), los(1, 28));
        const int bledy = ui_.komunikaty.size();
        Bezpiecznie([&] { EdycjaNot(model_).actKopiuj(dzien); });
        if (!bezBledow(bledy))
            return;
        const int pierwszy = model_.biezacy();
        const ListaNot& l = model_.lista();
        for (int i = 0; i < pozycje.size(); ++i) {
            const int w = pierwszy + i;
            const Stan& z = stan_[pozycje[i]];
            if (pierwszy < 0 || w >= l.liczba() || l.TRESC(w) != z.p.Tresc || l.wiersz(w).DATA != DzienBazy(dzien)) {
                zapisz({QStringLiteral("B"), QStringLiteral("the copy of position %1 is not where it belongs").arg(pozycje[i])});
                return;
            }
        }
        const int nota = l.wiersz(pierwszy).IDNOTA;
        for (int i = 0; i < pozycje.size(); ++i) {
            const int id = l.wiersz(pierwszy + i).IDNOTA;
            Stan kopia{nota, stan_[pozycje[i]].p};
            kopia.p.Numer = l.wiersz(pierwszy + i).NUMER;
            kopia.p.Data = dzien;
            stan_[id] = kopia;
            zapiszPozycje(i == 0 ? QStringLiteral("N") : QStringLiteral("P"), id);
        }
    }

    void dodajOdbiorce()
    {
        const QString nazwa = QStringLiteral("Odbiorca ") + tag();
        ModelOknaOdbiorcow okno(dm_, idFirmy_, false);
        Bezpiecznie([&] { okno.Otworz(); });
        ui_.edycjaOdbiorcy = [&](RekordOdbiorcy& r, bool, bool) {
            r.NAZWA1 = nazwa;
            return true;
        };
        const int bledy = ui_.komunikaty.size();
        Bezpiecznie([&] { okno.Dodaj(); });
        ui_.edycjaOdbiorcy = nullptr;
        if (!bezBledow(bledy))
            return;
        const int id = okno.biezacy() < 0 ? 0 : okno.wiersz(okno.biezacy()).IDKONTRAHENT;
        if (id == 0)
            return (void)zapisz({QStringLiteral("B"), QStringLiteral("no current row after adding ") + nazwa});
        odbiorcy_ << id;
        zapisz({QStringLiteral("K"), QString::number(id), nazwa});
    }

    void dodajFirme()
    {
        const QString nazwa = QStringLiteral("Firma ") + tag();
        ModelOknaFirm okno(dm_);
        Bezpiecznie([&] { okno.Otworz(); });
        ui_.edycjaFirmy = [&](RekordFirmy& r, bool) {
            r.NAZWA1 = nazwa;
            return true;
        };
        const int bledy = ui_.komunikaty.size();
        Bezpiecznie([&] { okno.Dodaj(); });
        ui_.edycjaFirmy = nullptr;
        if (!bezBledow(bledy))
            return;
        const int id = okno.biezacy() < 0 ? 0 : okno.wiersz(okno.biezacy()).IDFIRMA;
        if (id == 0)
            return (void)zapisz({QStringLiteral("B"), QStringLiteral("no current row after adding ") + nazwa});
        zapisz({QStringLiteral("F"), QString::number(id), nazwa});
    }

    // The position just added is current and holds what was typed; its
    // IDNOTA, or 0 when the add did not go through.
    int nowaBiezaca(int bledy, const QString& t)
    {
        if (!bezBledow(bledy))
            return 0;
        const int r = model_.biezacy();
        if (r < 0 || model_.lista().TRESC(r) != t) {
            zapisz({QStringLiteral("B"), QStringLiteral("the added position %1 is not current").arg(t)});
            return 0;
        }
        return model_.lista().wiersz(r).IDNOTA;
    }

    bool bezBledow(int bylo)
    {
        if (ui_.komunikaty.size() == bylo)
            return true;
        for (int i = bylo; i < ui_.komunikaty.size(); ++i)
            zapisz({QStringLiteral("B"), ui_.komunikaty[i].tekst.simplified()});
        return false;
    }

    QList<int> wlasneWiersze() const
    {
        QList<int> w;
        for (int i = 0; i < model_.lista().liczba(); ++i)
            if (stan_.contains(model_.lista().wiersz(i).IDNOTA))
                w << i;
        return w;
    }
    int losowyWlasny()
    {
        const QList<int> w = wlasneWiersze();
        return w[los(0, static_cast<int>(w.size()) - 1)];
    }

    void zapiszPozycje(const QString& rodzaj, int id)
    {
        const Stan& s = stan_[id];
        zapisz({rodzaj, QString::number(id), QString::number(s.nota), QString::number(s.p.Numer),
                QString::number(DzienBazy(s.p.Data)), QString::number(s.p.IDKontrahent),
                QString::number(s.p.Obciazylismy), QString::number(s.p.Uznalismy), s.p.Tresc});
    }
    void zapisz(const QStringList& pola)
    {
        dziennik_.write((pola.join(u'\t') + u'\n').toUtf8());
        dziennik_.flush();
    }
    int blad(const char* tekst)
    {
        zapisz({QStringLiteral("B"), QString::fromUtf8(tekst)});
        return 1;
    }

    // Marks this workstation past a point and waits for the others.
    bool bariera(const QString& nazwa, int ms)
    {
        QFile f(bariery_ + QStringLiteral("/%1-%2").arg(nazwa).arg(nr_));
        f.open(QIODevice::WriteOnly);
        f.close();
        return czekaj(
            [&] {
                return QDir(bariery_).entryList({nazwa + QStringLiteral("-*")}, QDir::Files).size() >= ilu_;
            },
            ms);
    }
    template <typename F>
    static bool czekaj(F warunek, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (!warunek() && t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return warunek();
    }

    // The rows of other workstations as text: what an event may bring.
    QString opisListy(const ListaNot& l, const QSet<int>& pomin) const
    {
        QStringList w;
        for (int i = 0; i < l.liczba(); ++i) {
            const ListaNot::Wiersz& r = l.wiersz(i);
            if (pomin.contains(r.IDNOTA))
                continue;
            w << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                     .arg(r.IDNOTA)
                     .arg(r.NUMER)
                     .arg(r.DATA)
                     .arg(r.IDKONTRAHENT)
                     .arg(r.OBCIAZYLISMY)
                     .arg(r.UZNALISMY)
                     .arg(l.TRESC(i));
        }
        return w.join(u'\n');
    }
    QSet<int> moje() const
    {
        QSet<int> m = usuniete_;
        for (auto it = stan_.cbegin(); it != stan_.cend(); ++it)
            m.insert(it.key());
        return m;
    }

    void naZdarzenie()
    {
        ++liczbaZdarzen_;
        ostatnieZdarzenie_.start();
        Bezpiecznie([&] { model_.OdswiezNota(); });
    }
    // The list was read again. Outside this workstation's own operations
    // only the event reads it (at once or when a read in the background
    // ends): new rows of the others then came through the event. Compared
    // with what the last such read held: the reads of its own operations
    // also bring the others' rows, and a busy workstation's background
    // reads are mostly made stale by them.
    void naListe()
    {
        if (wOperacji_)
            return;
        const QString teraz = opisListy(model_.lista(), moje());
        ostatnieZdarzenie_.start();
        if (teraz != obce_)
            ++zCudzymi_;
        obce_ = teraz;
    }

    const int nr_, ilu_;
    std::mt19937 los_;
    const int operacji_;
    QFile dziennik_;
    const QString bariery_;
    int idFirmy_ = 0;
    int krok_ = 0;
    FalszywyUzytkownik ui_;
    TDataModule1 dm_;
    ModelOknaGlownego model_;
    FbZdarzenia zdarzenia_;
    QList<int> odbiorcy_;
    QMap<int, Stan> stan_;
    QSet<int> usuniete_;
    int liczbaZdarzen_ = 0, zCudzymi_ = 0;
    bool wOperacji_ = false;
    QString obce_;  // the others' rows as the list last held them
    QElapsedTimer ostatnieZdarzenie_;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    const QStringList a = aplikacja.arguments();
    if (a.size() != 9) {
        std::fprintf(stderr, "stanowisko <database> <company> <no> <workstations> <seed> <operations> <journal> "
                             "<folder>\n");
        return 2;
    }
    UstawStanNot(QDate(2024, 4, 30));
    int wynik = 1;
    try {
        Stanowisko s(a);
        wynik = s.uruchom();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    zakonczTesty();
    return wynik;
}
