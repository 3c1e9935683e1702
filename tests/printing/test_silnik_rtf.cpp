#include "CzytnikRtf.h"
#include "DrukQt.h"

#include "app/Formaty.h"
#include "printing/BladWydruku.h"
#include "printing/KoderRtf.h"
#include "printing/SilnikRtf.h"
#include "printing/ZbiorDanych.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Rows of a text field A and an amount field K.
class ZbiorTestowy : public ZbiorDanych {
public:
    QList<QPair<QString, int64_t>> wiersze;
    QString nazwa() const override { return QStringLiteral("Z"); }
    QStringList pola() const override { return {"A", "K"}; }
    int liczbaWierszy() const override { return static_cast<int>(wiersze.size()); }
    QString wartosc(int w, int p) const override
    {
        return p == 0 ? wiersze[w].first : KwotaNaTekst(wiersze[w].second);
    }
    bool jestKwota(int p) const override { return p == 1; }
    int64_t kwota(int w, int) const override { return wiersze[w].second; }
};

class Silnik : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UstawFormaty();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    QString szablon(const QByteArray& tresc)
    {
        const QString p = katalog.path() + "/szablon.rtf";
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        return p;
    }
    // Fills the template; the output as written.
    QByteArray wypelnij(const QByteArray& tresc)
    {
        silnik.ustawSzablon(szablon(tresc));
        silnik.ustawWyjscie(wyjscie());
        silnik.wykonaj({&zbior});
        QFile f(wyjscie());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    QString wyjscie() const { return katalog.path() + "/wynik.rtf"; }

    QTemporaryDir katalog;
    SilnikRtf silnik;
    ZbiorTestowy zbior;
};

// Unescaped braces of RTF groups balance out.
int bilans(const QByteArray& t)
{
    int p = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == '\\')
            ++i;
        else if (t[i] == '{')
            ++p;
        else if (t[i] == '}')
            --p;
    }
    return p;
}

}  // namespace

TEST_F(Silnik, ZmienneWstawioneBezZmianySzablonu)
{
    silnik.utworzZmienna("NUMER", "7/2024");
    silnik.utworzZmienna("Pusta", "");
    silnik.utworzZmienna("numer", "8/2024");  // same name: replaces
    silnik.utworzZmienna("MIEJSCE", "Łódź");
    silnik.utworzZmienna("KWOTA", "1" + QString(QChar(0x00A0)) + "000,00");
    const QByteArray w = wypelnij("{\\rtf1\\ansi [=NUMER]|[=pusta]|[ zwykly tekst ]|[=Numer]|[=MIEJSCE]|[=KWOTA]\\par}");
    // Words and characters outside ASCII in a group with the language and
    // \uc1; plain numbers as they are.
    EXPECT_EQ(w, QByteArray("{\\rtf1\\ansi 8/2024||[ zwykly tekst ]|8/2024|"
                            "{\\uc1\\lang1045 \\u321\\'a3\\u243\\'f3d\\u378\\'9f}|"
                            "{\\uc1\\lang1045 1\\u160\\'a0" "000,00}\\par}"));
    silnik.wyczyscZmienne();
    EXPECT_TRUE(silnik.zmienne().isEmpty());
}

