/*
 * Prints notes and registers from the program's real templates and checks what LibreOffice makes
 * of them. Each test fills the database, loads the list, lets Wydruki write RTF or PDF into the
 * print folder, and reads the result back as exported text or, page by page, through pdftotext.
 * The tests cover contents and Polish letters, saving and mailing a PDF, original and copy, a lock
 * left by a killed editor, and page breaks. They are skipped where LibreOffice is not installed,
 * and those that read pages also where pdftotext is absent.
 */
#include "Czekaj.h"
#include "DrukowanieTestowe.h"

#include "app/PolecenieDruku.h"
#include "data/FbTransakcja.h"
#include "data/Platnosci.h"
#include "printing/BladWydruku.h"
#include "printing/Dokumenty.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <csignal>
#include <unistd.h>

namespace {

// Separates thousands in the text export, so 1234,50 is looked for as "1", this character and
// "234,50".
const QString kNbsp(QChar(0x00A0));

// The real templates of the program, the documents read back by
// LibreOffice itself. One LibreOffice start converts both printouts.
class WydrukWLibreOffice : public DrukowanieTestowe {
protected:
    void SetUp() override
    {
        // The base class goes first because it points the program folder at katalog, where the
        // templates are copied below.
        DrukowanieTestowe::SetUp();
        // A skip here keeps the test body from running, but TearDown is still called.
        if (ProgramLibreOffice().isEmpty())
            GTEST_SKIP() << "LibreOffice (soffice) is not installed: the printouts are not checked in it";
        for (const char* s : {"szablonnota.rtf", "szablonrejestr.rtf"})
            ASSERT_TRUE(QFile::copy(QString(KALVET_SZABLONY_WYDRUKOW) + "/" + s, katalog.path() + "/" + s));
        // A private LibreOffice profile: parallel runs never share one.
        qputenv("XDG_CACHE_HOME", (katalog.path() + "/cache").toUtf8());
    }
    void TearDown() override
    {
        qunsetenv("XDG_CACHE_HOME");
        DrukowanieTestowe::TearDown();
    }
    // The text of each page of a PDF, through pdftotext.
    QStringList strony(const QString& pdf)
    {
        QProcess p;
        p.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
        EXPECT_TRUE(p.waitForFinished(60000)) << pdf.toStdString();
        // pdftotext ends each page with a form feed, so the split leaves an empty piece after the
        // last page. It is removed below, or the page count would be one too high.
        QStringList s = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
        if (!s.isEmpty() && s.last().trimmed().isEmpty())
            s.removeLast();
        return s;
    }
    // Decodes UTF-8, the encoding that the callers request with "txt:Text (encoded):UTF8".
    QString tekst(const QString& plik)
    {
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << plik.toStdString();
        return QString::fromUtf8(f.readAll());
    }
};

}  // namespace

