/*
 * Runs the printing of notes and of the register against a test database, with dialogs, messages
 * and document opening replaced by the recording ui. A test adds rows, sets the list's SQL
 * statement and any template of its own, loads the list with lista() and queues the dialog
 * answers; only then does it call Wydruki, which fills a template from katalog. The written RTF is
 * read back as text and checked, along with what ui recorded and the list's row count and current
 * row. Statement, filter, print mode and the original-and-copy choice live behind global
 * accessors, so they reach from one Wydruki object to the next.
 */
#include "Czekaj.h"
#include "CzytnikRtf.h"
#include "DrukowanieTestowe.h"

#include "app/Komunikaty.h"
#include "app/KoniecNaSygnal.h"
#include "app/PolecenieDruku.h"
#include "data/FbTransakcja.h"
#include "data/Kwerendy.h"
#include "data/Platnosci.h"
#include "printing/BladWydruku.h"
#include "printing/BlokadaEdytora.h"
#include "printing/Dokumenty.h"
#include "printing/OpisFiltru.h"
#include "printing/OsobaWystawiajaca.h"

#include <QMap>
#include <QProcess>
#include <QSysInfo>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// Each variable becomes one "KEY=value" piece ended by "|", the form wynik() takes apart. The rows
// stand as "<id>", so a single string shows both which positions were printed and their order.
const QByteArray kSzablonTestowy =
    "{\\rtf1 W=[=WYSTAWIAJACY]|B=[=BIEZDATA]|M=[=MIEJSCE]|O=[=ODBIORCA]|N=[=NUMER]|D=[=DATADOKUM]|F=[=FILTR]|"
    "R=[WIERSZE ibqNota]<[=ibqNota.IDNOTA]>[/WIERSZE]}";
const QDate kDzien(2024, 3, 5);
const QString kNbsp(QChar(0x00A0));

// Every test starts with both templates written by SetUp. A test that needs other variables
// overwrites the file before it prints, and may delete it too.
class Wydruk : public DrukowanieTestowe {
protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the base one has to be called here, and
        // before katalog is used.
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
        // Amounts are in ten-thousandths: 1000000 is 100,00. The first amount is the debit, the
        // second the credit. x and y are inserted between the positions of note 7, so a result in
        // order of insertion would not pass for the list's order.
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
        // A value must not contain "|", which would cut it in two. On a const result a key the
        // template lacks reads as an empty string, the same as a variable that was set to nothing.
        for (const QString& czesc : TekstRtf(p.readAll()).split(u'|')) {
            // Only the first "=" separates, later ones stay in the value. Without any, indexOf
            // gives -1, left(-1) is the whole piece and mid(0) too, so plain text becomes its own
            // key and value.
            const qsizetype r = czesc.indexOf(u'=');
            m.insert(czesc.left(r).trimmed(), czesc.mid(r + 1));
        }
        return m;
    }
    // The expected R piece: wiersze({4, 9}) gives "<4><9>", an empty list an empty string.
    QString wiersze(std::initializer_list<int> id)
    {
        QString t;
        for (int i : id)
            t += "<" + QString::number(i) + ">";
        return t;
    }

    // A note template of 8 MB: the engine calls back several times.
    void dlugiSzablon()
    {
        // 8 << 20 is 8388608 letters. They hold no "=", so wynik() files them under a key of their
        // own and still finds R, which comes after them.
        zapisz(katalog.path() + "/szablonnota.rtf",
               "{\\rtf1 " + QByteArray(8 << 20, 'a') + "|R=[WIERSZE ibqNota]<[=ibqNota.IDNOTA]>[/WIERSZE]}");
    }

    // Zero until a test fills them, through noty() or by assigning the ones it needs itself.
    int f = 0, k1 = 0, k2 = 0, a = 0, b = 0, c = 0, x = 0, y = 0;
};

}  // namespace