TEST_F(Silnik, SekcjaWierszyDlaZeraJednegoIWieluWierszy)
{
    const QByteArray szablonWierszy =
        "{\\rtf1 ([WIERSZE Z]<[=Z.#]:[=Z.A]:[=Z.K]>[/WIERSZE]) n=[=LICZBA Z] s=[=SUMA Z.K]}";
    struct Przypadek {
        QList<QPair<QString, int64_t>> wiersze;
        QString oczekiwany;
    };
    const QString nbsp(QChar(0x00A0));
    const QList<Przypadek> przypadki{
        {{}, "() n=0 s=0,00"},
        {{{"jeden", 12345}}, "(<1:jeden:1,23>) n=1 s=1,23"},
        {{{"a", 10000000}, {"b", -2500}, {"c", 1234567890}},
         "(<1:a:1" + nbsp + "000,00><2:b:-0,25><3:c:123" + nbsp + "456,79>) n=3 s=124" + nbsp + "456,54"},
        // Amounts stored with more decimals: the sum is that of the rows printed.
        {{{"a", 50}, {"b", 50}, {"c", -49}}, "(<1:a:0,01><2:b:0,01><3:c:0,00>) n=3 s=0,02"},
        {{{"a", 999999999999999999LL}, {"b", 999999999999999999LL}, {"c", 999999999999999999LL},
          {"d", 999999999999999999LL}, {"e", 999999999999999999LL}, {"f", 999999999999999999LL},
          {"g", 999999999999999999LL}, {"h", 999999999999999999LL}, {"i", 999999999999999999LL},
          {"j", 999999999999999999LL}},
         "(<1:a:X><2:b:X><3:c:X><4:d:X><5:e:X><6:f:X><7:g:X><8:h:X><9:i:X><10:j:X>) n=10 s=poza zakresem"},
    };
    const QString najwieksza = "100" + nbsp + "000" + nbsp + "000" + nbsp + "000" + nbsp + "000,00";
    for (const Przypadek& p : przypadki) {
        zbior.wiersze = p.wiersze;
        const QByteArray w = wypelnij(szablonWierszy);
        EXPECT_EQ(TekstRtf(w), QString(p.oczekiwany).replace("X", najwieksza)) << w.constData();
        EXPECT_EQ(bilans(w), 0);
    }
}

TEST_F(Silnik, WartosciZawszeTylkoTekstem)
{
    struct Przypadek {
        QString wartosc;
        QByteArray zapis;
    };
    const QList<Przypadek> przypadki{
        {"a\\b{c}d", "a\\\\b\\{c\\}d"},
        {"}}{\\rtf1 \\par", "\\}\\}\\{\\\\rtf1 \\\\par"},
        {"Zażółć gęślą jaźń",
         "Za\\u380\\'bf\\u243\\'f3\\u322\\'b3\\u263\\'e6 g\\u281\\'ea\\u347\\'9cl\\u261\\'b9 ja\\u378\\'9f\\u324\\'f1"},
        {"ŁÓDŹ ŚĆ", "\\u321\\'a3\\u211\\'d3D\\u377\\'8f \\u346\\'8c\\u262\\'c6"},
        {"wiersz 1\r\nwiersz 2\nwiersz 3\rkoniec", "wiersz 1\\line wiersz 2\\line wiersz 3\\line koniec"},
        {"a\tb\x01" "c", "a\\tab b" "c"},
        {"1" + QString(QChar(0x00A0)) + "000", "1\\u160\\'a0" "000"},
        {QString::fromUtf8("strzałka → i ∑"), "strza\\u322\\'b3ka \\u8594? i \\u8721?"},
        {QString::fromUtf8("„Żuraw” – 5 €"), "\\u8222\\'84\\u379\\'afuraw\\u8221\\'94 \\u8211\\'96 5 \\u8364\\'80"},
        {QString(QChar(0xFB01)), "\\u-1279?"},
    };
    const KoderRtf koder(238, 1045);
    for (const Przypadek& p : przypadki) {
        QByteArray w;
        koder.dopiszTekst(w, p.wartosc);
        EXPECT_EQ(w, p.zapis) << p.wartosc.toStdString();
        EXPECT_EQ(bilans(w), 0);
        QByteArray wGrupie;
        koder.dopisz(wGrupie, p.wartosc);
        EXPECT_EQ(bilans(wGrupie), 0);
        QString odczytany = p.wartosc;
        odczytany.replace(QRegularExpression("\r\n|\n|\r"), "\r\n").remove(QChar(1));
        EXPECT_EQ(TekstRtf(wGrupie), odczytany);
    }
}

TEST_F(Silnik, ZnacznikPoUkosnikuToSymbolRtf)
{
    // "\[" is a control symbol: its "[" opens no marker, and no value can
    // land after a lone backslash and turn its brace into text. After an
    // escaped backslash the marker is one.
    silnik.utworzZmienna("NUMER", "Łódź");
    const QByteArray w = wypelnij("{\\rtf1 a\\[=NUMER] b\\\\[=NUMER] c\\[x [=NUMER]}");
    EXPECT_EQ(w, QByteArray("{\\rtf1 a\\[=NUMER] b\\\\{\\uc1\\lang1045 \\u321\\'a3\\u243\\'f3d\\u378\\'9f} "
                            "c\\[x {\\uc1\\lang1045 \\u321\\'a3\\u243\\'f3d\\u378\\'9f}}"));
    EXPECT_EQ(bilans(w), 0);
}