TEST_F(WydrukWLibreOffice, NotaIRejestrCzytelneZPolskimiLiterami)
{
    const int f = DodajFirme(dm, "Biuro Rachunkowe Żuraw");
    WykonajSql(dm, QString("update FIRMA set NAZWA2='Sp. z o.o.', NIP='725-000-11-22' where IDFIRMA=%1").arg(f));
    const int k = DodajOdbiorce(dm, f, "Przedsiębiorstwo Handlowe Łąka");
    WykonajSql(dm, QString("update KONTRAHENT set NIP='526-025-02-74' where IDKONTRAHENT=%1").arg(k));
    const int d = DzienBazy(QDate(2024, 3, 5));
    // Three positions of one note: 1234,50 and 10,00 charged, 99,99 credited, which makes the
    // totals 1244,50 and 99,99. Braces here and backslashes in the next text are control
    // characters in RTF, so they come out right only if they were escaped.
    DodajNote(dm, f, k, d, 7, 12345000, 0, "Obciążenie za opóźnienie\r\nw płatności {FV 12/2024}");
    DodajNote(dm, f, k, d, 7, 100000, 0, "Koszty upomnienia C:\\dane\\pismo");
    DodajNote(dm, f, k, d, 7, 0, 999900, "Uznanie: zwrot nadpłaty – źdźbło");
    DodajNote(dm, f, k, d + 40, 1, 5000, 0, "Poza filtrem");

    // The statement picks the rows, while filtrNot() holds the filter as values. The dates are set
    // in both, because the printouts also state the period and the filter.
    SqlListyNot() = filtrowany("0 and nota.obciazylismy<=999999999", QDate(2024, 3, 1), QDate(2024, 3, 31));
    filtrNot().DataOd = QDate(2024, 3, 1);
    filtrNot().DataDo = QDate(2024, 3, 31);
    ModelOknaGlownego& m = lista(f);
    ASSERT_EQ(m.lista().liczba(), 3);
    Wydruki w(dm, m);
    // "N" writes nota.rtf and "R" writes RejestrNot.rtf, the two files converted below.
    w.DrukujWydruk("N");
    w.DrukujWydruk("R");

    const QString folder = srodowisko().folderWydrukow;
    // In the text export each table cell stands on a line of its own. A fragment with "\n"
    // therefore also proves that the cells follow one another in that order.
    KonwertujLibreOffice({folder + "/nota.rtf", folder + "/RejestrNot.rtf"}, "txt:Text (encoded):UTF8", folder,
                         katalog.path() + "/profil");
    const QString nota = tekst(folder + "/nota.txt");
    // The register carries the day of printing and the note its own date, so only the register's
    // expected text depends on today.
    const QString dzis = QDate::currentDate().toString("dd.MM.yyyy");
    for (const QString& fragment :
         {QString("Biuro Rachunkowe Żuraw Sp. z o.o."), QString("Długa 1, 90-001 Łódź"), QString("NIP: 725-000-11-22"),
          QString("Łódź, dnia 05.03.2024"), QString("NOTA KSIĘGOWA"), QString("nr 7/03/2024"),
          QString("z dnia 05.03.2024"), QString("Przedsiębiorstwo Handlowe Łąka"), QString("Polna 2, 80-001 Gdańsk. Polska"),
          QString("Obciążenie za opóźnienie\nw płatności {FV 12/2024}"), QString("Koszty upomnienia C:\\dane\\pismo"),
          QString("Uznanie: zwrot nadpłaty – źdźbło"), "1" + kNbsp + "234,50", QString("10,00"), QString("99,99"),
          "Razem:\n1" + kNbsp + "244,50\n99,99", QString("Filtr zestawienia:"),
          QString("Data (od - do): 01.03.2024 - 31.03.2024"), QString("podpis osoby upoważnionej do wystawienia noty"),
          QString("podpis osoby upoważnionej do odbioru noty")})
        EXPECT_TRUE(nota.contains(fragment)) << fragment.toStdString() << "\n---\n" << nota.toStdString();
    EXPECT_FALSE(nota.contains("Poza filtrem"));
    EXPECT_FALSE(nota.contains("[="));

    const QString rejestr = tekst(folder + "/RejestrNot.txt");
    for (const QString& fragment :
         {QString("ZESTAWIENIE NOT KSIĘGOWYCH\nza okres od 01.03.2024 do 31.03.2024"), "Łódź, dnia " + dzis,
          QString("Filtr zestawienia:"), QString("Obciążyliśmy"), QString("Uznaliśmy"), QString("Odbiorca\nNIP\n"),
          QString("1\n7/03/2024\n05.03.2024\nPrzedsiębiorstwo Handlowe Łąka\n526-025-02-74\n1") + kNbsp + "234,50\n---",
          QString("3\n7/03/2024\n05.03.2024"), "Razem (pozycji: 3):\n1" + kNbsp + "244,50\n99,99",
          QString("sporządził (data i podpis)")})
        EXPECT_TRUE(rejestr.contains(fragment)) << fragment.toStdString() << "\n---\n" << rejestr.toStdString();
    EXPECT_FALSE(rejestr.contains("Poza filtrem"));
}