TEST_F(Wydruk, NotaZListyFiltrowanejMaWszystkiePozycjeIOpisFiltru)
{
    noty();
    // Both limits are 200, so of the five positions only b, with 200,00, is listed. The printed
    // note must still hold a and c, which the filter hides.
    SqlListyNot() = filtrowany("200 and nota.obciazylismy<=200", kDzien, kDzien);
    ModelOknaGlownego& m = lista(f);
    ASSERT_EQ(m.lista().liczba(), 1);
    // The answers of the print dialog: 0 prints directly, 1 opens a preview, 2 makes a PDF, -1
    // cancels. They are queued before the action, because the dialog is answered while it runs.
    ui.odpowiedziDrukowania = {1};
    Wydruki(dm, m).actDrukuj();

    EXPECT_EQ(ui.pytaniaDrukowania, QStringList{"Czy drukować notę księgową\r\nnr 7/03/2024 ?"});
    const auto v = wynik("nota.rtf");
    EXPECT_EQ(v["R"], wiersze({a, b, c}));
    EXPECT_EQ(v["N"], "7/03/2024");
    EXPECT_EQ(v["D"], "05.03.2024");
    // The last position's recipient, not the one of the row shown.
    EXPECT_EQ(v["O"], AdresOdbiorcy(dm, k2));
    // No NAZWA2: no space after the name.
    EXPECT_EQ(v["W"], "Firma Testowa\r\nDługa 1, 90-001 Łódź");
    EXPECT_EQ(v["M"], "Łódź");
    EXPECT_EQ(v["B"], QDate::currentDate().toString("dd.MM.yyyy"));
    EXPECT_EQ(v["F"], OpisFiltru(dm));
    // Keeps the comparison above from passing with two empty strings.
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
    // The recipient alone must not make the list count as filtered: the statement is still the
    // basic one, so F stays empty and the note keeps position c of the other recipient.
    filtrNot().IDKontrahent = k1;  // left over from an earlier, removed filter
    ModelOknaGlownego& m = lista(f);
    ASSERT_EQ(m.lista().liczba(), 5);
    // The list's order is a, b, y, c, x, so row 1 is b.
    m.ustawBiezacy(1);

    // Direct, preview, cancelled, direct, cancelled: a cancelled dialog
    // keeps the mode of the last confirmed one.
    ui.odpowiedziDrukowania = {0, 1, -1, 0, -1};
    const QList<bool> tryby{true, false, false, true, true};
    // A new Wydruki for each round: the mode has to survive outside the object, in
    // WydrukBezposredni().
    for (int i = 0; i < tryby.size(); ++i) {
        Wydruki(dm, m).actDrukuj();
        EXPECT_EQ(WydrukBezposredni(), tryby[i]) << i;
    }
    // Three of the five dialogs were confirmed, two direct and one preview; the cancelled ones
    // leave no document behind.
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
    // The spaces around the NIP must not reach the printout, and NAZWA2 joins the name after one
    // space.
    WykonajSql(dm, QString("update FIRMA set NAZWA2='Sp. z o.o.', NIP='  123-456-78-90 ' where IDFIRMA=%1").arg(f));
    ModelOknaGlownego& m = lista(f);
    // DrukujWydruk gets no dialog answer here, so the mode it follows is set beforehand.
    WydrukBezposredni() = true;
    Wydruki(dm, m).DrukujWydruk("N");
    EXPECT_EQ(wynik("nota.rtf")["W"], "Firma Testowa Sp. z o.o.\r\nDługa 1, 90-001 Łódź\r\nNIP: 123-456-78-90");
    EXPECT_EQ(ui.drukowaneDokumenty, QStringList{wydruk("nota.rtf")});
}

TEST_F(Wydruk, RejestrWKolejnosciListyZDanymiWybranegoWiersza)
{
    noty();
    // These limits and two days take in all five positions, so the list counts as filtered
    // although nothing is left out.
    SqlListyNot() = filtrowany("0 and nota.obciazylismy<=999999999", kDzien, kDzien.addDays(1));
    ModelOknaGlownego& m = lista(f);
    m.ustawBiezacy(0);
    ui.odpowiedziDrukowania = {1};
    Wydruki(dm, m).actRejestrNot();

    EXPECT_EQ(ui.pytaniaDrukowania, QStringList{"Czy na pewno wydrukować zestawienie ?"});
    const auto v = wynik("RejestrNot.rtf");
    // y, dated a day later, stands before c and x: the order is the list's own, neither by date
    // nor by insertion.
    EXPECT_EQ(v["R"], wiersze({a, b, y, c, x}));
    EXPECT_EQ(v["O"], AdresOdbiorcy(dm, k1));
    EXPECT_EQ(v["N"], "7/03/2024");
    EXPECT_EQ(v["F"], OpisFiltru(dm));
    EXPECT_EQ(ui.otwarteDokumenty, QStringList{wydruk("RejestrNot.rtf")});
    EXPECT_EQ(m.biezacy(), 0);
    EXPECT_EQ(m.lista().liczba(), 5);
}

TEST_F(Wydruk, RejestrZOkresemWTytuleINipemOdbiorcy)
{
    noty();
    WykonajSql(dm, QString("update KONTRAHENT set NIP=' 725-000-11-22 ' where IDKONTRAHENT=%1").arg(k1));
    // A recipient of another company on this company's note still has his NIP.
    const int obcy = DodajOdbiorce(dm, DodajFirme(dm, "Inna firma"), "Obcy");
    WykonajSql(dm, QString("update KONTRAHENT set NIP='PL5260250274' where IDKONTRAHENT=%1").arg(obcy));
    const int z = DodajNote(dm, f, obcy, DzienBazy(kDzien), 9, 10000, 0, "obcy");
    zapisz(katalog.path() + "/szablonrejestr.rtf",
           "{\\rtf1 P=[=OKRES]|R=[WIERSZE ibqNota]<[=ibqNota.IDNOTA]:[=ibqNota.NIP]>[/WIERSZE]}");
    // *model is taken at the time of the call, so each lista() has to come before the rejestr()
    // that is to print it.
    const auto rejestr = [&] {
        Wydruki(dm, *model).DrukujWydruk("R");
        return wynik("RejestrNot.rtf");
    };
    const auto pozycja = [](int id, const QString& nip) { return "<" + QString::number(id) + ":" + nip + ">"; };

    // Unfiltered: the earliest and the latest date, though the list's first
    // and last rows (a and z) are of one day.
    lista(f);
    auto v = rejestr();
    EXPECT_EQ(v["P"], "za okres od 05.03.2024 do 06.03.2024");
    const QString nip1 = "725-000-11-22";
    // c goes to k2, who has no NIP, and leaves nothing after the colon; the others show theirs
    // without the surrounding spaces.
    EXPECT_EQ(v["R"], pozycja(a, nip1) + pozycja(b, nip1) + pozycja(y, nip1) + pozycja(c, "") + pozycja(x, nip1) +
                          pozycja(z, "PL5260250274"));

    // Filtered: the filter's dates, even where no position falls on them.
    filtrNot().DataOd = QDate(2024, 3, 1);
    // Filter and statement are set together: the period comes from filtrNot(), the rows from the
    // statement.
    filtrNot().DataDo = QDate(2024, 3, 31);
    SqlListyNot() = filtrowany("0 and nota.obciazylismy<=999999999", filtrNot().DataOd, filtrNot().DataDo);
    lista(f);
    EXPECT_EQ(rejestr()["P"], "za okres od 01.03.2024 do 31.03.2024");
    // An emptied date field gives way to the listed dates.
    filtrNot().DataOd = QDate(1899, 12, 30);
    SqlListyNot() = filtrowany("0 and nota.obciazylismy<=999999999", filtrNot().DataOd, filtrNot().DataDo);
    lista(f);
    // Only the emptied end is replaced: 05.03 is the earliest listed date, 31.03 is still the
    // filter's.
    EXPECT_EQ(rejestr()["P"], "za okres od 05.03.2024 do 31.03.2024");
    filtrNot().DataDo = QDate(2024, 3, 5);
    SqlListyNot() = filtrowany("0 and nota.obciazylismy<=999999999", filtrNot().DataOd, filtrNot().DataDo);
    lista(f);
    // The start is still empty and gives 05.03 from the list, the end is now 05.03 too: equal ends
    // are printed as one day.
    EXPECT_EQ(rejestr()["P"], "za dzień 05.03.2024");

    // An empty unfiltered list has no period.
    SqlListyNot() = BazowySqlListyNot();
    // A company without notes, listed after the statement is set back to the basic one. With the
    // filter still on, its dates would give a period even here.
    lista(DodajFirme(dm, "Pusta"));
    v = rejestr();
    EXPECT_EQ(v["P"], "");
    EXPECT_EQ(v["R"], "");
    EXPECT_TRUE(ui.komunikaty.isEmpty()) << ui.teksty().join("\n").toStdString();
}