TEST_F(Silnik, WartoscPoSlowieSterujacymZostajeTekstem)
{
    // Digits right after "\b" or "\fs20" would be the control word's
    // parameter, letters its name: the space that ends the word goes
    // first. After an escaped backslash or a space nothing is added.
    silnik.utworzZmienna("N", "12");
    silnik.utworzZmienna("PUSTA", "");
    zbior.wiersze = {{"a", 0}, {"b", 0}};
    const QByteArray w = wypelnij("{\\rtf1 {\\b[=N]}{\\fs20[=N]}\\li-5[=PUSTA]x \\\\b[=N] \\b [=N] "
                                  "[WIERSZE Z]\\cell[=Z.#][/WIERSZE]}");
    EXPECT_EQ(w, QByteArray("{\\rtf1 {\\b 12}{\\fs20 12}\\li-5 x \\\\b12 \\b 12 \\cell 1\\cell 2}"));
    EXPECT_EQ(bilans(w), 0);
    // The same where a row section joins what is before it, the next row
    // or, without rows, what follows it.
    const QByteArray sekcja = "{\\rtf1 \\b[WIERSZE Z][=Z.#]\\par[/WIERSZE]0}";
    EXPECT_EQ(wypelnij(sekcja), QByteArray("{\\rtf1 \\b 1\\par 2\\par 0}"));
    zbior.wiersze.clear();
    EXPECT_EQ(wypelnij(sekcja), QByteArray("{\\rtf1 \\b 0}"));
}

TEST_F(Silnik, BlednySzablonNazywaProblem)
{
    struct Przypadek {
        QByteArray szablon;
        QString fragment;
    };
    const QList<Przypadek> przypadki{
        {"{\\rtf1 ok [=BRAK]}", "linia 1: brak zmiennej \"BRAK\""},
        {"{\\rtf1\r\n\r\n[WIERSZE Z]x}", "linia 3: sekcja wierszy nie jest zamknięta znacznikiem [/WIERSZE]"},
        {"{\\rtf1 [WIERSZE Z]{x[/WIERSZE]}}", "sekcja wierszy nie obejmuje całych grup RTF"},
        {"{\\rtf1 {[WIERSZE Z]}{[/WIERSZE]}}", "sekcja wierszy nie obejmuje całych grup RTF"},
        {"{\\rtf1 [/WIERSZE]}", "znacznik [/WIERSZE] bez otwierającego [WIERSZE ...]"},
        {"{\\rtf1 [WIERSZE Z][WIERSZE Z][/WIERSZE][/WIERSZE]}", "wewnątrz innej sekcji wierszy"},
        {"{\\rtf1 [=Z.A]}", "pole [=Z.A] stoi poza sekcją wierszy"},
        {"{\\rtf1 [WIERSZE Z][=Z.NIEMA][/WIERSZE]}", "zbiór danych \"Z\" nie ma pola \"NIEMA\""},
        {"{\\rtf1 [WIERSZE Q][/WIERSZE]}", "brak zbioru danych \"Q\""},
        {"{\\rtf1 [=SUMA Z.A]}", "pole \"A\" nie jest kwotą"},
        {"{\\rtf1 [=NUM}{\\b ER]}", "znacznik [=NUM}{\\b ER] jest przerwany formatowaniem RTF"},
        {"{\\rtf1 [=NUMER }", "nie jest zamknięty znakiem ]"},
        {"zwykły tekst [=NUMER]", "to nie jest dokument RTF"},
        {"{\\rtf1 {x}", "nawiasy { } dokumentu RTF nie są zrównoważone"},
        {"{\\rtf1 \\'[=NUMER]}", "znacznik [=NUMER] stoi wewnątrz znaku zapisanego jako \\'hh"},
        {"{\\rtf1 \\'b[=NUMER]}", "znacznik [=NUMER] stoi wewnątrz znaku zapisanego jako \\'hh"},
        {"{\\rtf1 \\'[WIERSZE Z][/WIERSZE]}", "znacznik [WIERSZE Z] stoi wewnątrz znaku zapisanego jako \\'hh"},
        {"{\\rtf1 }}{", "nawiasy { } dokumentu RTF nie są zrównoważone"},
    };
    silnik.utworzZmienna("NUMER", "1");
    for (const Przypadek& p : przypadki) {
        QFile::remove(wyjscie());
        try {
            wypelnij(p.szablon);
            ADD_FAILURE() << "no error for " << p.szablon.constData();
        } catch (const BladWydruku& e) {
            EXPECT_TRUE(e.tekst().contains(p.fragment)) << e.tekst().toStdString();
            EXPECT_TRUE(e.tekst().contains(katalog.path() + "/szablon.rtf")) << e.tekst().toStdString();
        }
        EXPECT_FALSE(QFile::exists(wyjscie())) << p.szablon.constData();
    }

    silnik.ustawSzablon(katalog.path() + "/nie_ma.rtf");
    try {
        silnik.wykonaj({&zbior});
        ADD_FAILURE() << "no error for a missing template";
    } catch (const BladWydruku& e) {
        EXPECT_TRUE(e.tekst().startsWith("Nie można odczytać szablonu wydruku " + katalog.path() + "/nie_ma.rtf"));
    }
}

