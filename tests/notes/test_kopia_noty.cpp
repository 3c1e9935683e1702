#include "UkladNot.h"

#include "app/Komunikaty.h"
#include "data/Kwerendy.h"
#include "notes/EdycjaNot.h"
#include "notes/KopiaNoty.h"

#include <limits>

namespace {

class KopiaNoty : public UkladNot {
protected:
    // Every NOTA row of the company in IDNOTA order:
    // "NUMER/DATA/MIESIAC/ROK/IDKONTRAHENT/OBCIAZYLISMY/UZNALISMY:TRESC".
    QStringList wBazie(int idFirmy)
    {
        QStringList w;
        FbZapytanie q(dm.IBTransaction1,
                      "select NUMER, DATA, MIESIAC, ROK, IDKONTRAHENT, OBCIAZYLISMY, UZNALISMY, TRESC from NOTA "
                      "where IDFIRMA = :f order by IDNOTA");
        q.ustaw("f", FbWartosc::calkowita(idFirmy));
        q.otworz();
        while (q.nastepny())
            w << QStringLiteral("%1/%2/%3/%4/%5/%6/%7:%8")
                     .arg(q.calkowita(0))
                     .arg(q.calkowita(1))
                     .arg(q.calkowita(2))
                     .arg(q.calkowita(3))
                     .arg(q.calkowita(4) == odbiorca ? "O" : q.calkowita(4) == drugi ? "D" : "?")
                     .arg(q.kwota(5))
                     .arg(q.kwota(6))
                     .arg(q.tekstPrzyciety(7));
        q.zamknij();
        dm.IBTransaction1.zatwierdz();
        return w;
    }
    const int kwiecien = DzienBazy(QDate(2024, 4, 10));
};

}  // namespace

// The positions in their order, each with its recipient, exact amounts and
// text (line breaks kept); the new date, MIESIAC and ROK, the next number
// of that month; the original untouched; the first copy current.
TEST_F(KopiaNoty, PozycjeNowaDataKolejnyNumerIBiezacaKopia)
{
    DodajNote(dm, firma, odbiorca, k5Marca2024, 5, 12345, 0, "pierwsza\r\ndruga linia");
    DodajNote(dm, firma, drugi, DzienBazy(QDate(2024, 4, 1)), 3, 10000, 0, "inna nota");
    // A position of another recipient joined to the note: it is the note's.
    DodajNote(dm, firma, drugi, k5Marca2024, 5, 0, -5, "dołączona");
    DodajNote(dm, firma, odbiorca, k5Marca2024, 5, 0, 99990000, "trzecia");
    DodajNote(dm, firma, odbiorca, k5Marca2024, 6, 10000, 0, "nota 6");
    start();
    model.ustawBiezacy(2);
    const QStringList przed = wBazie(firma);

    EdycjaNot(model).actKopiuj(QDate(2024, 4, 10));

    EXPECT_TRUE(ui.teksty().isEmpty()) << ui.teksty().join(" | ").toStdString();
    const QString d = QString::number(kwiecien);
    EXPECT_EQ(wBazie(firma), przed + QStringList({"4/" + d + "/4/2024/O/12345/0:pierwsza\r\ndruga linia",
                                                  "4/" + d + "/4/2024/D/0/-5:dołączona",
                                                  "4/" + d + "/4/2024/O/0/99990000:trzecia"}));
    ASSERT_EQ(model.lista().liczba(), 8);
    EXPECT_EQ(model.sNumer(model.biezacy()), "4/04/2024") << "the copy is current";
    EXPECT_EQ(model.lista().TRESC(model.biezacy()), "pierwsza\r\ndruga linia") << "at its first position";
    EXPECT_EQ(model.biezacy(), 5);
    // A copy of the copy, the same day: the next number again.
    EdycjaNot(model).actKopiuj(QDate(2024, 4, 10));
    EXPECT_EQ(model.sNumer(model.biezacy()), "5/04/2024");
    EXPECT_EQ(model.lista().liczba(), 11);
}

// Yearly numbering continues over the months of the day's year.
TEST_F(KopiaNoty, NumeracjaRocznaWRokuDnia)
{
    const int roczna = DodajFirme(dm, "Roczna", "NN/RRRR", false);
    const int x = DodajOdbiorce(dm, roczna, "X");
    DodajNote(dm, roczna, x, DzienBazy(QDate(2024, 1, 15)), 8, 10000, 0, "stara");
    DodajNote(dm, roczna, x, DzienBazy(QDate(2025, 2, 1)), 1, 10000, 0, "inny rok");
    Firma f;
    ASSERT_TRUE(DaneFirmy(dm, roczna, f));
    f.IDFIRMA = roczna;
    int nowa = 0;
    FbTransakcja::Zapis(dm.IBDatabase1, [&](FbTransakcja& t) {
        nowa = KopiujNote(t, f, 8, QDate(2024, 1, 15), QDate(2024, 11, 30));
    });
    EXPECT_GT(nowa, 0);
    FbZapytanie q(dm.IBTransaction1, "select NUMER, MIESIAC, trim(TRESC) from NOTA where IDNOTA = :id");
    q.ustaw("id", FbWartosc::calkowita(nowa));
    q.otworz();
    ASSERT_TRUE(q.nastepny());
    EXPECT_EQ(q.calkowita(0), 9);
    EXPECT_EQ(q.calkowita(1), 11);
    EXPECT_EQ(q.tekst(2), "stara");
    q.zamknij();
    dm.IBTransaction1.zatwierdz();
}

