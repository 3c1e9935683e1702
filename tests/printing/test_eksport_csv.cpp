/*
 * Checks the CSV export at three levels. ZapisCsv is tested first on single fields and on a memory
 * buffer. EksportCsv then runs over a filtered list with the fake user's dialogs, and the file is
 * compared whole. Last, a larger list is exported and converted by LibreOffice from CSV to ODS to
 * flat XML, which CzytajFods turns back into cells to compare with the model's rows.
 */
#include "DrukowanieTestowe.h"

#include "app/Komunikaty.h"
#include "app/PolecenieDruku.h"
#include "data/FbZapytanie.h"
#include "printing/BladWydruku.h"
#include "printing/EksportCsv.h"
#include "printing/ZapisCsv.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QProcess>
#include <QUrl>
#include <QXmlStreamReader>

#include <cmath>
#include <limits>

namespace {

// Amounts are whole numbers of ten-thousandths, so these limits are the widest amounts the export
// can be handed.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

class Eksport : public DrukowanieTestowe {
protected:
    // Opened without text translation, so the byte order mark and the CRLF row ends reach the
    // comparison unchanged.
    QByteArray plik(const QString& sciezka)
    {
        QFile f(sciezka);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << sciezka.toStdString();
        return f.readAll();
    }
};

}  // namespace

TEST(ZapisCsv, PolaTekstuIKwot)
{
    // Pairs of input and expected field. A separator, tab, quote or line break puts the field in
    // quotes and doubles the quotes inside. The apostrophe goes in before the quoting, so "\t=1"
    // becomes a quoted field that begins with an apostrophe.
    const QPair<QString, QString> teksty[] = {
        {"", ""},
        {"Zwykły tekst – żółć", "Zwykły tekst – żółć"},
        {"Łąka; Sp. z o.o.", "\"Łąka; Sp. z o.o.\""},
        {"Łąka, Sp. z o.o.", "\"Łąka, Sp. z o.o.\""},
        {"a\tb", "\"a\tb\""},
        {"Firma \"Łąka\"", "\"Firma \"\"Łąka\"\"\""},
        {"linia\r\ndruga", "\"linia\r\ndruga\""},
        {"linia\ndruga", "\"linia\ndruga\""},
        // What a spreadsheet would take for a formula gets an apostrophe.
        {"=1+1", "'=1+1"},
        {"+48 600 000 000", "'+48 600 000 000"},
        {"-5% rabatu", "'-5% rabatu"},
        {"@SUMA(A1)", "'@SUMA(A1)"},
        {"\t=1", "\"'\t=1\""},
        {"\r=1", "\"'\r=1\""},
        {QString::fromUtf16(u"\uFF1D1+1"), QString::fromUtf16(u"'\uFF1D1+1")},
        {"=HYPERLINK(\"http://x\";\"y\")", "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\""},
        // Only the first character counts.
        {"Rabat -5%", "Rabat -5%"},
        {"7/03/2024", "7/03/2024"},
    };
    for (const auto& [t, pole] : teksty)
        EXPECT_EQ(ZapisCsv::PoleTekstu(t), pole) << t.toStdString();

    // At least two decimals stay and further trailing zeros go: 12345000 gives 1234,50, while 1230
    // gives 0,123. The decimal comma is why every amount here is quoted. kMin is listed because
    // its magnitude does not fit in int64_t, so simply negating it would overflow.
    const QPair<int64_t, QString> kwoty[] = {
        {0, "\"0,00\""},
        {10000, "\"1,00\""},
        {12345000, "\"1234,50\""},
        {1230, "\"0,123\""},
        {-1, "\"-0,0001\""},
        {-50000, "\"-5,00\""},
        {kMax, "\"922337203685477,5807\""},
        {kMin, "\"-922337203685477,5808\""},
    };
    for (const auto& [v, pole] : kwoty)
        EXPECT_EQ(ZapisCsv::PoleKwoty(v), pole) << v;
}