TEST_F(Silnik, WyjscieNieDoZapisuToOsobnyBlad)
{
    silnik.ustawSzablon(szablon("{\\rtf1 x}"));
    silnik.ustawWyjscie(katalog.path() + "/nie_ma_folderu/wynik.rtf");
    EXPECT_THROW(silnik.wykonaj({&zbior}), BladPlikuWyjsciowego);

    // A template error is not taken for a locked output.
    silnik.ustawSzablon(szablon("{\\rtf1 [=BRAK]}"));
    try {
        silnik.wykonaj({&zbior});
    } catch (const BladPlikuWyjsciowego&) {
        ADD_FAILURE() << "template error reported as a locked output";
    } catch (const BladWydruku&) {
    }
}

// Large templates: many "[" that are only text, and many row sections one
// after another, each with an error at its very end, whose line is named.
TEST_F(Silnik, DuzySzablonWJednymPrzebiegu)
{
    zbior.wiersze = {{"x", 0}};
    const int linii = 40000;
    QByteArray nawiasy("{\\rtf1\n");
    QByteArray sekcje("{\\rtf1\n");
    for (int i = 0; i < linii; ++i) {
        nawiasy += QByteArray(100, '[') + '\n';
        sekcje += "[WIERSZE Z]<[=Z.#]:[=Z.A]>[/WIERSZE]\r\n";
    }
    for (QByteArray* t : {&nawiasy, &sekcje})
        *t += '}';

    const QByteArray wynik = wypelnij(nawiasy);
    EXPECT_EQ(wynik, nawiasy);
    EXPECT_EQ(TekstRtf(wypelnij(sekcje)).count("<1:x>"), linii);

    for (QByteArray t : {nawiasy, sekcje}) {
        t.chop(1);
        t += "[=BRAK]}";
        try {
            wypelnij(t);
            ADD_FAILURE() << "no error";
        } catch (const BladWydruku& e) {
            EXPECT_TRUE(e.tekst().endsWith(QString("linia %1: brak zmiennej \"BRAK\"").arg(linii + 2)))
                << e.tekst().toStdString();
        }
    }
}

// Sums beyond the 64-bit range say so; sums that come back into it are exact.
TEST_F(Silnik, SumaPozaZakresem)
{
    const int64_t maks = 999999999999999999LL;  // the largest NUMERIC(18,4)
    const QString nbsp(QChar(0x00A0));
    struct Przypadek {
        QList<int64_t> kwoty;
        QString suma;
    };
    const QList<Przypadek> przypadki{
        {QList<int64_t>(10, maks), "poza zakresem"},
        {QList<int64_t>(10, -maks), "poza zakresem"},
        {QList<int64_t>(9, maks), "900" + nbsp + "000" + nbsp + "000" + nbsp + "000" + nbsp + "000,00"},
        {QList<int64_t>(10, maks) + QList<int64_t>(10, -maks) + QList<int64_t>{12345}, "1,23"},
    };
    for (const Przypadek& p : przypadki) {
        zbior.wiersze.clear();
        for (int64_t k : p.kwoty)
            zbior.wiersze.append({"a", k});
        EXPECT_EQ(TekstRtf(wypelnij("{\\rtf1 [=SUMA Z.K]}")), p.suma) << p.kwoty.size();
    }
}