// A copy is whole or nothing: a position the database refuses takes the
// positions inserted before it back; the error is shown and the list
// stays as it was. Where the period has no next number the note dialog
// asks for one, and cancelling it copies nothing.
TEST_F(KopiaNoty, OdmowaBazyNieZostawiaCzesciKopii)
{
    WykonajSql(dm, "create exception NIE_KOPIUJ 'odmowa kopii'");
    WykonajSql(dm, "create trigger NOTA_NIE_KOPIUJ for NOTA before insert as begin "
                   "if (NEW.TRESC = 'druga' and NEW.MIESIAC = 4) then exception NIE_KOPIUJ; end");
    DodajNote(dm, firma, odbiorca, k5Marca2024, 5, 10000, 0, "pierwsza");
    DodajNote(dm, firma, odbiorca, k5Marca2024, 5, 20000, 0, "druga");
    DodajNote(dm, firma, odbiorca, DzienBazy(QDate(2024, 6, 1)), std::numeric_limits<int>::max(), 10000, 0, "na szczycie");
    start();
    model.ustawBiezacy(0);
    const QStringList przed = wBazie(firma);

    Bezpiecznie([&] { EdycjaNot(model).actKopiuj(QDate(2024, 4, 10)); });
    ASSERT_EQ(ui.teksty().size(), 1);
    EXPECT_TRUE(ui.teksty()[0].contains("odmowa kopii")) << ui.teksty()[0].toStdString();
    EXPECT_EQ(wBazie(firma), przed);

    Bezpiecznie([&] { EdycjaNot(model).actKopiuj(QDate(2024, 6, 20)); });
    EXPECT_EQ(ui.teksty().size(), 1);
    ASSERT_EQ(ui.edycjePozycji.size(), 1);
    EXPECT_EQ(ui.edycjePozycji[0].tryb, 1) << "as for a new note";
    EXPECT_EQ(ui.edycjePozycji[0].pozycja.Numer, 0);
    EXPECT_EQ(ui.edycjePozycji[0].pozycja.Data, QDate(2024, 6, 20));
    EXPECT_EQ(ui.edycjePozycji[0].pozycja.Tresc, "pierwsza");
    EXPECT_EQ(wBazie(firma), przed);

    // The window's list and its transaction still work.
    EdycjaNot(model).actKopiuj(QDate(2024, 5, 2));
    EXPECT_EQ(model.sNumer(model.biezacy()), "1/05/2024");
    EXPECT_EQ(model.lista().liczba(), 5);
}

// No next number in the period: the number typed in the dialog, its date
// and its first position's changes make the copy; the other positions
// keep their recipient, amounts and text. A number another note holds is
// refused and the dialog stays for another.
TEST_F(KopiaNoty, BezKolejnegoNumeruNumerZDialogu)
{
    DodajNote(dm, firma, odbiorca, k5Marca2024, 5, 10000, 0, "pierwsza");
    DodajNote(dm, firma, drugi, k5Marca2024, 5, 20000, 0, "druga");
    const int czerwiec = DzienBazy(QDate(2024, 6, 1));
    DodajNote(dm, firma, odbiorca, czerwiec, std::numeric_limits<int>::max(), 10000, 0, "na szczycie");
    start();
    model.ustawBiezacy(0);
    const QStringList przed = wBazie(firma);
    ui.odpowiedziPozycji << [](PozycjaNoty& p) {
        p.Numer = std::numeric_limits<int>::max();
        return true;
    };
    ui.odpowiedziPozycji << [](PozycjaNoty& p) {
        p.Numer = 7;
        p.Data = QDate(2024, 6, 21);
        p.Tresc = "pierwsza zmieniona";
        return true;
    };

    Bezpiecznie([&] { EdycjaNot(model).actKopiuj(QDate(2024, 6, 20)); });

    ASSERT_EQ(ui.teksty().size(), 1);
    EXPECT_TRUE(ui.teksty()[0].contains("2147483647")) << ui.teksty()[0].toStdString();
    const QString d = QString::number(DzienBazy(QDate(2024, 6, 21)));
    EXPECT_EQ(wBazie(firma), przed + QStringList({"7/" + d + "/6/2024/O/10000/0:pierwsza zmieniona",
                                                  "7/" + d + "/6/2024/D/20000/0:druga"}));
    EXPECT_EQ(model.sNumer(model.biezacy()), "7/06/2024") << "the copy is current";
}

// The note went on another workstation after the list was read: nothing
// is inserted and the user is told.
TEST_F(KopiaNoty, NotaUsunietaGdzieIndziej)
{
    DodajNote(dm, firma, odbiorca, k5Marca2024, 5, 10000, 0, "A");
    DodajNote(dm, firma, odbiorca, k5Marca2024, 7, 10000, 0, "B");
    start();
    model.ustawBiezacy(0);
    WykonajSql(dm, "delete from NOTA where NUMER = 5");
    EdycjaNot(model).actKopiuj(QDate(2024, 4, 10));
    ASSERT_EQ(ui.teksty().size(), 1);
    EXPECT_EQ(ui.teksty()[0], "Noty nr 5/03/2024 już nie ma: usunięto ją na innym stanowisku.");
    EXPECT_EQ(lista(), QStringList({"7/45356:B"}));
    EXPECT_EQ(model.biezacy(), 0);
}

// Available where adding is and a note is listed.
TEST_F(KopiaNoty, DostepnaJakDodawanieGdySaWiersze)
{
    start();
    EXPECT_FALSE(model.akcje().kopiuj) << "nothing listed";
    DodajNote(dm, firma, odbiorca, k5Marca2024, 5, 10000, 0, "A");
    model.WczytajListeNot();
    EXPECT_TRUE(model.akcje().kopiuj);
    model.ustawPanelFiltru(" Filtrowane");
    model.UstawAkcje();
    EXPECT_FALSE(model.akcje().kopiuj) << "no additions while filtered";
    EXPECT_TRUE(model.akcje().popraw);
}