TEST_F(Wydruk, StarySzablonRejestruBezOkresuINipuDziala)
{
    // The program's register template as a user kept it from before the
    // period and the NIP column.
    QFile nowy(QString(KALVET_SZABLONY_WYDRUKOW) + "/szablonrejestr.rtf");
    ASSERT_TRUE(nowy.open(QIODevice::ReadOnly));
    QByteArray stary = nowy.readAll();
    for (const QByteArray& nowosc : {QByteArray("\\line{\\fs22 [=OKRES]}"), QByteArray("\\ql [=ibqNota.NIP]\\cell")}) {
        // replace() does nothing when the text is absent, and the test would then print the
        // current template unnoticed. A change in the shipped template has to be followed in these
        // two fragments.
        ASSERT_TRUE(stary.contains(nowosc)) << nowosc.toStdString();
        stary.replace(nowosc, "");
    }
    ASSERT_FALSE(stary.contains("OKRES"));
    ASSERT_FALSE(stary.contains(".NIP]"));
    zapisz(katalog.path() + "/szablonrejestr.rtf", stary);
    noty();
    ModelOknaGlownego& m = lista(f);
    Wydruki(dm, m).DrukujWydruk("R");
    // Read as whole text, since the shipped template has no "KEY=value" pieces for wynik().
    QFile p(wydruk("RejestrNot.rtf"));
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    const QString tekst = TekstRtf(p.readAll());
    EXPECT_TRUE(tekst.contains("ZESTAWIENIE NOT KSIĘGOWYCH")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("inna nota")) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains("za okres"));
    EXPECT_TRUE(ui.komunikaty.isEmpty()) << ui.teksty().join("\n").toStdString();
    EXPECT_EQ(ui.otwarteDokumenty, QStringList{wydruk("RejestrNot.rtf")});
}