// Only a regular file, a link to one included, of at most 64 MB is read;
// anything else is refused with the file's name before a byte is read.
TEST_F(Silnik, SzablonTylkoZwyklymPlikiemDo64MB)
{
    const QString p = katalog.path();
    ASSERT_TRUE(QFile::link("/dev/zero", p + "/zero.rtf"));
    ASSERT_TRUE(QDir().mkdir(p + "/folder.rtf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(p + "/potok.rtf").constData(), 0600), 0);
    QFile duzy(p + "/duzy.rtf");
    ASSERT_TRUE(duzy.open(QIODevice::WriteOnly));
    ASSERT_TRUE(duzy.resize(SilnikRtf::kMaksRozmiarSzablonu + 1));  // sparse: no disk used
    duzy.close();
    QFile graniczny(p + "/graniczny.rtf");
    ASSERT_TRUE(graniczny.open(QIODevice::WriteOnly));
    ASSERT_TRUE(graniczny.resize(SilnikRtf::kMaksRozmiarSzablonu));
    graniczny.close();
    ASSERT_TRUE(QFile::link(p + "/duzy.rtf", p + "/link_do_duzego.rtf"));

    const QString zaDuzy = "plik ma 67108865 bajtów, a szablon może mieć najwyżej 64 MB (67108864 bajtów).";
    const QString nieZwykly = "to nie jest zwykły plik (folder, urządzenie, potok lub gniazdo).";
    const QList<QPair<QString, QString>> przypadki{
        {"zero.rtf", nieZwykly},
        {"folder.rtf", nieZwykly},
        {"potok.rtf", nieZwykly},
        {"duzy.rtf", zaDuzy},
        {"link_do_duzego.rtf", zaDuzy},
    };
    silnik.ustawWyjscie(wyjscie());
    for (const auto& [nazwa, powod] : przypadki) {
        silnik.ustawSzablon(p + "/" + nazwa);
        try {
            silnik.wykonaj({&zbior});
            ADD_FAILURE() << "no error for " << nazwa.toStdString();
        } catch (const BladWydruku& e) {
            EXPECT_EQ(e.tekst(), "Nie można odczytać szablonu wydruku " + p + "/" + nazwa + ":\r\n" + powod);
        }
    }
    // Exactly 64 MB is read: its fault is in the content.
    silnik.ustawSzablon(p + "/graniczny.rtf");
    try {
        silnik.wykonaj({&zbior});
        ADD_FAILURE() << "no error for a template of zero bytes";
    } catch (const BladWydruku& e) {
        EXPECT_TRUE(e.tekst().contains("to nie jest dokument RTF")) << e.tekst().toStdString();
    }
    EXPECT_FALSE(QFile::exists(wyjscie()));
}

// A long fill calls back as it goes; a false answer stops it and leaves the
// previous output as it was.
TEST_F(Silnik, PostepIPrzerwanie)
{
    for (int i = 0; i < 20000; ++i)
        zbior.wiersze.append({QString("wiersz %1 ").arg(i).repeated(10), i});
    const QByteArray t = "{\\rtf1 " + QByteArray(3 << 20, 'a') + "[WIERSZE Z][=Z.A]\\par\n[/WIERSZE]}";
    int wywolania = 0;
    silnik.ustawPostep([&] {
        ++wywolania;
        return true;
    });
    const QByteArray calosc = wypelnij(t);
    EXPECT_GT(calosc.size(), 5 << 20);
    // At least one call a megabyte of template or of document.
    EXPECT_GE(wywolania, 6);

    const int doPrzerwania = wywolania / 2;
    wywolania = 0;
    silnik.ustawPostep([&] { return ++wywolania < doPrzerwania; });
    EXPECT_THROW(wypelnij(t), PrzerwanieWydruku);
    EXPECT_EQ(wywolania, doPrzerwania);
    QFile f(wyjscie());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), calosc);
}