TEST(ZapisCsv, BomSrednikiIKoncaWierszy)
{
    QBuffer b;
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    ZapisCsv csv(b);
    csv.tekst("Data");
    csv.tekst("Kwota");
    csv.koniecWiersza();
    csv.data(QDate(2024, 3, 5));
    csv.kwota(12345000);
    csv.koniecWiersza();
    // An invalid date and an empty text both give an empty field, so this row is nothing but the
    // semicolon between them.
    csv.data(QDate());
    csv.tekst("");
    csv.koniecWiersza();
    ASSERT_TRUE(csv.zakoncz());
    // The literal is split after the byte order mark because a hex escape takes in all hex digits
    // that follow, and the D of "Data" is one.
    EXPECT_EQ(b.data(), QByteArray("\xEF\xBB\xBF" "Data;Kwota\r\n2024-03-05;\"1234,50\"\r\n;\r\n"));
}

TEST(ZapisCsv, OdmowaZapisuUrzadzenia)
{
    QBuffer b;
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));  // refuses every write
    ZapisCsv csv(b);
    csv.tekst("x");
    csv.koniecWiersza();
    // The refused write shows up in the result of zakoncz(), so a caller has to check it after the
    // last row.
    EXPECT_FALSE(csv.zakoncz());
}

TEST_F(Eksport, PozycjeListyFiltrowanejDoPlikuWybranegoWOknie)
{
    const int f = DodajFirme(dm, "Firma");
    const int k1 = DodajOdbiorce(dm, f, "Przedsiębiorstwo „Łąka”, Sp. z o.o.");
    WykonajSql(dm, QString("update KONTRAHENT set NIP='526-025-02-74' where IDKONTRAHENT=%1").arg(k1));
    const int k2 = DodajOdbiorce(dm, f, "=HYPERLINK(\"http://zlo.example\")");
    const int d = DzienBazy(QDate(2024, 3, 5));
    DodajNote(dm, f, k1, d, 7, 12345000, 0, "Obciążenie; \"odsetki\"\r\nza marzec");
    // -1 is the smallest negative amount, -0,0001, and 1 in the other column is 0,0001.
    DodajNote(dm, f, k2, d, 7, -1, 1, "-5% rabatu");
    DodajNote(dm, f, k1, d + 40, 1, 10000, 0, "poza filtrem");
    // The lower bound is -1, not 0, so that the note charged -0,0001 stays in the list. The third
    // note lies 40 days after 5 March, on 14 April, and drops out.
    SqlListyNot() = filtrowany("-1 and nota.obciazylismy<=999999999", QDate(2024, 3, 1), QDate(2024, 3, 31));
    ModelOknaGlownego& m = lista(f);
    ASSERT_EQ(m.lista().liczba(), 2);
    // A current row is set so that the check after the export can tell whether the selection
    // moved.
    m.ustawBiezacy(0);

    const QString cel = katalog.path() + "/wynik.csv";
    // One path for one dialog: the second export below is given no new path and so counts as
    // cancelled.
    ui.plikiDialogow = {cel};
    EksportCsv(m).actEksportCsv();
    ASSERT_EQ(ui.dialogiPlikow.size(), 1);
    EXPECT_EQ(ui.dialogiPlikow[0], QStringList({"zapis", " Zapisz plik - eksport do arkusza", "Arkusz CSV|*.csv", "csv",
                                                "ZestawienieNot.csv"}));
    // The second recipient has no NIP, hence the two semicolons in a row. The CRLF after "odsetki"
    // lies inside quotes and belongs to the text, so the file has two positions although it has
    // more line breaks.
    EXPECT_EQ(QString::fromUtf8(plik(cel)),
              QString::fromUtf8("\xEF\xBB\xBF"
                                "Data;Numer;Odbiorca;NIP odbiorcy;Obciążyliśmy;Uznaliśmy;Treść\r\n"
                                "2024-03-05;7/03/2024;\"Przedsiębiorstwo „Łąka”, Sp. z o.o.\";526-025-02-74;"
                                "\"1234,50\";\"0,00\";\"Obciążenie; \"\"odsetki\"\"\r\nza marzec\"\r\n"
                                "2024-03-05;7/03/2024;\"'=HYPERLINK(\"\"http://zlo.example\"\")\";;\"-0,0001\";"
                                "\"0,0001\";'-5% rabatu\r\n"));
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tytul, " INFORMACJA");
    EXPECT_EQ(ui.komunikaty[0].tekst, "Eksport do arkusza zakończony !\r\nPozycji: 2\r\nPlik: " + cel);
    // Has to be back at 0 after a successful export and, as checked further down, after a failed
    // one too.
    EXPECT_EQ(ui.zajetosc, 0);
    // The list is as it was.
    EXPECT_EQ(m.lista().liczba(), 2);
    EXPECT_EQ(m.biezacy(), 0);

    // Cancelled: nothing is written, nothing said.
    QFile::remove(cel);
    // Dropping the first export's message lets the empty check below speak for the cancelled run
    // alone.
    ui.komunikaty.clear();
    EksportCsv(m).actEksportCsv();
    EXPECT_FALSE(QFile::exists(cel));
    EXPECT_TRUE(ui.komunikaty.isEmpty());

    // A folder that does not exist: the message and the system's reason.
    ui.plikiDialogow = {katalog.path() + "/brak/wynik.csv"};
    EksportCsv(m).actEksportCsv();
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tytul, " BŁĄD !");
    // Only the first line has a fixed wording. The system's reason differs between machines, so
    // the test asks just for at least one more line.
    const QStringList linie = ui.komunikaty[0].tekst.split("\r\n");
    EXPECT_EQ(linie.first(), "Nie można zapisać pliku eksportu.");
    EXPECT_GE(linie.size(), 2);
    EXPECT_EQ(ui.zajetosc, 0);
}

