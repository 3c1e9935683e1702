// Three workstations at once on one database through the server: what they
// committed is all there, each heard the others, and no two notes share a
// number.

#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "app/Ustawienia.h"
#include "data/DM.h"
#include "data/DataDnia.h"
#include "data/FbZapytanie.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

constexpr int kStanowisk = 3;
constexpr int kOperacji = 50;

// A position as the journals left it and as the database holds it.
struct Pozycja {
    int nota = 0;  // the note it was added to (its first position)
    int numer = 0, data = 0, kontrahent = 0;
    qint64 obc = 0, uzn = 0;
    QString tresc;
    bool operator==(const Pozycja& p) const
    {
        return numer == p.numer && data == p.data && kontrahent == p.kontrahent && obc == p.obc && uzn == p.uzn
               && tresc == p.tresc;
    }
};

std::string opis(const Pozycja& p)
{
    return QStringLiteral("nr %1 dzien %2 odbiorca %3 %4/%5 '%6'")
        .arg(p.numer)
        .arg(p.data)
        .arg(p.kontrahent)
        .arg(p.obc)
        .arg(p.uzn)
        .arg(p.tresc)
        .toStdString();
}

// What the journals say the database must hold.
struct Dzienniki {
    QMap<int, Pozycja> pozycje;
    QSet<int> usuniete;
    QMap<int, QString> firmy, odbiorcy;
    QStringList bledy;
    QMap<QString, int> wpisy;  // lines of each kind, for the record
    struct Koniec {
        int operacji = -1, ms = 0, zdarzen = -1, zCudzymi = -1;
        QString lista;
    };
    QList<Koniec> konce;

    void czytaj(const QString& plik)
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << plik.toStdString();
        Koniec k;
        for (const QByteArray& linia : f.readAll().split('\n')) {
            const QStringList p = QString::fromUtf8(linia).split(u'\t');
            const QString& r = p[0];
            ++wpisy[r];
            if ((r == "N" || r == "P" || r == "Z") && p.size() == 9) {
                Pozycja poz{p[2].toInt(), p[3].toInt(), p[4].toInt(), p[5].toInt(), p[6].toLongLong(),
                            p[7].toLongLong(), p[8]};
                pozycje[p[1].toInt()] = poz;
            } else if (r == "U" && p.size() == 2) {
                pozycje.remove(p[1].toInt());
                usuniete << p[1].toInt();
            } else if ((r == "K" || r == "F") && p.size() == 3) {
                (r == "K" ? odbiorcy : firmy)[p[1].toInt()] = p[2];
            } else if (r == "B") {
                bledy << QFileInfo(plik).fileName() + ": " + p.mid(1).join(' ');
            } else if (r == "OPERACJE" && p.size() == 3) {
                k.operacji = p[1].toInt();
                k.ms = p[2].toInt();
            } else if (r == "ZDARZENIA" && p.size() == 3) {
                k.zdarzen = p[1].toInt();
                k.zCudzymi = p[2].toInt();
            } else if (r == "LISTA" && p.size() == 4) {
                k.lista = p[1];
            } else if (!linia.isEmpty()) {
                bledy << QFileInfo(plik).fileName() + ": unreadable line " + QString::fromUtf8(linia);
            }
        }
        konce << k;
    }
};

QMap<int, QString> nazwy(TDataModule1& dm, const QString& sql)
{
    QMap<int, QString> w;
    FbZapytanie q(dm.IBTransaction1, sql);
    q.otworz();
    while (q.nastepny())
        w[static_cast<int>(q.calkowita(0))] = q.tekstPrzyciety(1);
    q.zamknij();
    dm.IBTransaction1.zatwierdz();
    return w;
}

}  // namespace

namespace {

// The workstations and this test all on the database of that name.
void TrzyStanowiska(const QString& nazwaBazy)
{
    TDataModule1 dm(nazwaBazy, BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    const int firma = DodajFirme(dm, "Wspólna", "NN/MM/RRRR", true);
    DodajOdbiorce(dm, firma, "Pierwszy");
    DodajOdbiorce(dm, firma, "Drugi");
    const QMap<int, QString> firmyPrzed = nazwy(dm, "select IDFIRMA, NAZWA1 from FIRMA");
    const QMap<int, QString> odbiorcyPrzed = nazwy(dm, "select IDKONTRAHENT, NAZWA1 from KONTRAHENT");

    const quint32 ziarno = qEnvironmentVariableIsSet("KALVET_ZIARNO")
                               ? qEnvironmentVariable("KALVET_ZIARNO").toUInt()
                               : QRandomGenerator::global()->generate();
    std::printf("seed (KALVET_ZIARNO) %u\n", ziarno);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    QElapsedTimer czas;
    czas.start();
    std::vector<std::unique_ptr<QProcess>> procesy;
    for (int nr = 1; nr <= kStanowisk; ++nr) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(KALVET_STANOWISKO),
                 {nazwaBazy, QString::number(firma), QString::number(nr), QString::number(kStanowisk),
                  QString::number(ziarno + static_cast<quint32>(nr)), QString::number(kOperacji),
                  folder.filePath(QStringLiteral("dziennik-%1").arg(nr)), folder.path()});
        procesy.push_back(std::move(p));
    }
    // Bounded: a workstation that hangs is killed with the others.
    QDeadlineTimer termin(150000);
    bool wszystkie = true;
    for (auto& p : procesy)
        wszystkie = p->waitForFinished(static_cast<int>(qMax<qint64>(1, termin.remainingTime()))) && wszystkie;
    if (!wszystkie) {
        for (auto& p : procesy) {
            p->kill();
            p->waitForFinished(5000);
        }
        FAIL() << "a workstation did not finish in time";
    }
    const qint64 ms = czas.elapsed();
    for (int nr = 1; nr <= kStanowisk; ++nr) {
        EXPECT_EQ(procesy[nr - 1]->exitStatus(), QProcess::NormalExit) << "workstation " << nr;
        EXPECT_EQ(procesy[nr - 1]->exitCode(), 0) << "workstation " << nr;
    }