TEST_F(Wydruk, BladIZablokowanyWydrukPrzywracajaListe)
{
    noty();
    ModelOknaGlownego& m = lista(f);
    // Row 2 is y, the only position of note 7 of 6 March. That is why the successful print at the
    // end holds just y.
    m.ustawBiezacy(2);
    const int biezacy = m.IDNOTABiezacej();

    // A missing template: the error goes on to the general error display.
    QFile::remove(katalog.path() + "/szablonnota.rtf");
    // The exception leaves DrukujWydruk, yet the list must already be whole again with the same
    // row current.
    EXPECT_THROW(Wydruki(dm, m).DrukujWydruk("N"), BladWydruku);
    EXPECT_EQ(m.lista().liczba(), 5);
    EXPECT_EQ(m.IDNOTABiezacej(), biezacy);
    // The template is put back so that from here on the lock is the one thing that can stop the
    // print.
    zapisz(katalog.path() + "/szablonnota.rtf", kSzablonTestowy);

    // The previous note still open in LibreOffice: its lock file lies beside it.
    zapisz(wydruk("nota.rtf"), "poprzedni");
    const QString blokada = wydruk(".~lock.nota.rtf#");
    // A lock that does not name this user on this host is kept and stops the print.
    // BlokadaPorzuconaPrzezEdytorUsunieta covers the ones that are removed.
    zapisz(blokada, ",user,host,15.12.2026 10:00,file:///home/user/.config/libreoffice/4;");
    Wydruki(dm, m).DrukujWydruk("N");
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tytul, " BŁĄD !");
    EXPECT_EQ(ui.komunikaty[0].flagi, kFlagiBlad);
    EXPECT_EQ(ui.komunikaty[0].tekst.split("\r\n").first(),
              "Poprzedni wydruk nie został jeszcze zamknięty. Proszę zamknąć poprzedni wydruk.");
    EXPECT_TRUE(ui.komunikaty[0].tekst.contains(blokada));
    EXPECT_TRUE(ui.otwarteDokumenty.isEmpty());
    // "poprzedni" has no "=", so it becomes a key: the earlier document was not overwritten.
    EXPECT_EQ(wynik("nota.rtf").firstKey(), "poprzedni");
    EXPECT_EQ(m.lista().liczba(), 5);
    EXPECT_EQ(m.IDNOTABiezacej(), biezacy);

    // The editor closed: the same action works.
    QFile::remove(blokada);
    Wydruki(dm, m).DrukujWydruk("N");
    // The messages are not cleared in between, so a count still at 1 means the second print added
    // none.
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
    // The span is the last row's date minus the first row's. From 1 March to 10 May is 70 days and
    // passes, 71 warns. A filtered list is never warned about here, even at 376 days. Number 1 of
    // 20 March listed before number 2 of 1 March gives -19, and an empty list 0.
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
        // Each case has a company of its own, since the notes of the earlier cases stay in the
        // database.
        const int firma = DodajFirme(dm, QString("Firma %1").arg(i));
        const int odbiorca = DodajOdbiorce(dm, firma, "Odbiorca");
        for (const auto& n : p.noty)
            DodajNote(dm, firma, odbiorca, DzienBazy(n.first), n.second, 10000, 0);
        SqlListyNot() = p.filtr ? filtrowany("0 and nota.obciazylismy<=999999999", QDate(2023, 1, 1), QDate(2025, 12, 31))
                                : BazowySqlListyNot();
        ModelOknaGlownego& m = lista(firma);
        Wydruki w(dm, m);
        EXPECT_EQ(w.ZakresDniListy(), p.zakres) << i;
        // The questions add up over the loop, and the check below compares the whole list.
        ui.pytaniaDrukowania.clear();
        ui.odpowiedziDrukowania = {1};
        w.actRejestrNot();
        // The warning takes the place of the usual question, it is not asked in addition. Answer 1
        // prints in both cases.
        const QString oczekiwane =
            p.ostrzezenie ? QString("Wydruk tego zestawienia będzie zawierał\r\nnoty z przedziału czasu aż %1 dni !\r\n"
                                    "Można ograniczyć - przycisk dolny FILTRUJ.")
                                .arg(p.zakres)
                          : QString("Czy na pewno wydrukować zestawienie ?");
        EXPECT_EQ(ui.pytaniaDrukowania, QStringList{oczekiwane}) << i;
        // One "<" for each printed position; the empty list still gives a document, with none.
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
    // 50 is 0,0050 and is printed as 0,01. Two such rows must add up to 0,02 on paper, while the
    // stored amounts add up to 100, that is 0,01.
    DodajNote(dm, f, k1, DzienBazy(kDzien), 7, 50, 0, "pół grosza");
    DodajNote(dm, f, k1, DzienBazy(kDzien), 7, 50, 0, "drugie pół");
    ModelOknaGlownego& m = lista(f);
    ui.odpowiedziDrukowania = {1, 1};
    Wydruki(dm, m).actDrukuj();
    for (const QString& plik : {QStringLiteral("nota.rtf"), QStringLiteral("RejestrNot.rtf")}) {
        // The note was printed before the loop, the register is printed on the second pass. Each
        // takes one of the two queued answers.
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
    // The default filter for 5 March 2024 begins on 4 January, as the expected dates line shows.
    FiltrNot bazowy = FiltrNot::domyslny(QDate(2024, 3, 5));
    const QString naglowek = "Filtr zestawienia: \r\n";
    const QString daty = "Data (od - do): 04.01.2024 - 05.03.2024\r\n";
    struct Przypadek {
        // Changes a fresh copy of the default filter, so no case inherits anything from the one
        // before.
        std::function<void(FiltrNot&)> zmiana;
        QString opis;
    };
    // A line appears only for what differs from the default, apart from the dates, which are
    // always there. One changed limit prints both, the other with its default. An unknown
    // recipient leaves the label without a name, and the phrase is trimmed and ends without a line
    // break.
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
             // The smallest changes possible: 0,0001 is printed as 0,00 and 999999998,9999 as 999
             // 999 999,00. Both look like the defaults, yet their lines must appear, so the
             // comparison is made on the stored amounts and not on the printed text.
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
    // Changing the statement alone makes the list count as filtered; filtrNot() is not touched.
    SqlListyNot() = filtrowany("0 and nota.obciazylismy<=1", QDate(2024, 1, 1), QDate(2024, 2, 1));
    EXPECT_TRUE(ListaFiltrowana());
}

TEST_F(Wydruk, PdfBezLibreOfficeDajeKomunikatINieZmieniaTrybu)
{
    noty();
    ModelOknaGlownego& m = lista(f);
    const QByteArray sciezka = qgetenv("PATH");
    // With only the test folder on the PATH no soffice can be found, even on a machine that has
    // LibreOffice. The variable belongs to the whole process, so it is put back right after the
    // action.
    qputenv("PATH", katalog.path().toUtf8());
    WydrukBezposredni() = true;
    ui.odpowiedziDrukowania = {2};
    Wydruki(dm, m).actDrukuj();
    qputenv("PATH", sciezka);

    // Choosing PDF is not remembered as a print mode: direct printing was on before and stays on.
    EXPECT_TRUE(WydrukBezposredni());
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tekst,
              "Nie można zapisać wydruku jako PDF.\r\nBrak programu LibreOffice (soffice): nie można przekształcić "
              "wydruku.");
    EXPECT_TRUE(ui.otwarteDokumenty.isEmpty());
    EXPECT_TRUE(ui.drukowaneDokumenty.isEmpty());
    // The RTF document is made before the conversion and stays when that fails.
    EXPECT_TRUE(QFile::exists(wydruk("nota.rtf")));
    EXPECT_EQ(m.lista().liczba(), 5);
}