// "Zapisz PDF" names the PDF after the note's number and recipient, so
// another note does not take its place, says where it went and opens it.
TEST_F(WydrukWLibreOffice, ZapiszPdfPodNazwaNotyIPowiedzGdzie)
{
    const int f = DodajFirme(dm, "Firma");
    // A slash cannot stand in a file name. The expected name below has one underscore in place of
    // " / " and keeps the Polish letters.
    const int k = DodajOdbiorce(dm, f, "Odbiorca / Łódź");
    const int k2 = DodajOdbiorce(dm, f, "Inny");
    DodajNote(dm, f, k, DzienBazy(QDate(2024, 3, 5)), 1, 10000, 0, "Pozycja");
    DodajNote(dm, f, k2, DzienBazy(QDate(2024, 3, 6)), 2, 10000, 0, "Pozycja");
    ModelOknaGlownego& m = lista(f);
    QStringList stany;
    QObject::connect(&m, &ModelOknaGlownego::komunikatStanu, [&](const QString& t) { stany << t; });
    // Answer 2 leads to the saved PDF; answer 3, in the next test, to the e-mail.
    ui.odpowiedziDrukowania = {2};
    // No row has been chosen yet, and the current one after loading is the second note. That is
    // why druga comes first in the expected lists.
    Wydruki(dm, m).actDrukuj();
    m.ustawBiezacy(0);
    ui.odpowiedziDrukowania = {2};
    Wydruki(dm, m).actDrukuj();
    const QString druga = wydruk("Nota_2_03_2024_Inny.pdf");
    const QString pierwsza = wydruk("Nota_1_03_2024_Odbiorca_Łódź.pdf");
    EXPECT_TRUE(ui.komunikaty.isEmpty()) << ui.teksty().join("\n").toStdString();
    EXPECT_EQ(ui.otwarteDokumenty, (QStringList{druga, pierwsza}));
    EXPECT_EQ(stany, (QStringList{"Zapisano PDF: " + druga, "Zapisano PDF: " + pierwsza}));
    // Saving a PDF must not leave the run-wide direct print flag set for later printouts.
    EXPECT_FALSE(WydrukBezposredni());
    for (const QString& pdf : {pierwsza, druga}) {
        QFile p(pdf);
        ASSERT_TRUE(p.open(QIODevice::ReadOnly)) << pdf.toStdString();
        EXPECT_TRUE(p.read(5) == "%PDF-");
    }
    // Nothing of the conversion is left behind.
    QStringList pliki = QDir(srodowisko().folderWydrukow).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    pliki.sort();
    EXPECT_EQ(pliki, (QStringList{"Nota_1_03_2024_Odbiorca_Łódź.pdf", "Nota_2_03_2024_Inny.pdf", "nota.rtf"}));
}

// "Wyślij e-mailem": the PDF is written and handed to the mail program
// with the note's number in the subject; when there is none, a message
// that says why and where the PDF is.
TEST_F(WydrukWLibreOffice, WyslijEmailemZPdfemNoty)
{
    const int f = DodajFirme(dm, "Firma");
    const int k = DodajOdbiorce(dm, f, "Odbiorca");
    DodajNote(dm, f, k, DzienBazy(QDate(2024, 3, 5)), 1, 10000, 0, "Pozycja");
    ModelOknaGlownego& m = lista(f);
    const QString pdf = wydruk("Nota_1_03_2024_Odbiorca.pdf");
    // One answer for each of the two actDrukuj() calls: the first hand-over succeeds, the second
    // is refused.
    ui.odpowiedziDrukowania = {3, 3};
    Wydruki(dm, m).actDrukuj();
    EXPECT_TRUE(ui.komunikaty.isEmpty()) << ui.teksty().join("\n").toStdString();
    EXPECT_EQ(ui.wiadomosci, QList<QStringList>{(QStringList{pdf, "Nota księgowa nr 1/03/2024"})});
    EXPECT_TRUE(ui.otwarteDokumenty.isEmpty());
    EXPECT_TRUE(QFile::exists(pdf));

    // Only the hand-over fails. The PDF already exists by then, so the message gives its path and
    // the user can still send it by hand.
    ui.emailUdany = false;
    Wydruki(dm, m).actDrukuj();
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tekst, "Nie można przekazać noty do programu pocztowego.\r\n" + ui.powodNiepowodzenia +
                                          "\r\nPlik PDF noty: " + pdf);
}