// "[JESLI A I NIE B]": conditions joined by I hold together; a marker that
// is not a chain of names joined by I is refused before any name is looked
// up.
TEST_F(Silnik, WarunkiLaczoneI)
{
    silnik.utworzZmienna("A", "x");
    silnik.utworzZmienna("B", "");
    silnik.utworzZmienna("C", "y");
    const QByteArray w = wypelnij("{\\rtf1 [JESLI A I C]1[/JESLI]|[JESLI A I B]2[/JESLI]|[JESLI A I NIE B]3[/JESLI]|"
                                  "[JESLI NIE B i A i c]4[/JESLI]|[JESLI b I a]5[/JESLI]|[JESLI NIE A I NIE B]6[/JESLI]}");
    EXPECT_EQ(TekstRtf(w), "1||3|4||");

    const QList<QPair<QByteArray, QString>> bledy{
        {"{\\rtf1 [JESLI A I]x[/JESLI]}", "kilka takich warunków łączy I"},
        {"{\\rtf1 [JESLI I A]x[/JESLI]}", "kilka takich warunków łączy I"},
        {"{\\rtf1 [JESLI A I I C]x[/JESLI]}", "kilka takich warunków łączy I"},
        {"{\\rtf1 [JESLI BRAK C]x[/JESLI]}", "po JESLI ma stać nazwa zmiennej"},
        {"{\\rtf1 [JESLI A I NIE BRAK]x[/JESLI]}", "brak zmiennej \"BRAK\""},
    };
    for (const auto& [tresc, fragment] : bledy) {
        try {
            wypelnij(tresc);
            ADD_FAILURE() << "no error for " << tresc.constData();
        } catch (const BladWydruku& e) {
            EXPECT_TRUE(e.tekst().contains(fragment)) << e.tekst().toStdString();
        }
    }
}

// "[JESLI X]" keeps what it holds only when X is not blank, "[JESLI NIE X]"
// only when it is; a dropped part is checked all the same.
TEST_F(Silnik, WarunekZaleznyOdZmiennej)
{
    zbior.wiersze = {{"a", 0}, {"b", 0}};
    silnik.utworzZmienna("A", "x");
    silnik.utworzZmienna("B", "  ");
    const QByteArray w = wypelnij("{\\rtf1 [JESLI A]a=[=A]{\\b !}[/JESLI]|[JESLI NIE A]bez a[/JESLI]|"
                                  "[JESLI b]b[/JESLI]|[JESLI NIE B]bez b[/JESLI]|"
                                  "[JESLI A][WIERSZE Z]<[=Z.A]>[/WIERSZE][/JESLI]|"
                                  "[WIERSZE Z][JESLI B]ukryte[/JESLI]([=Z.A])[/WIERSZE]|[JESLI]zwykly tekst}");
    EXPECT_TRUE(w.contains("{\\b !}"));
    EXPECT_EQ(TekstRtf(w), "a=x!|||bez b|<a><b>|(a)(b)|[JESLI]zwykly tekst");

    const QList<QPair<QByteArray, QString>> bledy{
        {"{\\rtf1\n[JESLI A]x}", "linia 2: warunek nie jest zamknięty znacznikiem [/JESLI]"},
        {"{\\rtf1 [JESLI A][JESLI B][/JESLI][/JESLI]}", "warunek otwarty wewnątrz innego warunku"},
        {"{\\rtf1 [/JESLI]}", "znacznik [/JESLI] bez otwierającego [JESLI ...]"},
        {"{\\rtf1 [JESLI BRAK]x[/JESLI]}", "brak zmiennej \"BRAK\""},
        {"{\\rtf1 [JESLI A B]x[/JESLI]}", "po JESLI ma stać nazwa zmiennej albo NIE i nazwa zmiennej"},
        {"{\\rtf1 [JESLI A]{x[/JESLI]}}", "warunek nie obejmuje całych grup RTF"},
        {"{\\rtf1 {[JESLI A]}{[/JESLI]}}", "warunek nie obejmuje całych grup RTF"},
        {"{\\rtf1 [JESLI NIE A][=BRAK][/JESLI]}", "brak zmiennej \"BRAK\""},
        {"{\\rtf1 [JESLI A][WIERSZE Z]x[/JESLI][/WIERSZE]}", "sekcja wierszy otwarta wewnątrz warunku"},
        {"{\\rtf1 [WIERSZE Z][JESLI A]x[/WIERSZE][/JESLI]}", "nie jest zamknięty przed [/WIERSZE]"},
    };
    for (const auto& [tresc, fragment] : bledy) {
        try {
            wypelnij(tresc);
            ADD_FAILURE() << "no error for " << tresc.constData();
        } catch (const BladWydruku& e) {
            EXPECT_TRUE(e.tekst().contains(fragment)) << e.tekst().toStdString();
        }
    }
}