// The balance, in figures and in words, and who issued the note go to
// every template; a note asked as original and copy is one document with
// both, each marked, and the dialog offers that choice again next time.
// The company's payment details on its note; nothing of them for a company
// without any, nor in the register.
TEST_F(Wydruk, DanePlatnosciFirmyNaNocie)
{
    // Without payment data in the database everything below would be pointless, so the test stops
    // here.
    ASSERT_TRUE(dm.platnosci().dostepna);
    f = DodajFirme(dm, "Firma");
    k1 = DodajOdbiorce(dm, f, "Odbiorca");
    a = DodajNote(dm, f, k1, DzienBazy(kDzien), 1, 10000, 0, "obciążenie");
    DanePlatnosci p;
    // Stored as bare digits and printed in groups: two digits, then fours.
    p.NRKONTA = "61109010140000071219812874";
    p.BANK = "Bank Łódzki";
    // One day after 5 March is 06.03.2024, and the count takes the singular "dzień".
    p.TERMIN = 1;
    FbTransakcja::Zapis(dm.IBDatabase1, [&](FbTransakcja& t) { ZapiszPlatnosci(t, f, p); });
    const QByteArray szablon = "{\\rtf1 T=[=TERMINZAPLATY]|S=[=SPOSOBZAPLATY]|N=[=NRRACHUNKU]|B=[=BANK]}";
    zapisz(katalog.path() + "/szablonnota.rtf", szablon);
    ModelOknaGlownego& m = lista(f);
    ui.odpowiedziDrukowania = {1};
    Wydruki(dm, m).actDrukuj();
    auto v = wynik("nota.rtf");
    EXPECT_EQ(v["T"], "06.03.2024 (1 dzień)");
    // p names no method of payment; "przelew" comes without it.
    EXPECT_EQ(v["S"], "przelew");
    EXPECT_EQ(v["N"], "61 1090 1014 0000 0712 1981 2874");
    EXPECT_EQ(v["B"], "Bank Łódzki");

    // The engine refuses a template that names an unknown variable, so the register must define
    // all four, even though they are empty.
    zapisz(katalog.path() + "/szablonrejestr.rtf", szablon);
    ui.odpowiedziDrukowania = {1};
    Wydruki(dm, m).actRejestrNot();
    v = wynik("RejestrNot.rtf");
    // The joined text is empty only if each of the four values is.
    EXPECT_EQ(v["T"] + v["S"] + v["N"] + v["B"], "");

    const int bez = DodajFirme(dm, "Bez płatności");
    const int k = DodajOdbiorce(dm, bez, "Odbiorca");
    DodajNote(dm, bez, k, DzienBazy(kDzien), 1, 10000, 0, "obciążenie");
    ModelOknaGlownego& m2 = lista(bez);
    ui.odpowiedziDrukowania = {1};
    Wydruki(dm, m2).actDrukuj();
    v = wynik("nota.rtf");
    EXPECT_EQ(v["T"] + v["S"] + v["N"] + v["B"], "");
}

// A note that only credits the recipient asks him to pay nothing: DOZAPLATY
// is set only under a balance to pay, and the shipped template prints the
// term, the method and the account only then.
TEST_F(Wydruk, PlatnoscTylkoNaNocieDoZaplaty)
{
    f = DodajFirme(dm, "Firma");
    k1 = DodajOdbiorce(dm, f, "Odbiorca");
    const int d = DzienBazy(kDzien);
    // Note 1 leaves 350,00 to return, note 2 100,00 to pay, and the two positions of note 3 cancel
    // out.
    DodajNote(dm, f, k1, d, 1, 0, 3500000, "uznanie");
    DodajNote(dm, f, k1, d, 2, 1000000, 0, "obciążenie");
    DodajNote(dm, f, k1, d, 3, 1000000, 0, "obciążenie");
    DodajNote(dm, f, k1, d, 3, 0, 1000000, "uznanie");
    // No TERMIN is set here, and the printed term is 14 days: 5 March gives 19.03.2024.
    DanePlatnosci p;
    p.NRKONTA = "61109010140000071219812874";
    p.BANK = "Bank Łódzki";
    FbTransakcja::Zapis(dm.IBDatabase1, [&](FbTransakcja& t) { ZapiszPlatnosci(t, f, p); });
    ModelOknaGlownego& m = lista(f);
    ASSERT_EQ(m.lista().liczba(), 4);

    struct Przypadek {
        int wiersz;
        QString saldo, doZaplaty;
    };
    // wiersz is a row of the list, not a note number: row 3 is the second position of note 3,
    // whose balance covers both.
    const QList<Przypadek> przypadki{
        {0, "Do zwrotu: 350,00 zł", ""},
        {1, "Do zapłaty: 100,00 zł", "100,00 zł"},
        {3, "Saldo zerowe", ""},
    };
    const QStringList platnosc{"Termin zapłaty: 19.03.2024 (14 dni)", "Sposób zapłaty: przelew",
                               "Nr rachunku: 61 1090 1014 0000 0712 1981 2874", "Bank: Bank Łódzki"};
    const QString szablon = katalog.path() + "/szablonnota.rtf";
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.saldo.toStdString());
        // A short template first, for the exact values of the variables; then the shipped one, to
        // see that its conditions follow them.
        zapisz(szablon, "{\\rtf1 Z=[=DOZAPLATY]|S=[=SALDO]}");
        m.ustawBiezacy(c.wiersz);
        Wydruki(dm, m).DrukujWydruk("N");
        const auto v = wynik("nota.rtf");
        EXPECT_EQ(v["S"], c.saldo);
        EXPECT_EQ(v["Z"], c.doZaplaty);

        // QFile::copy does not overwrite, so the short template has to go first.
        ASSERT_TRUE(QFile::remove(szablon));
        ASSERT_TRUE(QFile::copy(QString(KALVET_SZABLONY_WYDRUKOW) + "/szablonnota.rtf", szablon));
        m.ustawBiezacy(c.wiersz);
        Wydruki(dm, m).DrukujWydruk("N");
        QFile nota(wydruk("nota.rtf"));
        ASSERT_TRUE(nota.open(QIODevice::ReadOnly));
        const QString t = TekstRtf(nota.readAll());
        EXPECT_TRUE(t.contains(c.saldo)) << t.toStdString();
        for (const QString& linia : platnosc)
            EXPECT_EQ(t.contains(linia), !c.doZaplaty.isEmpty()) << linia.toStdString() << "\n---\n" << t.toStdString();
    }
    EXPECT_TRUE(ui.komunikaty.isEmpty()) << ui.teksty().join("\n").toStdString();

    // The register's balance: the list's, to pay here.
    zapisz(katalog.path() + "/szablonrejestr.rtf", "{\\rtf1 Z=[=DOZAPLATY]|S=[=SALDO]}");
    // Debits of 300,00 less credits of 450,00 leave 150,00 to return... with this note of 300,00
    // the list's balance turns into 50,00 to pay.
    DodajNote(dm, f, k1, d, 4, 3000000, 0, "obciążenie");
    ModelOknaGlownego& m2 = lista(f);
    Wydruki(dm, m2).DrukujWydruk("R");
    EXPECT_EQ(wynik("RejestrNot.rtf")["Z"], "50,00 zł");
}