// The shipped note template as LibreOffice lays it out: balance, amount in
// words, payment details, who issued it, and as original and copy two
// documents in one, each numbered from its first page and marked.
TEST_F(WydrukWLibreOffice, NotaZSaldemSlownieWystawilOryginalIKopia)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the pages";
    const int f = DodajFirme(dm, "Firma");
    const int k = DodajOdbiorce(dm, f, "Odbiorca");
    // With the term of 14 days this date gives 19.03.2024 as the day of payment expected below.
    const int d = DzienBazy(QDate(2024, 3, 5));
    // 1234,56 charged less 100,00 credited leaves 1134,56 to pay, the balance looked for both in
    // digits and in words.
    DodajNote(dm, f, k, d, 1, 12345600, 0, "Obciążenie");
    DodajNote(dm, f, k, d, 1, 0, 1000000, "Uznanie");
    DanePlatnosci p;
    p.NRKONTA = "61109010140000071219812874";
    p.BANK = "Bank Śląski";
    // The payment details have to be in the database before the note is printed.
    FbTransakcja::Zapis(dm.IBDatabase1, [&](FbTransakcja& t) { ZapiszPlatnosci(t, f, p); });
    // A run-wide setting; the next fixture's SetUp replaces it with the defaults.
    ustawienia().Wystawil = "Jan Kowalski";
    ModelOknaGlownego& m = lista(f);
    WyborWydruku wybor;
    wybor.oryginalIKopia = true;
    Wydruki(dm, m).DrukujWydruk("N", wybor);
    const QString folder = srodowisko().folderWydrukow;
    KonwertujLibreOffice({folder + "/nota.rtf"}, "pdf", folder, katalog.path() + "/profil");
    const QStringList s = strony(folder + "/nota.pdf");
    // Original and copy take one page each, so both must say "Strona 1" instead of counting on
    // through the document.
    ASSERT_EQ(s.size(), 2) << s.join("\n=====\n").toStdString();
    const QString dash = QString(QChar(0x2013));
    for (int i = 0; i < 2; ++i) {
        const QString egz = i == 0 ? "ORYGINAŁ" : "KOPIA";
        for (const QString& t : {QString("NOTA KSIĘGOWA"), QString("nr 1/03/2024"), egz,
                                 QString("Strona 1 ") + dash + " " + egz, QString("Do zapłaty: 1 134,56 zł"),
                                 QString("Słownie: tysiąc sto trzydzieści cztery złote 56/100"),
                                 QString("Wystawił: Jan Kowalski"), QString("Obciążenie"), QString("Uznanie"),
                                 QString("Termin zapłaty: 19.03.2024 (14 dni)"), QString("Sposób zapłaty: przelew"),
                                 QString("Nr rachunku: 61 1090 1014 0000 0712 1981 2874"), QString("Bank: Bank Śląski")})
            EXPECT_TRUE(s[i].contains(t)) << t.toStdString() << "\n---\n" << s[i].toStdString();
        // The other copy's mark must be absent, since a page bearing both marks would pass the
        // checks above.
        EXPECT_FALSE(s[i].contains(i == 0 ? "KOPIA" : "ORYGINAŁ")) << s[i].toStdString();
    }
}

