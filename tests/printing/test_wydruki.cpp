#include "CzytnikRtf.h"
#include "DrukowanieTestowe.h"

#include "app/Komunikaty.h"
#include "app/PolecenieDruku.h"
#include "data/Kwerendy.h"
#include "printing/BladWydruku.h"
#include "printing/Dokumenty.h"
#include "printing/OpisFiltru.h"

#include <QMap>

namespace {

const QByteArray kSzablonTestowy =
    "{\\rtf1 W=[=WYSTAWIAJACY]|B=[=BIEZDATA]|M=[=MIEJSCE]|O=[=ODBIORCA]|N=[=NUMER]|D=[=DATADOKUM]|F=[=FILTR]|"
    "R=[WIERSZE ibqNota]<[=ibqNota.IDNOTA]>[/WIERSZE]}";
const QDate kDzien(2024, 3, 5);
const QString kNbsp(QChar(0x00A0));

class Wydruk : public DrukowanieTestowe {
protected:
    void SetUp() override
    {
        DrukowanieTestowe::SetUp();
        zapisz(katalog.path() + "/szablonnota.rtf", kSzablonTestowy);
        zapisz(katalog.path() + "/szablonrejestr.rtf", kSzablonTestowy);
    }
    // Positions a, b, c form note 7 of 5 March 2024 (c to another
    // recipient); y is note 7 of the next day, x note 8.
    void noty()
    {
        f = DodajFirme(dm, "Firma Testowa");
        k1 = DodajOdbiorce(dm, f, "Odbiorca Śląski");
        k2 = DodajOdbiorce(dm, f, "Drugi Odbiorca");
        const int d = DzienBazy(kDzien);
        a = DodajNote(dm, f, k1, d, 7, 1000000, 0, "pierwsza");
        x = DodajNote(dm, f, k1, d, 8, 1500000, 0, "inna nota");
        b = DodajNote(dm, f, k1, d, 7, 2000000, 0, "druga");
        y = DodajNote(dm, f, k1, d + 1, 7, 500000, 0, "nota z innego dnia");
        c = DodajNote(dm, f, k2, d, 7, 0, 3000000, "trzecia");
    }
    // The variables and rows the test template received.
    QMap<QString, QString> wynik(const QString& plik)
    {
        QFile p(wydruk(plik));
        EXPECT_TRUE(p.open(QIODevice::ReadOnly)) << plik.toStdString();
        QMap<QString, QString> m;
        for (const QString& czesc : TekstRtf(p.readAll()).split(u'|')) {
            const qsizetype r = czesc.indexOf(u'=');
            m.insert(czesc.left(r).trimmed(), czesc.mid(r + 1));
        }
        return m;
    }
    QString wiersze(std::initializer_list<int> id)
    {
        QString t;
        for (int i : id)
            t += "<" + QString::number(i) + ">";
        return t;
    }

    int f = 0, k1 = 0, k2 = 0, a = 0, b = 0, c = 0, x = 0, y = 0;
};

}  // namespace

TEST_F(Wydruk, NotaZListyFiltrowanejMaWszystkiePozycjeIOpisFiltru)
{
    noty();
    SqlListyNot() = filtrowany("200 and nota.obciazylismy<=200", kDzien, kDzien);
    ModelOknaGlownego& m = lista(f);
    ASSERT_EQ(m.lista().liczba(), 1);
    ui.odpowiedziDrukowania = {1};
    Wydruki(dm, m).actDrukuj();

    EXPECT_EQ(ui.pytaniaDrukowania, QStringList{"Czy drukować notę księgową\r\nnr 7/03/2024 ?"});
    const auto v = wynik("nota.rtf");
    EXPECT_EQ(v["R"], wiersze({a, b, c}));
    EXPECT_EQ(v["N"], "7/03/2024");
    EXPECT_EQ(v["D"], "05.03.2024");
    // The last position's recipient, not the one of the row shown.
    EXPECT_EQ(v["O"], AdresOdbiorcy(dm, k2));
    EXPECT_EQ(v["W"], "Firma Testowa \r\nDługa 1, 90-001 Łódź");
    EXPECT_EQ(v["M"], "Łódź");
    EXPECT_EQ(v["B"], QDate::currentDate().toString("dd.MM.yyyy"));
    EXPECT_EQ(v["F"], OpisFiltru(dm));
    EXPECT_TRUE(v["F"].startsWith("Filtr zestawienia: \r\n"));

    EXPECT_EQ(ui.otwarteDokumenty, QStringList{wydruk("nota.rtf")});
    EXPECT_TRUE(ui.drukowaneDokumenty.isEmpty());
    // The list is back as it was: the filtered statement, its one row.
    EXPECT_TRUE(ListaFiltrowana());
    ASSERT_EQ(m.lista().liczba(), 1);
    EXPECT_EQ(m.IDNOTABiezacej(), b);
}