// Copies in one document: the header once, the body once for each value
// with the variable set to it, every further copy a new section from a new
// page numbered from 1.
TEST_F(Silnik, KopieWJednymDokumencie)
{
    zbior.wiersze = {{"a", 0}};
    silnik.utworzZmienna("EGZ", "");
    silnik.ustawKopie("EGZ", {"ORYGINAŁ", "KOPIA"});
    const QByteArray naglowek = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\*\\generator x;}\\paperw11906\n";
    const QByteArray zSekcja =
        naglowek + "\\sectd\\titlepg\\pgnrestart {\\footer [=EGZ]\\par}\n[=EGZ]:[WIERSZE Z]<[=Z.A]>[/WIERSZE]\\par}";
    QByteArray w = wypelnij(zSekcja);
    EXPECT_EQ(bilans(w), 0);
    EXPECT_EQ(w.count("fonttbl"), 1);
    EXPECT_EQ(w.count("\\sect "), 1);
    EXPECT_TRUE(w.contains("\\sect \\sectd\\titlepg\\pgnrestart \\sbkpage\\pgnrestart {\\footer")) << w.constData();
    EXPECT_EQ(TekstRtf(w).count("<a>"), 2);
    const QString t = TekstRtf(w);
    EXPECT_LT(t.indexOf("ORYGINAŁ:<a>"), t.indexOf("KOPIA:<a>")) << t.toStdString();
    EXPECT_GE(t.indexOf("ORYGINAŁ:<a>"), 0);
    EXPECT_TRUE(w.endsWith("\\par}"));

    // A body that begins without \sectd gets a section break of its own.
    w = wypelnij(naglowek + "\\pard [=EGZ]\\par}");
    EXPECT_EQ(bilans(w), 0);
    EXPECT_TRUE(w.contains("\\par\\sect\\sbkpage\\pgnrestart \\pard ")) << w.constData();
    EXPECT_EQ(TekstRtf(w).count("KOPIA"), 1);

    // LibreOffice drops a section break that a table follows at once: an
    // empty paragraph after the page's header and footer keeps it.
    w = wypelnij(naglowek + "\\sectd {\\header h}{\\footerf f}\n\\trowd\\cellx100\\pard\\intbl [=EGZ]\\cell\\row}");
    EXPECT_EQ(bilans(w), 0);
    EXPECT_EQ(w.count("\\pard\\plain\\fs2\\par \\trowd"), 1) << w.constData();
    EXPECT_TRUE(w.contains("{\\footerf f}\n\\pard\\plain\\fs2\\par \\trowd\\cellx100\\pard\\intbl {\\uc1")) << w.constData();

    // An error in the body is reported once, at its own line.
    try {
        wypelnij(naglowek + "\\pard x\n[=BRAK]\\par}");
        ADD_FAILURE() << "no error";
    } catch (const BladWydruku& e) {
        EXPECT_TRUE(e.tekst().endsWith("linia 3: brak zmiennej \"BRAK\"")) << e.tekst().toStdString();
    }

    // One value: the document once.
    silnik.ustawKopie("EGZ", {"ORYGINAŁ"});
    w = wypelnij(zSekcja);
    EXPECT_EQ(TekstRtf(w).count("<a>"), 1);
    EXPECT_FALSE(w.contains("\\sect "));
}