TEST_F(Wydruk, SaldoSlownieWystawilIOryginalZKopia)
{
    f = DodajFirme(dm, "Firma");
    k1 = DodajOdbiorce(dm, f, "Odbiorca");
    const int d = DzienBazy(kDzien);
    // 1234,56 less the credit of 100,00 is 1134,56, the balance in figures and in words below.
    a = DodajNote(dm, f, k1, d, 1, 12345600, 0, "obciążenie");
    b = DodajNote(dm, f, k1, d, 1, 0, 1000000, "uznanie");
    zapisz(katalog.path() + "/szablonnota.rtf",
           "{\\rtf1 S=[=SALDO]|K=[=KWOTASLOWNIE]|W=[=WYSTAWIL]|E=[=EGZEMPLARZ]|"
           "R=[WIERSZE ibqNota]<[=ibqNota.IDNOTA]>[/WIERSZE]}");
    ustawienia().Wystawil = "Jan Kowalski";
    ModelOknaGlownego& m = lista(f);
    ui.odpowiedziDrukowania = {1};
    Wydruki(dm, m).actDrukuj();
    auto v = wynik("nota.rtf");
    EXPECT_EQ(v["S"], "Do zapłaty: 1" + kNbsp + "134,56 zł");
    EXPECT_EQ(v["K"], "tysiąc sto trzydzieści cztery złote 56/100");
    EXPECT_EQ(v["W"], "Jan Kowalski");
    EXPECT_EQ(v["E"], "");
    EXPECT_EQ(v["R"], wiersze({a, b}));
    // The dialog was told that it prints a note, which lets it offer original and copy; the box
    // was shown unticked.
    EXPECT_EQ(ui.pytaniaDlaNoty, QList<bool>{true});
    EXPECT_EQ(ui.oryginalIKopiaPokazane, QList<bool>{false});

    zapisz(katalog.path() + "/szablonnota.rtf",
           "{\\rtf1 [=EGZEMPLARZ]:[WIERSZE ibqNota]<[=ibqNota.IDNOTA]>[/WIERSZE];}");
    ui.odpowiedziDrukowania = {1};
    ui.odpowiedziOryginalIKopia = {true};
    Wydruki(dm, m).actDrukuj();
    QFile p(wydruk("nota.rtf"));
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    EXPECT_EQ(TekstRtf(p.readAll()), "ORYGINAŁ:" + wiersze({a, b}) + ";KOPIA:" + wiersze({a, b}) + ";");
    p.close();

    // Remembered for the next note; a cancelled dialog changes nothing.
    ui.odpowiedziDrukowania = {-1};
    // The cancelled dialog unticks the box, but neither this nor its print answer may be kept.
    ui.odpowiedziOryginalIKopia = {false};
    Wydruki(dm, m).actDrukuj();
    EXPECT_TRUE(OryginalIKopia());
    // The register has no copies: not offered, printed once.
    ui.odpowiedziDrukowania = {1};
    zapisz(katalog.path() + "/szablonrejestr.rtf", "{\\rtf1 [=EGZEMPLARZ]:[=LICZBA ibqNota];}");
    Wydruki(dm, m).actRejestrNot();
    // One entry for each of the four dialogs. The third shows the box ticked, remembered from the
    // second; the fourth is the register's, where the choice is not offered although it is still
    // remembered.
    EXPECT_EQ(ui.pytaniaDlaNoty, (QList<bool>{true, true, true, false}));
    EXPECT_EQ(ui.oryginalIKopiaPokazane, (QList<bool>{false, false, true, false}));
    QFile r(wydruk("RejestrNot.rtf"));
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    EXPECT_EQ(TekstRtf(r.readAll()), ":2;");
    // The choice is kept outside the fixture's own fields, so it is set back for the tests that
    // follow.
    OryginalIKopia() = false;
}