TEST_F(Wydruk, TrybWydrukuZKazdegoPotwierdzeniaIListaNieFiltrowana)
{
    noty();
    filtrNot().IDKontrahent = k1;  // left over from an earlier, removed filter
    ModelOknaGlownego& m = lista(f);
    ASSERT_EQ(m.lista().liczba(), 5);
    m.ustawBiezacy(1);

    // Direct, preview, cancelled, direct, cancelled: a cancelled dialog
    // keeps the mode of the last confirmed one.
    ui.odpowiedziDrukowania = {0, 1, -1, 0, -1};
    const QList<bool> tryby{true, false, false, true, true};
    for (int i = 0; i < tryby.size(); ++i) {
        Wydruki(dm, m).actDrukuj();
        EXPECT_EQ(WydrukBezposredni(), tryby[i]) << i;
    }
    EXPECT_EQ(ui.drukowaneDokumenty, QStringList({wydruk("nota.rtf"), wydruk("nota.rtf")}));
    EXPECT_EQ(ui.otwarteDokumenty, QStringList{wydruk("nota.rtf")});

    const auto v = wynik("nota.rtf");
    EXPECT_EQ(v["R"], wiersze({a, b, c}));
    EXPECT_EQ(v["F"], "");
    EXPECT_EQ(m.lista().liczba(), 5);
    EXPECT_EQ(m.biezacy(), 1);
    EXPECT_EQ(m.IDNOTABiezacej(), b);
}

TEST_F(Wydruk, WystawiajacyZNipemWTrzechLiniach)
{
    noty();
    WykonajSql(dm, QString("update FIRMA set NAZWA2='Sp. z o.o.', NIP='  123-456-78-90 ' where IDFIRMA=%1").arg(f));
    ModelOknaGlownego& m = lista(f);
    WydrukBezposredni() = true;
    Wydruki(dm, m).DrukujWydruk("N");
    EXPECT_EQ(wynik("nota.rtf")["W"], "Firma Testowa Sp. z o.o.\r\nDługa 1, 90-001 Łódź\r\nNIP: 123-456-78-90");
    EXPECT_EQ(ui.drukowaneDokumenty, QStringList{wydruk("nota.rtf")});
}

TEST_F(Wydruk, RejestrWKolejnosciListyZDanymiWybranegoWiersza)
{
    noty();
    SqlListyNot() = filtrowany("0 and nota.obciazylismy<=999999999", kDzien, kDzien.addDays(1));
    ModelOknaGlownego& m = lista(f);
    m.ustawBiezacy(0);
    ui.odpowiedziDrukowania = {1};
    Wydruki(dm, m).actRejestrNot();

    EXPECT_EQ(ui.pytaniaDrukowania, QStringList{"Czy na pewno wydrukować zestawienie ?"});
    const auto v = wynik("RejestrNot.rtf");
    EXPECT_EQ(v["R"], wiersze({a, b, y, c, x}));
    EXPECT_EQ(v["O"], AdresOdbiorcy(dm, k1));
    EXPECT_EQ(v["N"], "7/03/2024");
    EXPECT_EQ(v["F"], OpisFiltru(dm));
    EXPECT_EQ(ui.otwarteDokumenty, QStringList{wydruk("RejestrNot.rtf")});
    EXPECT_EQ(m.biezacy(), 0);
    EXPECT_EQ(m.lista().liczba(), 5);
}

TEST_F(Wydruk, BladIZablokowanyWydrukPrzywracajaListe)
{
    noty();
    ModelOknaGlownego& m = lista(f);
    m.ustawBiezacy(2);
    const int biezacy = m.IDNOTABiezacej();

    // A missing template: the error goes on to the general error display.
    QFile::remove(katalog.path() + "/szablonnota.rtf");
    EXPECT_THROW(Wydruki(dm, m).DrukujWydruk("N"), BladWydruku);
    EXPECT_EQ(m.lista().liczba(), 5);
    EXPECT_EQ(m.IDNOTABiezacej(), biezacy);
    zapisz(katalog.path() + "/szablonnota.rtf", kSzablonTestowy);

    // The previous note still open in LibreOffice: its lock file lies beside it.
    zapisz(wydruk("nota.rtf"), "poprzedni");
    const QString blokada = wydruk(".~lock.nota.rtf#");
    zapisz(blokada, ",user,host,15.12.2026 10:00,file:///home/user/.config/libreoffice/4;");
    Wydruki(dm, m).DrukujWydruk("N");
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tytul, " BŁĄD !");
    EXPECT_EQ(ui.komunikaty[0].flagi, kFlagiBlad);
    EXPECT_EQ(ui.komunikaty[0].tekst.split("\r\n").first(),
              "Poprzedni wydruk nie został jeszcze zamknięty. Proszę zamknąć poprzedni wydruk.");
    EXPECT_TRUE(ui.komunikaty[0].tekst.contains(blokada));
    EXPECT_TRUE(ui.otwarteDokumenty.isEmpty());
    EXPECT_EQ(wynik("nota.rtf").firstKey(), "poprzedni");
    EXPECT_EQ(m.lista().liczba(), 5);
    EXPECT_EQ(m.IDNOTABiezacej(), biezacy);

    // The editor closed: the same action works.
    QFile::remove(blokada);
    Wydruki(dm, m).DrukujWydruk("N");
    EXPECT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.otwarteDokumenty, QStringList{wydruk("nota.rtf")});
    EXPECT_EQ(wynik("nota.rtf")["R"], wiersze({y}));
    EXPECT_EQ(m.IDNOTABiezacej(), biezacy);
}