// LibreOffice holding the note open makes the next note wait. Killed as in
// a crash, it leaves its lock behind: the next note removes it and prints.
TEST_F(WydrukWLibreOffice, BlokadaEdytoraPoAwarii)
{
    const int f = DodajFirme(dm, "Firma");
    const int k = DodajOdbiorce(dm, f, "Odbiorca");
    DodajNote(dm, f, k, DzienBazy(QDate(2024, 3, 5)), 1, 10000, 0, "Pozycja");
    ModelOknaGlownego& m = lista(f);
    Wydruki w(dm, m);
    // Creates nota.rtf for the editor and counts as the first opened document. The blocked print
    // that follows must not add a second.
    w.DrukujWydruk("N");
    // LibreOffice keeps its lock beside the document, under the document's name between ".~lock."
    // and "#".
    const QString blokada = wydruk(".~lock.nota.rtf#");

    QProcess edytor;
    // A process group of its own: the starter runs soffice.bin as its child.
    edytor.setChildProcessModifier([] { ::setsid(); });
    edytor.start(ProgramLibreOffice(),
                 {"-env:UserInstallation=" + QUrl::fromLocalFile(katalog.path() + "/profil").toString(), "--headless",
                  "--norestore", wydruk("nota.rtf")});
    ASSERT_TRUE(edytor.waitForStarted());
    // After setsid() the child leads its own group, so its process id is also the group id. kill()
    // with the negative id then reaches the starter and soffice.bin together.
    const pid_t grupa = static_cast<pid_t>(edytor.processId());
    // The result is kept and asserted only after the kill. Failing at once would leave LibreOffice
    // running behind the test.
    const bool otwarty = czekaj([&] { return QFile::exists(blokada); }, 120000);
    if (otwarty)
        w.DrukujWydruk("N");
    ::kill(-grupa, SIGKILL);
    // Collects the killed starter, which would otherwise stay in the group as a zombie and make
    // the group look alive below.
    edytor.waitForFinished();
    ASSERT_TRUE(otwarty) << "LibreOffice made no lock file";
    // Signal 0 sends nothing and only asks whether the group still exists. The lock counts as
    // abandoned only when its owner is gone, so the next print has to wait for that.
    ASSERT_TRUE(czekaj([&] { return ::kill(-grupa, 0) != 0; }, 20000));

    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_TRUE(ui.komunikaty[0].tekst.startsWith("Poprzedni wydruk nie został jeszcze zamknięty."));
    EXPECT_EQ(ui.otwarteDokumenty.size(), 1);
    // SIGKILL gave LibreOffice no chance to clean up, so the lock is still there for the next
    // print to deal with.
    EXPECT_TRUE(QFile::exists(blokada));
    w.DrukujWydruk("N");
    EXPECT_EQ(ui.komunikaty.size(), 1) << ui.teksty().join("\n").toStdString();
    EXPECT_FALSE(QFile::exists(blokada));
    EXPECT_EQ(ui.otwarteDokumenty.size(), 2);
}