// The export opened by LibreOffice Calc itself: the file converted to ODS
// as a user's Calc opens it (its default separators ",", ";" and tab,
// formulas evaluated, the worst case), the ODS converted to flat XML and
// every cell read back. KALVET_CSV_POZYCJI sets the number of positions.
namespace {

// One spreadsheet cell as read back. An empty typ means that the cell holds no value, which is how
// an empty CSV field is recognised later.
struct Komorka {
    QString typ;     // office:value-type
    QString wartosc; // office:value or office:date-value
    QString tekst;   // paragraphs joined with "\n"
    bool formula = false;
};

// Walks the XML once and returns a list of cells for each table row. A file that cannot be opened
// gives an empty list, which the caller's row count check turns into a failure.
QList<QList<Komorka>> CzytajFods(const QString& sciezka)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader x(&f);
    QList<QList<Komorka>> wiersze;
    // The cell being read: its start tag resets k and fills in the attributes, paragraphs add the
    // text, and the end tag appends it to the last row.
    Komorka k;
    int powtorzenia = 1;
    bool wKomorce = false, pierwszyAkapit = true;
    // Counts open paragraphs. Characters outside them, such as indentation between tags, are not
    // cell text and are passed over.
    int wAkapicie = 0;
    while (!x.atEnd()) {
        x.readNext();
        const auto n = x.name();
        if (x.isStartElement()) {
            if (n == u"table-row") {
                wiersze.append(QList<Komorka>());
            } else if (n == u"table-cell" || n == u"covered-table-cell") {
                const QXmlStreamAttributes a = x.attributes();
                k = Komorka{};
                // Elements are matched by local name but attributes by qualified name, so the
                // prefix is needed here and not in the comparisons above.
                k.typ = a.value("office:value-type").toString();
                // Dates keep their value in an attribute of their own. A text cell has neither
                // attribute and leaves wartosc empty.
                k.wartosc = a.hasAttribute("office:date-value") ? a.value("office:date-value").toString()
                                                                 : a.value("office:value").toString();
                k.formula = a.hasAttribute("table:formula");
                // Equal neighbouring cells are stored once with a count. They are unfolded at the
                // end tag, otherwise all later columns of the row would shift left.
                powtorzenia = a.hasAttribute("table:number-columns-repeated")
                                  ? a.value("table:number-columns-repeated").toInt()
                                  : 1;
                wKomorce = true;
                pierwszyAkapit = true;
            } else if (wKomorce && n == u"p") {
                // A line break inside a cell comes back as a new paragraph, so two paragraphs "a"
                // and "b" are joined as "a\nb".
                if (!pierwszyAkapit)
                    k.tekst += u'\n';
                pierwszyAkapit = false;
                ++wAkapicie;
            } else if (wKomorce && n == u"s") {
                // Runs of spaces are stored as an element with a count, and a missing count means
                // one space.
                const int c = x.attributes().hasAttribute("text:c") ? x.attributes().value("text:c").toInt() : 1;
                k.tekst += QString(c, u' ');
            } else if (wKomorce && n == u"tab") {
                k.tekst += u'\t';
            } else if (wKomorce && n == u"line-break") {
                k.tekst += u'\n';
            }
        } else if (x.isCharacters() && wAkapicie > 0) {
            k.tekst += x.text();
        } else if (x.isEndElement() && n == u"p" && wAkapicie > 0) {
            --wAkapicie;
        } else if (x.isEndElement() && (n == u"table-cell" || n == u"covered-table-cell")) {
            // Empty cells at a row's end come as one repeated cell: enough of them.
            for (int i = 0; i < std::min(powtorzenia, 16); ++i)
                wiersze.last().append(k);
            wKomorce = false;
        }
    }
    return wiersze;
}

