/*
 * Covers note numbering from the printed text to the number taken while saving. The first tests
 * check the pure functions: templates, zero padding and the limits of a month or year. The fixture
 * then stores notes and asks for the highest number, the proposed one and the one for saving,
 * where the company decides between monthly and yearly counting. The last tests add a second
 * connection, because a number is correct only if it takes account of what other workstations have
 * already committed.
 */
#include "BazaTestowa.h"

#include "data/DM.h"
#include "data/DataDnia.h"
#include "data/FbBlad.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "data/Firma.h"
#include "data/Numeracja.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A QDate here; the fixture's dodaj turns dates into the database's day number through DzienBazy.
const QDate k5Marca2024(2024, 3, 5);

TEST(FormatujNumer, SzablonyDlaNumeru7Z5Marca2024)
{
    struct Przypadek {
        const char* szablon;
        const char* wynik;
    };
    // Longer tokens are replaced before shorter ones and each kind once, at its first place.
    // "NNNNNNN" is read as NNNN and NNN, giving 0007 and 007, while "NNNNN" leaves one N over. In
    // "NN-NN" the second pair stays as text because NN has been used. NN writes the number without
    // padding; NNN and NNNN pad it to three and four digits.
    const Przypadek przypadki[] = {
        {"NN/MM/RRRR", "7/03/2024"},
        {"NNN/RR", "007/24"},
        {"NN", "7"},
        {"RRRR-NNNN", "2024-0007"},
        {"NNNN-NN", "0007-7"},
        {"NN-NN", "7-NN"},
        {"NNNNN", "0007N"},
        {"RRR", "24R"},
        {"MMM", "03M"},
        // Tokens are processed in a fixed order, each once.
        {"RRRRRR", "202424"},
        {"MMRR", "0324"},
        {"NNNNNNN", "0007007"},
        // Other characters, lower case included, are copied as they are.
        {"Nota nr NN z RRRR", "Nota nr 7 z 2024"},
        {"nn/mm/rrrr", "nn/mm/rrrr"},
        {"RRRR/MM", "2024/03"},
        {"", ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(FormatujNumer(QString::fromUtf8(p.szablon), 7, k5Marca2024), QString::fromUtf8(p.wynik))
            << p.szablon;
}

TEST(FormatujNumer, NumerIDataWPoszczegolnychZnacznikach)
{
    struct Przypadek {
        const char* szablon;
        int numer;
        QDate data;
        const char* wynik;
    };
    // The width of a token is a minimum, so 1000 under NNN is not cut. RR takes the last two
    // digits of the year with their zero: 2000 gives 00 and 2105 gives 05.
    const Przypadek przypadki[] = {
        {"NNN", 1000, k5Marca2024, "1000"},
        {"NNNN", 5, k5Marca2024, "0005"},
        {"NN", 123456, k5Marca2024, "123456"},
        // The month comes from the date, whatever the numbering period.
        {"NN/MM/RRRR", 7, QDate(2024, 11, 20), "7/11/2024"},
        {"NN/MM/RRRR", 12, QDate(1999, 12, 31), "12/12/1999"},
        {"NN/RR", 1, QDate(2000, 1, 1), "1/00"},
        {"RR", 1, QDate(2105, 6, 1), "05"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(FormatujNumer(QString::fromUtf8(p.szablon), p.numer, p.data), QString::fromUtf8(p.wynik))
            << p.szablon << " " << p.numer;
}

TEST(FormatujNumer, SzablonBezNumeruTakiSamDlaCalegoOkresu)
{
    const QString szablon = QStringLiteral("MM/RRRR");
    // With no N token the number does not reach the text at all, so notes 1 and 99 of March look
    // alike; only another month changes the result.
    EXPECT_EQ(FormatujNumer(szablon, 1, QDate(2024, 3, 1)), FormatujNumer(szablon, 99, QDate(2024, 3, 31)));
    EXPECT_NE(FormatujNumer(szablon, 1, QDate(2024, 3, 1)), FormatujNumer(szablon, 1, QDate(2024, 4, 1)));
}

TEST(UzupelnijZerami, ZeraTylkoDoSzerokosci)
{
    struct Przypadek {
        int64_t wartosc;
        int szerokosc;
        QString wynik;
    };
    // The width counts every character, the sign included, and the zeros go in front of it: -5 in
    // width 4 becomes "00-5". A value already as wide or wider stays whole. The ten-digit case
    // does not fit a 32-bit int and needs the 64-bit parameter.
    const Przypadek przypadki[] = {
        {7, 2, "07"},
        {3, 2, "03"},
        {12, 2, "12"},
        {1234, 3, "1234"},
        {1234, 4, "1234"},
        {0, 3, "000"},
        {5, 1, "5"},
        {9999999999LL, 12, "009999999999"},
        {-5, 4, "00-5"},
        {42, 255, QString(253, u'0') + "42"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(UzupelnijZerami(p.wartosc, p.szerokosc), p.wynik) << p.wartosc << " " << p.szerokosc;
}

TEST(GraniceOkresu, MiesiacIRok)
{
    struct Przypadek {
        QDate data;
        QDate pierwszyMiesiaca, ostatniMiesiaca;
    };
    // Both limits belong to the period, so a date that is itself the first or last day gives
    // itself back. February is tried in all its forms: 2024 and 2000 are leap years, while 2023
    // and 1900 are not, 1900 because a century must divide by 400.
    const Przypadek przypadki[] = {
        {QDate(2024, 12, 31), QDate(2024, 12, 1), QDate(2024, 12, 31)},
        {QDate(2024, 12, 1), QDate(2024, 12, 1), QDate(2024, 12, 31)},
        {QDate(2025, 1, 1), QDate(2025, 1, 1), QDate(2025, 1, 31)},
        {QDate(2024, 2, 29), QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {QDate(2024, 2, 1), QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {QDate(2023, 2, 28), QDate(2023, 2, 1), QDate(2023, 2, 28)},
        {QDate(1900, 2, 10), QDate(1900, 2, 1), QDate(1900, 2, 28)},
        {QDate(2000, 2, 10), QDate(2000, 2, 1), QDate(2000, 2, 29)},
        {QDate(2024, 4, 15), QDate(2024, 4, 1), QDate(2024, 4, 30)},
        {QDate(2024, 11, 30), QDate(2024, 11, 1), QDate(2024, 11, 30)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.data.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(PierwszyDzienMiesiaca(p.data), p.pierwszyMiesiaca);
        EXPECT_EQ(OstatniDzienMiesiaca(p.data), p.ostatniMiesiaca);
        EXPECT_EQ(PierwszyDzienRoku(p.data), QDate(p.data.year(), 1, 1));
        EXPECT_EQ(OstatniDzienRoku(p.data), QDate(p.data.year(), 12, 31));
    }
}

class Numeracja : public ::testing::Test {
protected:
    void SetUp() override
    {
        firma = DodajFirme(dm, "Firma");
        odbiorca = DodajOdbiorce(dm, firma, "Odbiorca");
    }
    int dodaj(int idFirmy, const QDate& data, int numer)
    {
        // Notes of other companies get this recipient too; the expected numbers show that only the
        // company and the date count.
        return DodajNote(dm, idFirmy, odbiorca, DzienBazy(data), numer, 10000, 0);
    }
    void usun(int idNoty)
    {
        FbZapytanie q(dm.IBTransaction1, "delete from NOTA where IDNOTA=:id");
        q.ustaw("id", FbWartosc::calkowita(idNoty));
        q.wykonaj();
        // Without the commit the deletion would stay in this open transaction, and a reading made
        // in a fresh one would still find the note.
        dm.IBTransaction1.zatwierdz();
    }

    BazaTestowa baza;
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    int firma = 0;
    int odbiorca = 0;
};

TEST_F(Numeracja, NajwyzszyNumerWGranicachOkresu)
{
    const int inna = DodajFirme(dm, "Inna");
    const int pusta = DodajFirme(dm, "Bez not");
    // The dates sit on the first and last days of months and years, so a limit that is off by one
    // day lets a neighbour's number in. The numbers do not grow with the dates either: March holds
    // 9 and December only 8, so taking the latest note instead of the highest number would fail.
    dodaj(firma, QDate(2023, 12, 31), 11);
    dodaj(firma, QDate(2024, 1, 1), 1);
    dodaj(firma, QDate(2024, 1, 31), 5);
    dodaj(firma, QDate(2024, 2, 1), 2);
    dodaj(firma, QDate(2024, 2, 29), 3);
    dodaj(firma, QDate(2024, 3, 1), 9);
    dodaj(firma, QDate(2024, 12, 31), 8);
    dodaj(firma, QDate(2025, 1, 1), 4);
    dodaj(inna, QDate(2024, 2, 15), 50);
    dodaj(inna, QDate(2024, 7, 15), 70);

    struct Przypadek {
        int idFirmy;
        QDate data;
        int miesiaca, roku;
    };
    // For 15 January 2024 the month holds 1 and 5 and gives 5, while the year's highest is the 9
    // from March. July has no note of this company, so its month gives 0; the 70 stored there
    // belongs to the other one.
    const Przypadek przypadki[] = {
        {firma, QDate(2023, 12, 1), 11, 11},
        {firma, QDate(2024, 1, 15), 5, 9},
        {firma, QDate(2024, 2, 10), 3, 9},
        {firma, QDate(2024, 2, 29), 3, 9},
        {firma, QDate(2024, 3, 31), 9, 9},
        {firma, QDate(2024, 7, 15), 0, 9},
        {firma, QDate(2024, 12, 1), 8, 9},
        {firma, QDate(2025, 1, 31), 4, 4},
        {firma, QDate(2026, 6, 1), 0, 0},
        {inna, QDate(2024, 2, 1), 50, 70},
        {inna, QDate(2024, 3, 1), 0, 70},
        {pusta, QDate(2024, 2, 1), 0, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(QStringLiteral("firma %1, %2").arg(p.idFirmy).arg(p.data.toString(Qt::ISODate)).toStdString());
        EXPECT_EQ(MaxNumerMiesiaca(dm, p.idFirmy, p.data), p.miesiaca);
        EXPECT_FALSE(dm.IBTransaction1.aktywna());
        EXPECT_EQ(MaxNumerRoku(dm, p.idFirmy, p.data), p.roku);
        EXPECT_FALSE(dm.IBTransaction1.aktywna());
    }
}

TEST_F(Numeracja, ProponowanyNumerWedlugOkresuFirmy)
{
    Firma miesieczna;
    miesieczna.IDFIRMA = firma;
    miesieczna.NrMiesieczna = true;
    Firma roczna;
    roczna.IDFIRMA = DodajFirme(dm, "Roczna", "NN/RRRR", false);
    roczna.NrMiesieczna = false;
    for (const Firma* f : {&miesieczna, &roczna}) {
        dodaj(f->IDFIRMA, QDate(2024, 1, 10), 4);
        dodaj(f->IDFIRMA, QDate(2024, 2, 10), 2);
    }

    struct Przypadek {
        QDate data;
        int miesieczna, roczna;
    };
    // Each company has number 4 in January and 2 in February. For 1 February the monthly one
    // continues with 3 and the yearly one with 5. In April the month is empty and starts at 1, and
    // the new year starts both again.
    const Przypadek przypadki[] = {
        {QDate(2024, 1, 31), 5, 5},
        {QDate(2024, 2, 1), 3, 5},
        {QDate(2024, 4, 1), 1, 5},
        {QDate(2025, 1, 1), 1, 1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.data.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(ProponowanyNumer(dm, miesieczna, p.data), p.miesieczna);
        EXPECT_EQ(ProponowanyNumer(dm, roczna, p.data), p.roczna);
    }
}

TEST_F(Numeracja, NaSzczycieZakresuOdmowaZamiastZawinietegoNumeru)
{
    Firma f;
    f.IDFIRMA = firma;
    f.NrMiesieczna = false;
    // One below the largest int still leaves one number to propose. Once that one is stored too,
    // adding 1 would overflow, so ProponowanyNumer has to throw instead of returning a wrapped,
    // negative number.
    dodaj(firma, QDate(2024, 1, 10), std::numeric_limits<int>::max() - 1);
    EXPECT_EQ(ProponowanyNumer(dm, f, QDate(2024, 6, 1)), std::numeric_limits<int>::max());
    dodaj(firma, QDate(2024, 1, 11), std::numeric_limits<int>::max());
    // The same January note fills both the month and the year, so both kinds of counting have to
    // refuse.
    for (bool miesieczna : {false, true}) {
        f.NrMiesieczna = miesieczna;
        try {
            const int numer = ProponowanyNumer(dm, f, QDate(2024, 1, 20));
            ADD_FAILURE() << "proposed " << numer;
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromStdString(e.what()).contains("2147483647")) << e.what();
        }
    }
    // The refusal must not leave the reading transaction open either.
    EXPECT_FALSE(dm.IBTransaction1.aktywna());
}

TEST_F(Numeracja, UsuniecieNajwyzszegoZwalniaJegoNumer)
{
    const QDate data(2024, 5, 20);
    dodaj(firma, data, 1);
    const int druga = dodaj(firma, data, 2);
    const int trzecia = dodaj(firma, data, 3);
    // A second position of note 3.
    const int trzeciaDruga = dodaj(firma, data, 3);
    // The next number is always worked out from the notes present, with no counter stored:
    // deleting one of the two positions of note 3 still gives 3 as the highest, and deleting both
    // frees it again.
    EXPECT_EQ(MaxNumerMiesiaca(dm, firma, data) + 1, 4);
    usun(trzecia);
    EXPECT_EQ(MaxNumerMiesiaca(dm, firma, data), 3) << "another position still holds number 3";
    usun(trzeciaDruga);
    EXPECT_EQ(MaxNumerMiesiaca(dm, firma, data) + 1, 3);
    EXPECT_EQ(MaxNumerRoku(dm, firma, data) + 1, 3);
    usun(druga);
    EXPECT_EQ(MaxNumerRoku(dm, firma, data) + 1, 2);
}

TEST_F(Numeracja, WidziZatwierdzonePrzezInneStanowisko)
{
    const QDate data(2024, 5, 20);
    dodaj(firma, data, 1);
    // Our transaction holds a snapshot taken before the other workstation saves.
    FbZapytanie odczyt(dm.IBTransaction1, "select count(*) from NOTA");
    odczyt.otworz();
    odczyt.nastepny();
    // Closing the query leaves the transaction open, and in its snapshot only number 1 exists. The
    // answer 2 below is therefore possible only if MaxNumerMiesiaca starts a fresh transaction.
    odczyt.zamknij();
    ASSERT_TRUE(dm.IBTransaction1.aktywna());

    TDataModule1 drugie(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    DodajNote(drugie, firma, odbiorca, DzienBazy(data), 2, 10000, 0);

    EXPECT_EQ(MaxNumerMiesiaca(dm, firma, data), 2);
    EXPECT_FALSE(dm.IBTransaction1.aktywna());
}

// Another workstation numbers and stores a note while this one's change
// runs: the lock on the company makes this one start again and number
// after it, instead of taking the same number from its older snapshot.
TEST_F(Numeracja, NumerDoZapisuPoInnymStanowiskuBierzeKolejny)
{
    const QDate data(2024, 5, 20);
    dodaj(firma, data, 1);
    Firma f;
    f.IDFIRMA = firma;
    f.NrMiesieczna = true;
    TDataModule1 drugie(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    // Takes the transaction as a parameter, so that the insert runs in the one that chose the
    // number and the two are committed or rolled back together.
    const auto wstaw = [&](FbTransakcja& t, int numer) {
        FbZapytanie q(t, "insert into NOTA (IDFIRMA, IDKONTRAHENT, DATA, NUMER, OBCIAZYLISMY, UZNALISMY) "
                         "values (:f, :k, :d, :n, 1, 0)");
        q.ustaw("f", FbWartosc::calkowita(firma));
        q.ustaw("k", FbWartosc::calkowita(odbiorca));
        q.ustaw("d", FbWartosc::calkowita(DzienBazy(data)));
        q.ustaw("n", FbWartosc::calkowita(numer));
        q.wykonaj();
    };
    int proby = 0, numer = 0, numerDrugiego = 0;
    FbTransakcja::ZapisPonawiany(dm.IBDatabase1, [&](FbTransakcja& t) {
        // Only the first attempt lets the other workstation in. It takes 2 and commits while t is
        // already open, so NumerDoZapisu on t fails and the whole change runs again in a new
        // transaction. The second attempt skips this branch, sees the 2 and takes 3. Since the
        // body may run more than once, whatever it does outside t is repeated as well, as the
        // counter shows.
        if (++proby == 1) {
            FbTransakcja::ZapisPonawiany(drugie.IBDatabase1, [&](FbTransakcja& t2) {
                numerDrugiego = NumerDoZapisu(t2, f, data);
                wstaw(t2, numerDrugiego);
            });
        }
        numer = NumerDoZapisu(t, f, data);
        wstaw(t, numer);
    });
    EXPECT_EQ(numerDrugiego, 2);
    EXPECT_EQ(numer, 3);
    EXPECT_EQ(proby, 2);
    EXPECT_EQ(MaxNumerMiesiaca(dm, firma, data), 3);

    // A conflict that outlasts every attempt reaches the caller.
    proby = 0;
    EXPECT_THROW(FbTransakcja::ZapisPonawiany(dm.IBDatabase1,
                                              [&](FbTransakcja& t) {
                                                  ++proby;
                                                  // The other connection now comes in at every
                                                  // attempt, so a repeat never helps. It stores no
                                                  // note: calling NumerDoZapisu and committing is
                                                  // enough to make the outer attempt fail.
                                                  FbTransakcja::Zapis(drugie.IBDatabase1, [&](FbTransakcja& t2) {
                                                      NumerDoZapisu(t2, f, data);
                                                  });
                                                  NumerDoZapisu(t, f, data);
                                              }),
                 BladBazy);
    // The tenth failed attempt is the last, and its error is passed on.
    EXPECT_EQ(proby, 10);
}

TEST_F(Numeracja, BladBazyDochodziDoWolajacego)
{
    // With the connection closed a result of 0 would look like an empty period and lead to number
    // 1, so the error has to come through.
    dm.zamknij();
    EXPECT_THROW(MaxNumerMiesiaca(dm, firma, k5Marca2024), BladBazy);
    EXPECT_THROW(MaxNumerRoku(dm, firma, k5Marca2024), BladBazy);
}

}  // namespace