// A user's template of an earlier version, without the later variables,
// still prints, also as original and copy.
TEST_F(Wydruk, StarySzablonNotyDrukujeSieTakzeZKopia)
{
    noty();
    ModelOknaGlownego& m = lista(f);
    ui.odpowiedziDrukowania = {1};
    ui.odpowiedziOryginalIKopia = {true};
    Wydruki(dm, m).actDrukuj();
    EXPECT_TRUE(ui.komunikaty.isEmpty()) << ui.teksty().join("\n").toStdString();
    QFile p(wydruk("nota.rtf"));
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    const QString t = TekstRtf(p.readAll());
    // No row was chosen, so the current one is x, the last of the list, which is note 8. The
    // template has no EGZEMPLARZ, and the copies show only as everything printed twice.
    EXPECT_EQ(t.count("N=8/03/2024|"), 2) << t.toStdString();
    EXPECT_EQ(t.count("R=" + wiersze({x})), 2) << t.toStdString();
}

// "Osoba wystawiająca noty...": the name as typed, cleaned; Cancel keeps
// the one before.
TEST_F(Wydruk, UstawienieOsobyWystawiajacej)
{
    ustawienia().Wystawil = "Stara";
    // The null string stands for Cancel. The first answer also has its tab and inner spaces
    // reduced to one space.
    ui.odpowiedziTekstu = {"  Anna\t Nowak ", QString()};
    UstawOsobeWystawiajaca();
    EXPECT_EQ(ustawienia().Wystawil, "Anna Nowak");
    UstawOsobeWystawiajaca();
    EXPECT_EQ(ustawienia().Wystawil, "Anna Nowak");
    ASSERT_EQ(ui.wprowadzenia.size(), 2);
    EXPECT_EQ(ui.wprowadzenia[0], (QStringList{"Wystawił",
                                              "Imię i nazwisko osoby wystawiającej noty na tym stanowisku:",
                                              "Stara"}));
    // The second dialog proposes the cleaned name, not the text as typed.
    EXPECT_EQ(ui.wprowadzenia[1][2], "Anna Nowak");
}

// A document the desktop cannot open: a message naming it and the reason.
TEST_F(Wydruk, DokumentNieOtwartyKomunikatZPowodem)
{
    noty();
    ModelOknaGlownego& m = lista(f);
    ui.otwarcieUdane = false;
    ui.odpowiedziDrukowania = {1};
    Wydruki(dm, m).actDrukuj();
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tekst, "Nie można otworzyć pliku " + wydruk("nota.rtf") + "\r\n" + ui.powodNiepowodzenia);
    EXPECT_EQ(m.lista().liczba(), 5);
}

// A direct print that could not be done says so, with the print command's
// reason; the list is as it was.
TEST_F(Wydruk, NieudanyWydrukBezposredniKomunikatZPowodem)
{
    noty();
    ModelOknaGlownego& m = lista(f);
    ui.drukowanieUdane = false;
    ui.powodNiepowodzenia = "Polecenie druku (program lp) zakończyło się błędem, kod 1.\r\nlp: Error - no default "
                            "destination available.";
    ui.odpowiedziDrukowania = {0};
    Wydruki(dm, m).actDrukuj();
    // The command was tried once; its failure does not lead to a second attempt or a preview.
    EXPECT_EQ(ui.drukowaneDokumenty, QStringList{wydruk("nota.rtf")});
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tytul, " BŁĄD !");
    EXPECT_EQ(ui.komunikaty[0].tekst,
              "Nie można wydrukować dokumentu " + wydruk("nota.rtf") + "\r\n" + ui.powodNiepowodzenia);
    EXPECT_EQ(m.lista().liczba(), 5);
}

// The lock an editor leaves when it crashes is removed and the printout
// made; a lock of a live process, of another host or user, or one that
// cannot be read still stops it.
TEST_F(Wydruk, BlokadaPorzuconaPrzezEdytorUsunieta)
{
    noty();
    ModelOknaGlownego& m = lista(f);
    // Makes nota.rtf, which the locks below refer to and the process further down holds open.
    Wydruki(dm, m).DrukujWydruk("N");
    const QString blokada = wydruk(".~lock.nota.rtf#");
    const QString ja = BlokadaEdytora::biezacyUzytkownik();
    const QString tu = QSysInfo::machineHostName();
    // Fields are separated by commas, and a comma inside a name is escaped. Were "\," taken for a
    // separator, user and host would each shift by one field and the lock would not be recognised
    // as this user's.
    const auto linia = [](const QString& kto, const QString& gdzie) {
        return ("Jan\\, Kowalski," + kto + "," + gdzie + ",16.12.2026 10:00,file:///home/jan/.config/libreoffice/4;")
            .toUtf8();
    };
    // True only for a print that opened the document and showed no message. Both records are
    // cleared first, so the result concerns this call alone.
    const auto drukuj = [&] {
        ui.komunikaty.clear();
        ui.otwarteDokumenty.clear();
        Wydruki(dm, m).DrukujWydruk("N");
        return ui.otwarteDokumenty == QStringList{wydruk("nota.rtf")} && ui.komunikaty.isEmpty();
    };
    struct Przypadek {
        QByteArray tresc;
        bool wydrukowany;
    };
    // Only a lock with this user and this host is given up, the host in any letter case. Damaged
    // or empty content tells nothing about its owner and counts as a lock in use.
    const QList<Przypadek> przypadki{
        {linia(ja, tu), true},
        {linia(ja, tu.toUpper()), true},
        {linia(ja, "inny-komputer"), false},
        {linia("ktos-inny", tu), false},
        {"zepsuta", false},
        {"", false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.tresc.toStdString());
        zapisz(blokada, p.tresc);
        EXPECT_EQ(drukuj(), p.wydrukowany);
        // The lock must vanish exactly when the print went through; a refused print leaves it for
        // its owner.
        EXPECT_EQ(QFile::exists(blokada), !p.wydrukowany);
        if (!p.wydrukowany) {
            EXPECT_TRUE(ui.komunikaty.value(0).tekst.startsWith("Poprzedni wydruk nie został jeszcze zamknięty."));
        }
    }

    // A live process of this host holds the document open, as LibreOffice
    // does while it shows it.
    zapisz(blokada, linia(ja, tu));
    // sleep stands in for the editor: with nota.rtf as its standard input it keeps the file open.
    // The lock's content is the same as in the first case above, so only the open file makes the
    // difference.
    QProcess edytor;
    edytor.setStandardInputFile(wydruk("nota.rtf"));
    edytor.start("sleep", {"60"});
    ASSERT_TRUE(edytor.waitForStarted());
    EXPECT_FALSE(drukuj());
    EXPECT_TRUE(QFile::exists(blokada));
    edytor.kill();
    // The file is surely closed only when the process has ended, so the next print waits for that.
    edytor.waitForFinished();
    EXPECT_TRUE(drukuj());
    EXPECT_FALSE(QFile::exists(blokada));
}

