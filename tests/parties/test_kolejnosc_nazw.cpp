#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"
#include "UzytkownikSerwera.h"

#include "data/DM.h"
#include "parties/ModelListyFirm.h"
#include "parties/ModelListyOdbiorcow.h"
#include "parties/ModelOknaFirm.h"
#include "parties/ModelOknaOdbiorcow.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(KolejnoscNazw, ListyFirmIOdbiorcowWPolskimPorzadku)
{
    BazaTestowa baza;
    TDataModule1 dm(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    EXPECT_TRUE(dm.kolejnoscNazw().polska) << dm.kolejnoscNazw().powod.toStdString();
    EXPECT_FALSE(dm.kolejnoscNazw().dodana) << "the template has it";
    sprawdzListy(dm, wypelnij(dm), kPolskaKolejnosc);
}

TEST(KolejnoscNazw, StaraBazaDostajeKolejnoscPrzyPolaczeniu)
{
    BazaTestowa stara(BazaTestowa::szablon2026_1_1());
    int idFirmy = 0;
    {
        FbPolaczenie p;
        p.otworz(stara.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        FbTransakcja t(p);
        FbZapytanie q(t, "select count(*) from RDB$COLLATIONS where RDB$COLLATION_NAME='PL_PL'");
        q.otworz();
        ASSERT_TRUE(q.nastepny());
        EXPECT_EQ(q.calkowita(0), 0);
        q.zamknij();
        t.zatwierdz();
    }
    {
        TDataModule1 dm(stara.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        EXPECT_TRUE(dm.kolejnoscNazw().dodana);
        EXPECT_TRUE(dm.kolejnoscNazw().polska) << dm.kolejnoscNazw().powod.toStdString();
        idFirmy = wypelnij(dm);
    }
    TDataModule1 ponownie(stara.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    EXPECT_FALSE(ponownie.kolejnoscNazw().dodana) << "added once";
    sprawdzListy(ponownie, idFirmy, kPolskaKolejnosc);
}

TEST(KolejnoscNazw, LoginBezPrawaZmianyBazyMaListyWPorzadkuBajtow)
{
    if (!BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    BazaTestowa baza(BazaTestowa::szablon2026_1_1());
    UzytkownikSerwera ksiegowa(baza.przezSerwer());
    int idFirmy = 0;
    {
        TDataModule1 dm(baza.przezSerwer(), ksiegowa.nazwa(), ksiegowa.haslo());
        EXPECT_FALSE(dm.kolejnoscNazw().polska);
        EXPECT_FALSE(dm.kolejnoscNazw().powod.isEmpty());
        idFirmy = wypelnij(dm);
        // The lists open all the same, in the order of the stored bytes.
        QStringList bajty = kPolskaKolejnosc;
        std::sort(
            bajty.begin(), bajty.end(), [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
        sprawdzListy(dm, idFirmy, bajty);
    }
    {
        // The owner's start adds it; then the same login sorts the Polish way.
        TDataModule1 wlasciciel(baza.przezSerwer(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        EXPECT_TRUE(wlasciciel.kolejnoscNazw().dodana);
    }
    TDataModule1 dm(baza.przezSerwer(), ksiegowa.nazwa(), ksiegowa.haslo());
    EXPECT_TRUE(dm.kolejnoscNazw().polska) << dm.kolejnoscNazw().powod.toStdString();
    sprawdzListy(dm, idFirmy, kPolskaKolejnosc);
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
