#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"
#include "UzytkownikSerwera.h"

#include "data/DM.h"
#include "data/KolejnoscNazw.h"
#include "parties/ModelListyFirm.h"
#include "parties/ModelListyOdbiorcow.h"
#include "parties/ModelOknaFirm.h"
#include "parties/ModelOknaOdbiorcow.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// As a Polish reader looks names up: Ą after A, Ć after C, Ł after L, Ó
// after O, Ś after S, Ź then Ż after Z; a small letter before its capital;
// a letter of another language beside its own base letter.
const QStringList kPolskaKolejnosc = {
    "anna",
    "Anna",
    "Azor",
    "Ąbc",
    "Cyran",
    "Ćwikła",
    "Lis",
    "Lzy",
    "Łukasz",
    "Mueller",
    "Müller",
    "Ola",
    "Owca",
    "Ósemka",
    "Przedsiębiorstwo",
    "Szymański",
    "Śląsk",
    "Zając",
    "Zenon",
    "Źródło",
    "Żabka",
};

// The names in an order of their own, so that the list's order comes from
// the list and not from the order of the inserts.
QStringList pomieszane()
{
    QStringList n = kPolskaKolejnosc;
    std::mt19937 los(7);
    std::shuffle(n.begin(), n.end(), los);
    return n;
}

QStringList nazwyFirm(TDataModule1& dm)
{
    ModelOknaFirm m(dm);
    m.Otworz();
    QStringList n;
    for (int i = 0; i < m.liczba(); ++i)
        n << m.wiersz(i).dane.NAZWA1;
    return n;
}

QStringList nazwyOdbiorcow(const ModelOknaOdbiorcow& m)
{
    QStringList n;
    for (int i = 0; i < m.liczba(); ++i)
        n << m.wiersz(i).dane.NAZWA1;
    return n;
}

// Every list of names: the companies window, and the recipients window's
// management list, choose list and search list.
void sprawdzListy(TDataModule1& dm, int idFirmy, const QStringList& oczekiwane)
{
    EXPECT_EQ(nazwyFirm(dm), oczekiwane) << "companies";
    FalszywyUzytkownik ui;
    for (bool wybor : {false, true}) {
        ModelOknaOdbiorcow m(dm, idFirmy, wybor);
        m.Otworz();
        EXPECT_EQ(nazwyOdbiorcow(m), oczekiwane) << (wybor ? "choose list" : "management list");
        ui.odpowiedziTekstu = {"_"};  // any name
        m.Szukaj();
        EXPECT_EQ(nazwyOdbiorcow(m), oczekiwane) << "search list";
    }
}

// Companies with the names, the first with recipients of the same names.
int wypelnij(TDataModule1& dm)
{
    int idFirmy = 0;
    for (const QString& n : pomieszane()) {
        const int f = DodajFirme(dm, n);
        if (n == "Zenon")
            idFirmy = f;
    }
    for (const QString& n : pomieszane())
        DodajOdbiorce(dm, idFirmy, n);
    return idFirmy;
}

}  // namespace

namespace {

int liczbaKolejnosci(FbPolaczenie& p)
{
    FbTransakcja t(p);
    FbZapytanie q(t, "select count(*) from RDB$COLLATIONS where RDB$COLLATION_NAME='PL_PL'");
    q.otworz();
    const int n = q.nastepny() ? static_cast<int>(q.calkowita(0)) : -1;
    q.zamknij();
    t.zatwierdz();
    return n;
}

// A database as an earlier build left it: with the ICU collation. Made
// through the program's own engine, never the machine's server.
void dodajDawnaKolejnosc(const QString& plik)
{
    FbPolaczenie p;
    p.otworz(plik, BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    WykonajWJednejTransakcji(p, {"CREATE COLLATION PL_PL FOR UTF8 FROM UNICODE 'LOCALE=pl_PL'"});
    ASSERT_EQ(liczbaKolejnosci(p), 1);
}

}  // namespace

TEST(KolejnoscNazw, ListyFirmIOdbiorcowWPolskimPorzadku)
{
    BazaTestowa baza;
    TDataModule1 dm(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    EXPECT_EQ(liczbaKolejnosci(dm.IBDatabase1), 0) << "the database holds no ICU collation";
    sprawdzListy(dm, wypelnij(dm), kPolskaKolejnosc);
}

TEST(KolejnoscNazw, RownePierwszeLinieWedlugDrugiejAPotemJakPrzeczytane)
{
    const std::vector<std::pair<QString, QString>> nazwy = {
        {"Łuk", "b"},
        {"Luk  ", "Żaba"},  // the padding of a CHAR column counts for nothing
        {"Luk", "Zebra"},
        {"Łuk", "a"},
        {"Luk", "Zebra"},
        {"", ""},
    };
    EXPECT_EQ(PolskaKolejnosc(nazwy), std::vector<int>({5, 2, 4, 1, 3, 0}));
    EXPECT_TRUE(PolskaKolejnosc({}).empty());
}

TEST(KolejnoscNazw, BazaZDawnaKolejnosciaTraciJaPrzyPolaczeniu)
{
    BazaTestowa baza(BazaTestowa::szablon2026_1_1());
    dodajDawnaKolejnosc(baza.plik());
    TDataModule1 dm(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    EXPECT_EQ(liczbaKolejnosci(dm.IBDatabase1), 0);
    sprawdzListy(dm, wypelnij(dm), kPolskaKolejnosc);
}

TEST(KolejnoscNazw, LoginBezPrawaZmianyBazyZostawiaDawnaKolejnoscIMaPolskieListy)
{
    if (!BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    BazaTestowa baza(BazaTestowa::szablon2026_1_1());
    dodajDawnaKolejnosc(baza.plik());
    UzytkownikSerwera ksiegowa(baza.przezSerwer());
    {
        TDataModule1 dm(baza.przezSerwer(), ksiegowa.nazwa(), ksiegowa.haslo());
        EXPECT_EQ(liczbaKolejnosci(dm.IBDatabase1), 1) << "not hers to drop";
        sprawdzListy(dm, wypelnij(dm), kPolskaKolejnosc);
    }
    TDataModule1 wlasciciel(baza.przezSerwer(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    EXPECT_EQ(liczbaKolejnosci(wlasciciel.IBDatabase1), 0);
}

TEST(KolejnoscNazw, KolumnySiatekMajaNaglowki)
{
    BazaTestowa baza;
    TDataModule1 dm(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    ModelOknaFirm firmy(dm);
    ModelOknaOdbiorcow odbiorcy(dm, 0, false);
    ModelListyFirm listaFirm(firmy);
    ModelListyOdbiorcow listaOdbiorcow(odbiorcy);
    const QList<QPair<const QAbstractItemModel*, QStringList>> przypadki = {
        {&listaFirm, {"Nazwa", "Nazwa (druga linia)", "Ulica", "Nr", "Miejscowość"}},
        {&listaOdbiorcow, {"A", "Nazwa", "Nazwa (druga linia)", "Ulica", "Nr", "Miejscowość", "Telefon"}},
    };
    for (const auto& [model, naglowki] : przypadki) {
        QStringList jest;
        for (int k = 0; k < model->columnCount(); ++k)
            jest << model->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
        EXPECT_EQ(jest, naglowki);
    }
}