    Dzienniki d;
    for (int nr = 1; nr <= kStanowisk; ++nr)
        d.czytaj(folder.filePath(QStringLiteral("dziennik-%1").arg(nr)));
    EXPECT_TRUE(d.bledy.isEmpty()) << d.bledy.join('\n').toStdString();

    // Each heard the others through the event and its list ended as the
    // database is.
    ASSERT_EQ(d.konce.size(), kStanowisk);
    for (int nr = 1; nr <= kStanowisk; ++nr) {
        const Dzienniki::Koniec& k = d.konce[nr - 1];
        std::printf("workstation %d: %d operations in %d ms, %d events, %d of them with others' changes\n", nr,
                    k.operacji, k.ms, k.zdarzen, k.zCudzymi);
        EXPECT_EQ(k.operacji, kOperacji) << "workstation " << nr;
        EXPECT_GT(k.zCudzymi, 0) << "workstation " << nr << " never saw another's change through the event";
        EXPECT_EQ(k.lista, "zgodna") << "workstation " << nr << "'s list after the last event";
    }
    std::printf("all done in %lld ms; journals: %d new notes (copies included), %d further positions, %d changed "
                "(a move changes two), %d deleted, %d recipients, %d companies\n",
                static_cast<long long>(ms), d.wpisy.value("N"), d.wpisy.value("P"), d.wpisy.value("Z"),
                d.wpisy.value("U"), d.wpisy.value("K"), d.wpisy.value("F"));

    // Exactly the committed positions, each with its last values.
    QMap<int, Pozycja> wBazie;
    {
        FbZapytanie q(dm.IBTransaction1, "select IDNOTA, IDFIRMA, NUMER, DATA, IDKONTRAHENT, OBCIAZYLISMY, "
                                         "UZNALISMY, TRESC from NOTA");
        q.otworz();
        while (q.nastepny()) {
            EXPECT_EQ(q.calkowita(1), firma);
            wBazie[static_cast<int>(q.calkowita(0))] =
                Pozycja{0, static_cast<int>(q.calkowita(2)), static_cast<int>(q.calkowita(3)),
                        static_cast<int>(q.calkowita(4)), q.kwota(5), q.kwota(6), q.tekstPrzyciety(7)};
        }
        q.zamknij();
        dm.IBTransaction1.zatwierdz();
    }
    for (auto it = d.pozycje.cbegin(); it != d.pozycje.cend(); ++it) {
        if (!wBazie.contains(it.key())) {
            ADD_FAILURE() << "position " << it.key() << " lost: " << opis(it.value());
            continue;
        }
        EXPECT_EQ(wBazie[it.key()], it.value())
            << "position " << it.key() << ": " << opis(wBazie[it.key()]) << " instead of " << opis(it.value());
    }
    for (auto it = wBazie.cbegin(); it != wBazie.cend(); ++it)
        EXPECT_TRUE(d.pozycje.contains(it.key()))
            << "position " << it.key() << (d.usuniete.contains(it.key()) ? " deleted yet there: " : " unknown: ")
            << opis(it.value());
    EXPECT_GT(d.usuniete.size(), 0) << "the burst deleted nothing";

    // Companies and recipients: the earlier ones and each one added, once.
    QMap<int, QString> firmy = firmyPrzed, odbiorcy = odbiorcyPrzed;
    firmy.insert(d.firmy);
    odbiorcy.insert(d.odbiorcy);
    EXPECT_EQ(nazwy(dm, "select IDFIRMA, NAZWA1 from FIRMA"), firmy);
    EXPECT_EQ(nazwy(dm, "select IDKONTRAHENT, NAZWA1 from KONTRAHENT"), odbiorcy);

    // One number in a month is one note: the positions under it were all
    // added to the same note, so they share the date and the recipient.
    QMap<QPair<int, int>, Pozycja> pierwszaNumeru;  // (month, number) -> a position under it
    for (auto it = d.pozycje.cbegin(); it != d.pozycje.cend(); ++it) {
        const Pozycja& p = it.value();
        const QDate dzien = DataZDniaBazy(p.data);
        const QPair<int, int> klucz{dzien.year() * 12 + dzien.month(), p.numer};
        if (!pierwszaNumeru.contains(klucz))
            pierwszaNumeru[klucz] = p;
        const Pozycja& pierwsza = pierwszaNumeru[klucz];
        EXPECT_EQ(pierwsza.nota, p.nota) << "number " << p.numer << " of " << dzien.toString("MM.yyyy").toStdString()
                                         << " given to two notes: " << opis(pierwsza) << " and " << opis(p);
        EXPECT_EQ(pierwsza.data, p.data) << "position " << it.key();
        EXPECT_EQ(pierwsza.kontrahent, p.kontrahent) << "position " << it.key();
    }
}

}  // namespace

TEST(Stanowiska, TrzyStanowiskaNaRazNaJednejBazie)
{
    if (!BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    BazaTestowa baza;
    TrzyStanowiska(baza.przezSerwer());
}

// Three processes on one local database at once, as the users of one
// machine share the installed program's: its engine root (Classic mode)
// and one lock folder, set for this test binary as the program sets them.
TEST(Stanowiska, TrzyProcesyNaRazNaBazieLokalnej)
{
    ASSERT_TRUE(qEnvironmentVariable("FIREBIRD").endsWith("/firebird")) << "run without the engine root";
    BazaTestowa baza;
    TrzyStanowiska(baza.plik());
}