TEST_F(Wydruk, OstrzezenieOZakresieDniRejestru)
{
    struct Przypadek {
        QList<QPair<QDate, int>> noty;  // date and number
        bool filtr;
        int zakres;
        bool ostrzezenie;
    };
    const QList<Przypadek> przypadki{
        {{{QDate(2024, 3, 1), 1}, {QDate(2024, 5, 10), 1}}, false, 70, false},
        {{{QDate(2024, 3, 1), 1}, {QDate(2024, 5, 11), 1}}, false, 71, true},
        {{{QDate(2023, 12, 31), 5}, {QDate(2025, 1, 10), 1}}, true, 376, false},
        // List order, not the earliest and latest date: number 1 dated later.
        {{{QDate(2024, 3, 20), 1}, {QDate(2024, 3, 1), 2}}, false, -19, false},
        {{}, false, 0, false},
    };
    for (int i = 0; i < przypadki.size(); ++i) {
        const Przypadek& p = przypadki[i];
        const int firma = DodajFirme(dm, QString("Firma %1").arg(i));
        const int odbiorca = DodajOdbiorce(dm, firma, "Odbiorca");
        for (const auto& n : p.noty)
            DodajNote(dm, firma, odbiorca, DzienBazy(n.first), n.second, 10000, 0);
        SqlListyNot() = p.filtr ? filtrowany("0 and nota.obciazylismy<=999999999", QDate(2023, 1, 1), QDate(2025, 12, 31))
                                : BazowySqlListyNot();
        ModelOknaGlownego& m = lista(firma);
        Wydruki w(dm, m);
        EXPECT_EQ(w.ZakresDniListy(), p.zakres) << i;
        ui.pytaniaDrukowania.clear();
        ui.odpowiedziDrukowania = {1};
        w.actRejestrNot();
        const QString oczekiwane =
            p.ostrzezenie ? QString("Wydruk tego zestawienia będzie zawierał\r\nnoty z przedziału czasu aż %1 dni !\r\n"
                                    "Można ograniczyć - przycisk dolny FILTRUJ.")
                                .arg(p.zakres)
                          : QString("Czy na pewno wydrukować zestawienie ?");
        EXPECT_EQ(ui.pytaniaDrukowania, QStringList{oczekiwane}) << i;
        EXPECT_EQ(wynik("RejestrNot.rtf")["R"].count('<'), p.noty.size()) << i;
    }
}

TEST_F(Wydruk, RazemToSumaWydrukowanychPozycji)
{
    // The sums as the shipped templates have them, over amounts stored with
    // more decimals by another program.
    const QByteArray szablon = "{\\rtf1 R=[WIERSZE ibqNota]<[=ibqNota.sObciazylismy]>[/WIERSZE]|"
                               "O=[=SUMA ibqNota.OBCIAZYLISMY]|U=[=SUMA ibqNota.UZNALISMY]}";
    zapisz(katalog.path() + "/szablonnota.rtf", szablon);
    zapisz(katalog.path() + "/szablonrejestr.rtf", szablon);
    f = DodajFirme(dm, "Firma Testowa");
    k1 = DodajOdbiorce(dm, f, "Odbiorca");
    DodajNote(dm, f, k1, DzienBazy(kDzien), 7, 50, 0, "pół grosza");
    DodajNote(dm, f, k1, DzienBazy(kDzien), 7, 50, 0, "drugie pół");
    ModelOknaGlownego& m = lista(f);
    ui.odpowiedziDrukowania = {1, 1};
    Wydruki(dm, m).actDrukuj();
    for (const QString& plik : {QStringLiteral("nota.rtf"), QStringLiteral("RejestrNot.rtf")}) {
        if (plik == "RejestrNot.rtf")
            Wydruki(dm, m).actRejestrNot();
        const auto v = wynik(plik);
        EXPECT_EQ(v["R"], "<0,01><0,01>") << plik.toStdString();
        EXPECT_EQ(v["O"], "0,02") << plik.toStdString();
        EXPECT_EQ(v["U"], "0,00") << plik.toStdString();
    }
}

