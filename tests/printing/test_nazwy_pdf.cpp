/*
 * Pins the PDF file names built for a note and for a register of notes, and the rule saying when a
 * note's number is enough to identify it. Tables of inputs and exact expected names go through
 * NazwaPdfNoty and NumerWskazujeNote, and the register's name is checked for closed, one-day and
 * open date ranges. No window or database is involved.
 */
#include "data/Firma.h"
#include "printing/NazwyPdf.h"

#include <gtest/gtest.h>

TEST(NazwyPdf, NotaPoNumerzeIOdbiorcy)
{
    const QDate d(2026, 12, 1);
    struct Przypadek {
        QString numer;
        // Goes before numer only when wskazuje is false, and once when both read alike: "1" with 1
        // gives Nota_1_z_..., while "1/A" with 1 gives Nota_1_1_A_z_...
        int nr;
        QString odbiorca;
        bool wskazuje;
        QString nazwa;
    };
    const QList<Przypadek> przypadki{
        {"1/12/2026", 1, "Nazwa", true, "Nota_1_12_2026_Nazwa.pdf"},
        {"1/12/2026", 1, "Firma \"Łąka\" S.A.", true, "Nota_1_12_2026_Firma_Łąka_S.A.pdf"},
        {"7\\03:2024", 7, "a/b*c?d<e>f|g", true, "Nota_7_03_2024_a_b_c_d_e_f_g.pdf"},
        {"1/12/2026", 1, "..Kropki..", true, "Nota_1_12_2026_Kropki.pdf"},
        {"1/12/2026", 1, "  ", true, "Nota_1_12_2026.pdf"},
        {"1/12/2026", 1, "Ab\r\nCd\tEf", true, "Nota_1_12_2026_Ab_Cd_Ef.pdf"},
        // A number that does not tell notes apart: the plain number and the date too.
        {"1", 1, "Nazwa", false, "Nota_1_z_2026-12-01_Nazwa.pdf"},
        {"1/A", 1, "Nazwa", false, "Nota_1_1_A_z_2026-12-01_Nazwa.pdf"},
        {"", 3, "", false, "Nota_3_z_2026-12-01.pdf"},
        {"1/12/2026", 1, QString(100, u'x'), true, "Nota_1_12_2026_" + QString(60, u'x') + ".pdf"},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(NazwaPdfNoty(p.numer, p.nr, d, p.odbiorca, p.wskazuje), p.nazwa) << p.odbiorca.toStdString();

    // Cut in the middle of a character written as a surrogate pair: the whole pair goes.
    const QString emoji = QString::fromUtf16(u"\U0001F600");
    // 59 letters and two UTF-16 units make 61, so a cut at 60 would leave half of the pair.
    EXPECT_EQ(CzescNazwyPliku(QString(59, u'a') + emoji, 60), QString(59, u'a'));
}

TEST(NazwyPdf, NumeracjaWskazujacaNote)
{
    // Pattern, NrMiesieczna, expected result. NN/RRRR passes with the flag off and fails with it
    // on, because then the month is needed too.
    const QList<QPair<QPair<QString, bool>, bool>> przypadki{
        {{"NN/MM/RRRR", true}, true},   {{"NN/RRRR", false}, true}, {{"NN/RRRR", true}, false},
        {{"NN", false}, false},         {{"NN/RR", false}, true},   {{"MM/RRRR", true}, false},
    };
    for (const auto& [wzor, wynik] : przypadki) {
        Firma f;
        f.SYSTEMNUMERACJI = wzor.first;
        f.NrMiesieczna = wzor.second;
        EXPECT_EQ(NumerWskazujeNote(f), wynik) << wzor.first.toStdString();
    }
}

TEST(NazwyPdf, ZestawieniePoDatach)
{
    const QDate a(2024, 3, 1), b(2024, 3, 31);
    EXPECT_EQ(NazwaPdfZestawienia({a, b}), "Zestawienie_not_2024-03-01_2024-03-31.pdf");
    EXPECT_EQ(NazwaPdfZestawienia({a, a}), "Zestawienie_not_2024-03-01.pdf");
    EXPECT_EQ(NazwaPdfZestawienia({a, std::nullopt}), "Zestawienie_not_od_2024-03-01.pdf");
    EXPECT_EQ(NazwaPdfZestawienia({std::nullopt, b}), "Zestawienie_not_do_2024-03-31.pdf");
    EXPECT_EQ(NazwaPdfZestawienia({}), "Zestawienie_not.pdf");
}