// Runs LibreOffice once and waits for it. The result lands in folder under the base name of plik
// with the new extension, which the caller builds on. A failed ASSERT leaves only this function,
// so the test goes on until the missing output fails its row count.
void Calc(const QString& plik, const QString& infilter, const QString& format, const QString& folder,
          const QString& profil)
{
    // The option takes a file URL, not a plain path. With a profile of its own the conversion does
    // not get handed to a LibreOffice the user already has open.
    QStringList argumenty{"-env:UserInstallation=" + QUrl::fromLocalFile(profil).toString(), "--headless",
                          "--norestore"};
    if (!infilter.isEmpty())
        argumenty << "--infilter=" + infilter;
    argumenty << "--convert-to" << format << "--outdir" << folder << plik;
    QProcess p;
    // Merged so that the failure message below also shows what was written to standard error.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(ProgramLibreOffice(), argumenty);
    ASSERT_TRUE(p.waitForStarted(10000));
    // Thirty minutes, since KALVET_CSV_POZYCJI can ask for a very long list.
    ASSERT_TRUE(p.waitForFinished(1800000)) << "LibreOffice did not finish";
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
}

}  // namespace

TEST_F(Eksport, LibreOfficeCalcCzytaLiczbyDatyIPolskieLitery)
{
    if (ProgramLibreOffice().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: the export is not checked in it";
    const int ile = qEnvironmentVariableIsSet("KALVET_CSV_POZYCJI") ? qEnvironmentVariableIntValue("KALVET_CSV_POZYCJI")
                                                                    : 300;
    // Child processes inherit this, so what LibreOffice caches there goes into the temporary
    // folder and is removed with it.
    qputenv("XDG_CACHE_HOME", (katalog.path() + "/cache").toUtf8());

    // Numbers made this way, such as 7/03/2024, look like dates to a spreadsheet; the comparison
    // below insists that they arrive as text.
    const int f = DodajFirme(dm, "Firma", "NN/MM/RRRR");
    // nazwy and nipy share an index. Rows cycle through these six recipients and the five texts
    // below, so 30 consecutive rows cover every pairing of the two.
    const QStringList nazwy{"Przedsiębiorstwo Handlowe „Łąka”", "Zakład Usług; Remont, Budowa",
                            "=HYPERLINK(\"http://zlo.example\")", "Żółć \"Gęślą jaźń\" ĄĆĘŁŃÓŚŹŻ", "+48 Telekom",
                            "@firma"};
    const QStringList nipy{"526-025-02-74", "PL7250001122", "", "5260250274", "", "-"};
    QList<int> odbiorcy;
    for (int i = 0; i < nazwy.size(); ++i) {
        odbiorcy << DodajOdbiorce(dm, f, nazwy[i]);
        WykonajSql(dm,
                   QString("update KONTRAHENT set NIP='%1' where IDKONTRAHENT=%2").arg(nipy[i]).arg(odbiorcy.last()));
    }
    const QStringList tresci{"Obciążenie za opóźnienie w płatności faktury FV %1",
                             "Linia pierwsza\r\nlinia druga; \"cytat\", przecinek %1", "-5% rabatu %1", "=1+%1",
                             "zażółć gęślą jaźń %1"};
    // Row 1 carries the largest amount. Otherwise every third row is charged: row 3 gets 3 *
    // 1234567 + 3 = 3703704, which is 370,3704. The credits fill the rows in between with negative
    // amounts, so row 1 has both.
    const auto obciazylismy = [](int i) -> int64_t {
        return i == 1 ? kMax : (i % 3 == 0 ? int64_t(i) * 1234567 + i % 7 : 0);
    };
    const auto uznalismy = [](int i) -> int64_t { return i % 3 == 0 ? 0 : -int64_t(i) * 98765; };
    const QDate poczatek(2023, 1, 1);
    {
        // One statement serves all the rows and they are committed together at the end, before the
        // list is loaded.
        FbZapytanie q(dm.IBTransaction1,
                      "insert into NOTA (IDFIRMA, DATA, NUMER, IDKONTRAHENT, OBCIAZYLISMY, UZNALISMY, TRESC, MIESIAC, "
                      "ROK) values (:f, :d, :n, :k, :o, :u, :t, :m, :r)");
        for (int i = 0; i < ile; ++i) {
            // Twenty positions share a day and four share a number: i = 45 falls on 3 January 2023
            // and gets number 12.
            const QDate d = poczatek.addDays(i / 20);
            q.ustaw("f", FbWartosc::calkowita(f));
            q.ustaw("d", FbWartosc::calkowita(DzienBazy(d)));
            q.ustaw("n", FbWartosc::calkowita(i / 4 + 1));
            q.ustaw("k", FbWartosc::calkowita(odbiorcy[i % odbiorcy.size()]));
            q.ustaw("o", FbWartosc::kwota(obciazylismy(i)));
            q.ustaw("u", FbWartosc::kwota(uznalismy(i)));
            q.ustaw("t", FbWartosc::napis(tresci[i % tresci.size()].arg(i)));
            q.ustaw("m", FbWartosc::calkowita(d.month()));
            q.ustaw("r", FbWartosc::calkowita(d.year()));
            q.wykonaj();
        }
        dm.IBTransaction1.zatwierdz();
    }
    ModelOknaGlownego& m = lista(f);
    // No position may be missing, because list row i is compared with sheet row i + 1 below.
    ASSERT_EQ(m.lista().liczba(), ile);

    const QString folder = katalog.path() + "/calc";
    QDir().mkpath(folder);
    const QString csv = folder + "/ZestawienieNot.csv";
    QElapsedTimer t;
    t.start();
    EksportCsv(m).Zapisz(csv);
    const qint64 czasEksportu = t.elapsed();
    t.restart();
    Calc(csv, "CSV:44/59/9,34,76,1,,1045,false,false,false,false,false,-1,true", "ods", folder,
         katalog.path() + "/profil");
    const qint64 czasOds = t.elapsed();
    t.restart();
    Calc(folder + "/ZestawienieNot.ods", {}, "fods", folder, katalog.path() + "/profil");
    const qint64 czasFods = t.elapsed();
    const QList<QList<Komorka>> w = CzytajFods(folder + "/ZestawienieNot.fods");
    std::printf("pozycji %d: eksport %lld ms, CSV -> ODS %lld ms, ODS -> FODS %lld ms, CSV %lld B\n", ile,
                static_cast<long long>(czasEksportu), static_cast<long long>(czasOds),
                static_cast<long long>(czasFods), static_cast<long long>(QFileInfo(csv).size()));

    ASSERT_GE(w.size(), ile + 1);
    const QStringList naglowek{"Data", "Numer", "Odbiorca", "NIP odbiorcy", "Obciążyliśmy", "Uznaliśmy", "Treść"};
    for (int c = 0; c < naglowek.size(); ++c)
        EXPECT_EQ(w[0][c].tekst, naglowek[c]);
    // A double cannot hold all 19 digits of kMax, so the tolerance grows with the amount, to about
    // 9,2 there. The fixed 1e-9 serves zero and small amounts.
    const auto liczba = [](const Komorka& k, int64_t oczekiwana) {
        const double v = static_cast<double>(oczekiwana) / 10000.0;
        return k.typ == "float" && std::abs(k.wartosc.toDouble() - v) <= std::abs(v) * 1e-14 + 1e-9;
    };
    // Calc keeps the protecting apostrophe as part of the text, so it is expected here as well:
    // the NIP "-" comes back as "'-".
    const auto zapisanyTekst = [](const QString& t) {
        const QString z = t;
        return (!z.isEmpty() && QStringLiteral("=+-@").contains(z[0])) ? u'\'' + z : z;
    };
    int bledow = 0;
    // Stops after ten bad rows, so that one systematic error does not flood the log.
    for (int i = 0; i < ile && bledow < 10; ++i) {
        const ListaNot& l = m.lista();
        const ListaNot::Wiersz& r = l.wiersz(i);
        const QList<Komorka>& k = w[i + 1];
        ASSERT_GE(k.size(), 7) << i;
        // The recipient is found by its id, not from i, so the check does not depend on the list
        // keeping the order of insertion.
        const int o = odbiorcy.indexOf(r.IDKONTRAHENT);
        const QString nip = nipy[o];
        // toLongLong() gives 0 for anything that is not purely a number: 5260250274 is expected as
        // a numeric cell, 526-025-02-74 as text.
        const bool nipLiczba = !nip.isEmpty() && nip.toLongLong() > 0;
        // An empty NIP must give a cell without a type. Names and texts must be strings and not
        // formulas, and CRLF in a text is compared as "\n", the way CzytajFods joins paragraphs.
        const bool dobrze =
            k[0].typ == "date" && k[0].wartosc == l.sData(i).toString(Qt::ISODate) && k[1].typ == "string" &&
            k[1].tekst == m.sNumer(i) && k[2].typ == "string" && !k[2].formula &&
            k[2].tekst == zapisanyTekst(nazwy[o]) &&
            (nip.isEmpty() ? k[3].typ.isEmpty()
                           : nipLiczba ? k[3].typ == "float" && k[3].wartosc == nip
                                       : k[3].typ == "string" && k[3].tekst == zapisanyTekst(nip)) &&
            liczba(k[4], r.OBCIAZYLISMY) && liczba(k[5], r.UZNALISMY) && k[6].typ == "string" && !k[6].formula &&
            k[6].tekst == zapisanyTekst(l.TRESC(i)).replace("\r\n", "\n");
        if (!dobrze) {
            ++bledow;
            ADD_FAILURE() << "row " << i + 1 << ": " << k[0].typ.toStdString() << " " << k[0].wartosc.toStdString()
                          << " | " << k[1].tekst.toStdString() << " | " << k[2].tekst.toStdString() << " | "
                          << k[3].typ.toStdString() << " " << k[3].tekst.toStdString() << " | "
                          << k[4].typ.toStdString() << " " << k[4].wartosc.toStdString() << " | "
                          << k[5].typ.toStdString() << " " << k[5].wartosc.toStdString() << " | "
                          << k[6].typ.toStdString() << " " << k[6].tekst.toStdString();
        }
    }
    // Nothing past the last position but empty rows.
    for (int i = ile + 1; i < w.size(); ++i)
        for (const Komorka& k : w[i])
            EXPECT_TRUE(k.typ.isEmpty() && k.tekst.isEmpty()) << "row " << i + 1;
    qunsetenv("XDG_CACHE_HOME");
}