TEST_F(Wydruk, OpisFiltru)
{
    const int firma = DodajFirme(dm, "Firma");
    const int odbiorca = DodajOdbiorce(dm, firma, "Odbiorca Śląski");
    FiltrNot bazowy = FiltrNot::domyslny(QDate(2024, 3, 5));
    const QString naglowek = "Filtr zestawienia: \r\n";
    const QString daty = "Data (od - do): 04.01.2024 - 05.03.2024\r\n";
    struct Przypadek {
        std::function<void(FiltrNot&)> zmiana;
        QString opis;
    };
    const QList<Przypadek> przypadki{
        {[](FiltrNot&) {}, naglowek + daty},
        {[](FiltrNot& f) { f.ObciazylismyDo = 5000LL * 10000; },
         naglowek + "Obciążyliśmy (od - do): 0,00 - 5" + kNbsp + "000,00\r\n" + daty},
        {[](FiltrNot& f) { f.UznalismyOd = -125000; },
         naglowek + "Uznaliśmy (od - do): -12,50 - 999" + kNbsp + "999" + kNbsp + "999,00\r\n" + daty},
        {[=](FiltrNot& f) { f.IDKontrahent = odbiorca; }, naglowek + "Odbiorca: Odbiorca Śląski \r\n" + daty},
        {[](FiltrNot& f) { f.IDKontrahent = 99999; }, naglowek + "Odbiorca: \r\n" + daty},
        {[](FiltrNot& f) { f.Tresc = "  FAKTURA 12  "; }, naglowek + daty + "Szukana fraza: FAKTURA 12"},
        {[=](FiltrNot& f) {
             f.IDKontrahent = odbiorca;
             f.ObciazylismyOd = 1;
             f.UznalismyDo = 999999999LL * 10000 - 1;
             f.Tresc = "X";
         },
         naglowek + "Odbiorca: Odbiorca Śląski \r\nObciążyliśmy (od - do): 0,00 - 999" + kNbsp + "999" + kNbsp +
             "999,00\r\nUznaliśmy (od - do): 0,00 - 999" + kNbsp + "999" + kNbsp + "999,00\r\n" + daty +
             "Szukana fraza: X"},
    };
    for (const Przypadek& p : przypadki) {
        FiltrNot f = bazowy;
        p.zmiana(f);
        EXPECT_EQ(OpisFiltru(dm, f), p.opis);
    }

    EXPECT_FALSE(ListaFiltrowana());
    SqlListyNot() = filtrowany("0 and nota.obciazylismy<=1", QDate(2024, 1, 1), QDate(2024, 2, 1));
    EXPECT_TRUE(ListaFiltrowana());
}

TEST_F(Wydruk, PdfBezLibreOfficeDajeKomunikatINieZmieniaTrybu)
{
    noty();
    ModelOknaGlownego& m = lista(f);
    const QByteArray sciezka = qgetenv("PATH");
    qputenv("PATH", katalog.path().toUtf8());
    WydrukBezposredni() = true;
    ui.odpowiedziDrukowania = {2};
    Wydruki(dm, m).actDrukuj();
    qputenv("PATH", sciezka);

    EXPECT_TRUE(WydrukBezposredni());
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tekst,
              "Nie można zapisać wydruku jako PDF.\r\nBrak programu LibreOffice (soffice): nie można przekształcić "
              "wydruku.");
    EXPECT_TRUE(ui.otwarteDokumenty.isEmpty());
    EXPECT_TRUE(ui.drukowaneDokumenty.isEmpty());
    EXPECT_TRUE(QFile::exists(wydruk("nota.rtf")));
    EXPECT_EQ(m.lista().liczba(), 5);
}

TEST(PolecenieDruku, DokumentJednymArgumentem)
{
    const QString plik = "/home/jan kowalski/Wydruki/nota.rtf";
    EXPECT_EQ(PolecenieDlaPliku("lp -d \"Drukarka biurowa\"", plik),
              QStringList({"lp", "-d", "Drukarka biurowa", plik}));
    EXPECT_EQ(PolecenieDlaPliku("lowriter -p %1 --norestore", plik),
              QStringList({"lowriter", "-p", plik, "--norestore"}));
    const QStringList domyslne = PolecenieDlaPliku("", plik);
    ASSERT_EQ(domyslne.size(), 4);
    EXPECT_TRUE(domyslne[0].endsWith("soffice") || domyslne[0].endsWith("libreoffice"));
    EXPECT_EQ(domyslne.mid(1), QStringList({"--headless", "-p", plik}));
}