// A long fill lets events through (the window keeps painting), but a
// change announced by the database meanwhile does not replace the list
// under the engine.
TEST_F(Wydruk, DlugieWypelnianiePrzepuszczaZdarzenia)
{
    noty();
    ModelOknaGlownego& m = lista(f);
    m.ustawBiezacy(1);
    const int biezacy = m.IDNOTABiezacej();
    dlugiSzablon();
    int zdarzenia = 0;
    QTimer zegar;
    // With an interval of 0 the timer fires whenever events are let through, and each time it asks
    // for a reload of the list, as a change in the database would.
    QObject::connect(&zegar, &QTimer::timeout, [&] {
        ++zdarzenia;
        m.OdswiezNota();
    });
    zegar.start(0);
    Wydruki(dm, m).DrukujWydruk("N");
    zegar.stop();

    // Shows that the fill really let events in; without them the checks below would prove nothing.
    EXPECT_GE(zdarzenia, 3);
    EXPECT_EQ(wynik("nota.rtf")["R"], wiersze({a, b, c}));
    EXPECT_EQ(ui.otwarteDokumenty, QStringList{wydruk("nota.rtf")});
    // Every switch to the busy state was matched by one back.
    EXPECT_EQ(ui.zajetosc, 0);
    EXPECT_EQ(m.lista().liczba(), 5);
    EXPECT_EQ(m.IDNOTABiezacej(), biezacy);
    // Afterwards the event is read in again.
    WykonajSql(dm, QString("update NOTA set TRESC='zmieniona' where IDNOTA=%1").arg(biezacy));
    m.OdswiezNota();
    // The reload does not finish within OdswiezNota(), so the test waits for the new text to
    // arrive.
    EXPECT_TRUE(czekaj([&] { return m.lista().TRESC(m.biezacy()) == "zmieniona"; }));
}

// SIGTERM during a long fill ends it: nothing written, opened or shown, the
// list put back. In a process of its own, since an end once asked for
// stays asked for.
TEST_F(Wydruk, SygnalKoncaPrzerywaWypelnianie)
{
    // In this style the child starts the test program anew and runs this test from its beginning,
    // instead of going on from a fork of a process that has threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    noty();
    ModelOknaGlownego& m = lista(f);
    m.ustawBiezacy(1);
    const int biezacy = m.IDNOTABiezacej();
    dlugiSzablon();
    // The signal handling is set up before the signal can come. The timer raises SIGTERM only once
    // the fill lets events through, so it arrives in the middle of the work. The child checks the
    // outcome itself and reports it by exit code 0 and the word on stderr.
    EXPECT_EXIT(
        {
            KoniecNaSygnal::instancja();
            QTimer::singleShot(0, [] { ::raise(SIGTERM); });
            Wydruki(dm, m).DrukujWydruk("N");
            const bool dobrze = KoniecNaSygnal::koniecZadany() && ui.komunikaty.isEmpty() &&
                                ui.otwarteDokumenty.isEmpty() && !QFile::exists(wydruk("nota.rtf")) &&
                                ui.zajetosc == 0 && m.lista().liczba() == 5 && m.IDNOTABiezacej() == biezacy;
            std::fprintf(stderr, dobrze ? "przerwany\n" : "zle: %s\n", qPrintable(ui.teksty().join(" ")));
            std::fflush(stderr);
            // The database client's threads would hold up a normal exit.
            std::_Exit(dobrze ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "przerwany");
}

TEST(PolecenieDruku, DokumentJednymArgumentem)
{
    // The space in the path is the point: the file must stay one argument, never be split.
    const QString plik = "/home/jan kowalski/Wydruki/nota.rtf";
    // Without %1 the file goes last, and the quotes only hold the printer's name together.
    EXPECT_EQ(PolecenieDlaPliku("lp -d \"Drukarka biurowa\"", plik),
              QStringList({"lp", "-d", "Drukarka biurowa", plik}));
    // With %1 the file takes its place and is not added again at the end.
    EXPECT_EQ(PolecenieDlaPliku("lowriter -p %1 --norestore", plik),
              QStringList({"lowriter", "-p", plik, "--norestore"}));
    // An empty command falls back to LibreOffice. Its program may come with a folder in front, so
    // only the end of the name is compared.
    const QStringList domyslne = PolecenieDlaPliku("", plik);
    ASSERT_EQ(domyslne.size(), 4);
    EXPECT_TRUE(domyslne[0].endsWith("soffice") || domyslne[0].endsWith("libreoffice"));
    EXPECT_EQ(domyslne.mid(1), QStringList({"--headless", "-p", plik}));
}
