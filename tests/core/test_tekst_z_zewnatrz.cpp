/*
 * Checks that control characters and text-direction marks are stripped from text, first by calling
 * BezZnakowSterujacych directly and then by sending a Firebird query parameter and reading it
 * back. Each table row holds the result of both modes, which differ in whether line breaks
 * survive.
 */
#include "BazaTestowa.h"

#include "data/FbPolaczenie.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "data/Tekst.h"

#include <gtest/gtest.h>

TEST(ZnakiSterujace, OdpadajaZnakiSterujaceIKierunku)
{
    struct Przypadek {
        QString wejscie;
        QString jednaLinia;
        QString zLiniami;
    };
    const Przypadek przypadki[] = {
        {"Żółć sp. z o.o.", "Żółć sp. z o.o.", "Żółć sp. z o.o."},
        {QStringLiteral("A\u0000B\u0001C\u001BD\u007FE\u0085F\u009FG"), "ABCDEFG", "ABCDEFG"},
        {QStringLiteral("\u202Ekcolb\u202C \u202Aa\u202B\u202D\u2066b\u2067\u2068c\u2069"), "kcolb abc", "kcolb abc"},
        {"a\r\nb\nc\rd", "abcd", "a\r\nb\nc\rd"},
        {"kol1\tkol2", "kol1 kol2", "kol1 kol2"},
        // What is no control stays: no-break space, letters of other
        // scripts, the left-to-right mark.
        {QStringLiteral("1\u00A0234 \u05D0\u0628 \u200E"), QStringLiteral("1\u00A0234 \u05D0\u0628 \u200E"),
         QStringLiteral("1\u00A0234 \u05D0\u0628 \u200E")},
        {"", "", ""},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(BezZnakowSterujacych(p.wejscie), p.jednaLinia) << p.wejscie.toStdString();
        EXPECT_EQ(BezZnakowSterujacych(p.wejscie, true), p.zLiniami) << p.wejscie.toStdString();
    }
}

TEST(ZnakiSterujace, NieTrafiajaDoBazyZadnaDroga)
{
    BazaTestowa baza;
    FbPolaczenie p;
    p.otworz(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    FbTransakcja t(p);
    // RDB$DATABASE holds exactly one row, and the cast gives the bare parameter a type, so the
    // query returns just the parameter.
    FbZapytanie q(t, "select cast(:t as varchar(100) character set UTF8) from RDB$DATABASE");
    q.ustaw("t", FbWartosc::napis(QStringLiteral("Nota\u202E za\u0007\r\nczerwiec\u0000")));
    q.otworz();
    ASSERT_TRUE(q.nastepny());
    EXPECT_EQ(q.tekst(0), "Nota za\r\nczerwiec") << "line breaks stay for the fields that take them";
    q.zamknij();
    t.zatwierdz();
}