// A note and a register longer than a page, as LibreOffice lays them out:
// every page numbered "Strona n z m", and every further page repeats the
// table's header and, for the note, its number.
TEST_F(WydrukWLibreOffice, DlugaNotaIRejestrNaKilkuStronach)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the pages";
    const int f = DodajFirme(dm, "Firma");
    const int k = DodajOdbiorce(dm, f, "Odbiorca");
    const int d = DzienBazy(QDate(2024, 3, 5));
    // Same date and number for all 70, so they form one long note and, at the same time, 70 rows
    // of the register.
    for (int i = 1; i <= 70; ++i)
        DodajNote(dm, f, k, d, 7, 10000 * i, 0, QString("Pozycja %1").arg(i));
    // The short note belongs to another company because lista() loads one company at a time. It
    // shows that a single page is numbered "Strona 1 z 1".
    const int krotka = DodajFirme(dm, "Firma z krótką notą");
    DodajNote(dm, krotka, DodajOdbiorce(dm, krotka, "Odbiorca"), d, 1, 10000, 0, "Jedyna pozycja");

    // m refers to the fixture's model, which lista(krotka) replaces further down, so both
    // printouts of this company are made before that.
    ModelOknaGlownego& m = lista(f);
    Wydruki w(dm, m);
    w.DrukujWydruk("N");
    w.DrukujWydruk("R");
    const QString folder = srodowisko().folderWydrukow;
    const QString krotkaNota = folder + "/krotka/nota.rtf";
    ASSERT_TRUE(QDir().mkpath(folder + "/krotka"));
    // Every note is written to nota.rtf. The long one is moved aside here, or the short one would
    // take its place.
    ASSERT_TRUE(QFile::rename(folder + "/nota.rtf", folder + "/NotaDluga.rtf"));
    Wydruki(dm, lista(krotka)).DrukujWydruk("N");
    ASSERT_TRUE(QFile::rename(folder + "/nota.rtf", krotkaNota));
    KonwertujLibreOffice({folder + "/NotaDluga.rtf", folder + "/RejestrNot.rtf"}, "pdf", folder,
                         katalog.path() + "/profil");
    KonwertujLibreOffice({krotkaNota}, "pdf", folder + "/krotka", katalog.path() + "/profil");

    // A PDF and the texts that must stand on each of its pages from the second on.
    struct Wydruk {
        QString pdf;
        QStringList naKazdejDalszej;
    };
    const QList<Wydruk> wydruki{
        {folder + "/NotaDluga.pdf",
         {"NOTA KSIĘGOWA nr 7/03/2024 z dnia 05.03.2024 (ciąg dalszy)", "Lp.", "Treść", "Obciążyliśmy", "Uznaliśmy"}},
        {folder + "/RejestrNot.pdf",
         {"ZESTAWIENIE NOT KSIĘGOWYCH (ciąg dalszy)", "Lp.", "Numer noty", "Data", "Odbiorca", "Obciążyliśmy"}},
    };
    for (const Wydruk& wd : wydruki) {
        const QStringList s = strony(wd.pdf);
        SCOPED_TRACE(wd.pdf.toStdString());
        ASSERT_GE(s.size(), 2);
        for (int i = 0; i < s.size(); ++i) {
            // The total printed by LibreOffice has to agree with the number of pages that
            // pdftotext found.
            EXPECT_TRUE(s[i].contains(QString("Strona %1 z %2").arg(i + 1).arg(s.size()))) << s[i].toStdString();
            // Works both ways: the first page must not carry the continuation mark, and every
            // later page must.
            EXPECT_EQ(s[i].contains("ciąg dalszy"), i > 0) << s[i].toStdString();
            if (i > 0) {
                for (const QString& t : wd.naKazdejDalszej)
                    EXPECT_TRUE(s[i].contains(t)) << t.toStdString() << "\n---\n" << s[i].toStdString();
            }
        }
        EXPECT_TRUE(s.join("").contains("Pozycja 70"));
    }
    const QStringList jedna = strony(folder + "/krotka/nota.pdf");
    ASSERT_EQ(jedna.size(), 1);
    EXPECT_TRUE(jedna[0].contains("Strona 1 z 1"));
    EXPECT_TRUE(jedna[0].contains("Jedyna pozycja"));
}

// A note that only credits the recipient, as LibreOffice lays it out, asks
// for no payment; a note to pay names the term, the method and the account.
TEST_F(WydrukWLibreOffice, NotaUznaniaBezWezwaniaDoZaplaty)
{
    const int f = DodajFirme(dm, "Firma");
    const int k = DodajOdbiorce(dm, f, "Odbiorca");
    const int d = DzienBazy(QDate(2024, 3, 5));
    // Two notes: the first credits 350,00 and has nothing to pay, the second charges 100,00. They
    // are rows 0 and 1 of the list chosen below.
    DodajNote(dm, f, k, d, 1, 0, 3500000, "Uznanie");
    DodajNote(dm, f, k, d, 2, 1000000, 0, "Obciążenie");
    DanePlatnosci p;
    p.NRKONTA = "61109010140000071219812874";
    p.BANK = "Bank Śląski";
    FbTransakcja::Zapis(dm.IBDatabase1, [&](FbTransakcja& t) { ZapiszPlatnosci(t, f, p); });
    ModelOknaGlownego& m = lista(f);
    const QString folder = srodowisko().folderWydrukow;
    m.ustawBiezacy(0);
    Wydruki(dm, m).DrukujWydruk("N");
    // Renamed before the second print, which writes to nota.rtf again.
    ASSERT_TRUE(QFile::rename(folder + "/nota.rtf", folder + "/NotaUznania.rtf"));
    m.ustawBiezacy(1);
    Wydruki(dm, m).DrukujWydruk("N");
    KonwertujLibreOffice({folder + "/NotaUznania.rtf", folder + "/nota.rtf"}, "txt:Text (encoded):UTF8", folder,
                         katalog.path() + "/profil");

    const QStringList platnosc{"Termin zapłaty: 19.03.2024 (14 dni)", "Sposób zapłaty: przelew",
                               "Nr rachunku: 61 1090 1014 0000 0712 1981 2874", "Bank: Bank Śląski"};
    const QString uznanie = tekst(folder + "/NotaUznania.txt");
    EXPECT_TRUE(uznanie.contains("Do zwrotu: 350,00 zł")) << uznanie.toStdString();
    // Only the label before the colon is looked for, such as "Nr rachunku", so a payment line with
    // any other value would be caught too.
    for (const QString& t : platnosc)
        EXPECT_FALSE(uznanie.contains(t.section(u':', 0, 0))) << t.toStdString() << "\n---\n" << uznanie.toStdString();
    const QString obciazenie = tekst(folder + "/nota.txt");
    EXPECT_TRUE(obciazenie.contains("Do zapłaty: 100,00 zł")) << obciazenie.toStdString();
    for (const QString& t : platnosc)
        EXPECT_TRUE(obciazenie.contains(t)) << t.toStdString() << "\n---\n" << obciazenie.toStdString();
}

// A register row of several lines never starts on one page and ends on
// the next: every line of a row's text stands on the row's one page.
TEST_F(WydrukWLibreOffice, WierszRejestruNieDzielonyMiedzyStrony)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the pages";
    const int f = DodajFirme(dm, "Firma");
    const int k = DodajOdbiorce(dm, f, "Odbiorca");
    const int d = DzienBazy(QDate(2024, 3, 5));
    // 40 rows of 6 lines make 240 lines of text, enough for several page breaks; the check for at
    // least 3 pages below confirms it.
    constexpr int kWierszy = 40, kLinii = 6;
    for (int i = 1; i <= kWierszy; ++i) {
        QStringList linie;
        for (int l = 1; l <= kLinii; ++l)
            linie << QString("Pozycja %1, linia %2").arg(i).arg(l);
        DodajNote(dm, f, k, d, i, 10000 * i, 0, linie.join("\r\n"));
    }
    Wydruki(dm, lista(f)).DrukujWydruk("R");
    const QString folder = srodowisko().folderWydrukow;
    KonwertujLibreOffice({folder + "/RejestrNot.rtf"}, "pdf", folder, katalog.path() + "/profil");
    const QStringList s = strony(folder + "/RejestrNot.pdf");
    ASSERT_GE(s.size(), 3);
    for (int i = 1; i <= kWierszy; ++i) {
        // Page numbers, counted from 1, on which the lines of this row were found. A row split
        // between pages 4 and 5 could give 4, 4, 4, 5, 5, 5: the size of 6 is right, but the first
        // page is counted only 3 times, and the test fails.
        QList<int> stronyWiersza;
        for (int l = 1; l <= kLinii; ++l) {
            // The comma after the row number matters: "Pozycja 1," does not match inside "Pozycja
            // 11,".
            const QString linia = QString("Pozycja %1, linia %2").arg(i).arg(l);
            for (int n = 0; n < s.size(); ++n)
                if (s[n].contains(linia))
                    stronyWiersza << n + 1;
        }
        ASSERT_EQ(stronyWiersza.size(), kLinii) << "pozycja " << i;
        EXPECT_EQ(stronyWiersza.count(stronyWiersza.first()), kLinii)
            << "pozycja " << i << " na stronach " << stronyWiersza.first() << ".." << stronyWiersza.last();
    }
}
