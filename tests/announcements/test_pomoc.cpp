/*
 * Runs the help links, the about model and the announcement model against two temporary folders
 * and checks what reaches the user. The fixture publishes the folders through UstawSrodowisko
 * before each test, so the code under test finds its files there. The shared ui object supplies
 * queued answers and records messages and opened documents. A test therefore queues its answers
 * first, calls the model, and then compares the records, clearing them when a second step needs a
 * clean start.
 */
#include "FalszywyUzytkownik.h"

#include "announcements/AdresyWWW.h"
#include "announcements/ModelKomunikatu.h"
#include "announcements/ModelOProgramie.h"
#include "announcements/PomocProgramu.h"
#include "app/Komunikaty.h"
#include "app/Srodowisko.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

class Pomoc : public ::testing::Test {
protected:
    // The temporary folders are fixture members, so they exist before this runs. The program
    // folder is given with a closing slash and the other two without one; the paths expected in
    // the tests rely on that difference.
    void SetUp() override
    {
        Srodowisko s;
        s.folderProgramu = program.path() + "/";
        s.folderRoboczy = roboczy.path();
        s.folderWydrukow = roboczy.path() + "/Wydruki";
        s.wersja = Wersja{2026, 1, 3, 7};
        UstawSrodowisko(s);
    }
    // Opening for writing alone truncates, so each call replaces the previous settings. The file
    // is flushed and closed when f leaves scope, which is before the caller reads any setting. A
    // failed ASSERT_TRUE returns from this helper only, and the calling test goes on.
    void ini(const QByteArray& tresc)
    {
        QFile f(roboczy.path() + "/Config.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    QTemporaryDir program;
    QTemporaryDir roboczy;
    FalszywyUzytkownik ui;
};

}  // namespace

TEST_F(Pomoc, CeleOdnosnikowPrzekazanePulpitowi)
{
    PomocProgramu::Podrecznik();
    PomocProgramu::StronaInternetowa();
    PomocProgramu::FolderWydrukow();
    PomocProgramu::StronaProgramu();
    PomocProgramu::Kontakt();
    // The whole list is compared, so the order of the calls counts as well as the targets.
    EXPECT_EQ(ui.otwarteDokumenty,
              QStringList({program.path() + "/podrecznik.pdf", "https://www.merivan.pl", roboczy.path() + "/Wydruki",
                           "https://www.merivan.pl/standard/shop/17---Kalvet.html",
                           "https://www.merivan.pl/kontakt.htm"}));
    EXPECT_TRUE(ui.komunikaty.isEmpty());

    // The desktop cannot open them: each says which one and why.
    ui.otwarcieUdane = false;
    PomocProgramu::Podrecznik();
    PomocProgramu::Kontakt();
    // The wording follows the kind of target: a path is called a file, a web address is called an
    // address. The reason given by the desktop follows after a line break.
    EXPECT_EQ(ui.teksty(), (QStringList{"Nie można otworzyć pliku " + program.path() + "/podrecznik.pdf\r\n" +
                                            ui.powodNiepowodzenia,
                                        "Nie można otworzyć adresu https://www.merivan.pl/kontakt.htm\r\n" +
                                            ui.powodNiepowodzenia}));
}

TEST_F(Pomoc, HostZUstawienWalidowany)
{
    struct Przypadek {
        QByteArray ini;
        QString host;
    };
    const Przypadek przypadki[] = {
        {"", "www.merivan.pl"},
        {"[Ustawienia]\nHostWWW=test.merivan.pl\n", "test.merivan.pl"},
        {"[ustawienia]\nhostwww= 127.0.0.1:8443 \n", "127.0.0.1:8443"},
        {"[Ustawienia]\nHostWWW=evil.example/../x\n", "www.merivan.pl"},
        {"[Ustawienia]\nHostWWW=user@evil.example\n", "www.merivan.pl"},
        {"[Ustawienia]\nHostWWW=https://evil.example\n", "www.merivan.pl"},
        {"[Ustawienia]\nHostWWW=a b\n", "www.merivan.pl"},
    };
    for (const auto& p : przypadki) {
        ini(p.ini);
        // The file changes on every pass, so HostWWW() has to follow the current contents and not
        // a value kept from an earlier call.
        EXPECT_EQ(HostWWW(), p.host) << p.ini.toStdString();
    }
    ini("[Ustawienia]\nHostWWW=test.merivan.pl\n");
    EXPECT_EQ(AdresWWW("/kontakt.htm"), "https://test.merivan.pl/kontakt.htm");
}

TEST_F(Pomoc, WersjaIPrzelacznikSerwisowy)
{
    ModelOProgramie m;
    // SetUp gave 2026, 1, 3, 7: month and revision are padded to two digits, giving 01 and 03, and
    // the last number appears in neither text.
    EXPECT_EQ(m.wersja(), "ver.2026.01 rev.03");
    m.PokazWersje();
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tekst, "Wersja: 2026.01.03");
    EXPECT_EQ(ui.komunikaty[0].tytul, " INFORMACJA");

    const QString serwis = program.path() + "/Serwis.txt";
    ui.komunikaty.clear();
    // With No as the answer the question is the only message, and the program folder stays empty.
    ui.odpowiedzi << kIdNie;
    m.WlaczTrybSerwisowy();
    EXPECT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].flagi, kFlagiPytanieNie);
    EXPECT_EQ(QDir(program.path()).entryList(QDir::Files), QStringList());

    ui.komunikaty.clear();
    // Each run uses two answers, one for the question and one for the information after it, so two
    // runs need four.
    ui.odpowiedzi << kIdTak << kIdOk << kIdTak << kIdOk;
    m.WlaczTrybSerwisowy();
    m.WlaczTrybSerwisowy();
    EXPECT_EQ(ui.teksty(),
              QStringList({"Czy właczyć tryb serwisowy ? (uwaga - tylko po konsultacji z serwisem firmy MERIVAN)",
                           "Włączono tryb serwisowy. Aby go WYŁĄCZYĆ proszę usunąć plik SERWIS.TXT z katalogu programu",
                           "Czy właczyć tryb serwisowy ? (uwaga - tylko po konsultacji z serwisem firmy MERIVAN)",
                           "Włączono tryb serwisowy. Aby go WYŁĄCZYĆ proszę usunąć plik SERWIS.TXT z katalogu programu"}));
    QFile f(serwis);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One line after two runs: switching on again does not append to the marker.
    EXPECT_EQ(f.readAll(), "Plik serwisowy\n");
    EXPECT_EQ(QDir(program.path()).entryList(QDir::Files), QStringList({"Serwis.txt"}));
}

TEST_F(Pomoc, NiezapisywalnyFolderProgramuBezPotwierdzenia)
{
    // The marker's name is taken by a folder: the file cannot be written.
    QDir().mkpath(program.path() + "/Serwis.txt");
    ui.odpowiedzi << kIdTak;
    Bezpiecznie([] { ModelOProgramie().WlaczTrybSerwisowy(); });
    ASSERT_EQ(ui.komunikaty.size(), 2);
    EXPECT_EQ(ui.komunikaty[1].flagi, kFlagiBlad);
    EXPECT_FALSE(ui.teksty().join('\n').contains("Włączono"));
}

TEST_F(Pomoc, KomunikatTytulLinkiIPrzeczytane)
{
    const QString plik = roboczy.path() + "/komunikat.txt";
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("*** Uwaga <b>nie pogrubiać</b>\nStrona: https://www.merivan.pl/kalvet, poczta mailto:biuro@merivan.pl\n"
            "Też www.merivan.pl. Nie: javascript:alert(1) ani file:///etc/passwd\n");
    // Closing flushes the text, so the model built next reads the whole file.
    f.close();
    ModelKomunikatu m(plik);
    EXPECT_EQ(m.tytul(), "Ważny komunikat dotyczący programu Kalvet   ****   Państwa zainstalowana wersja: ver.2026.01");
    const QString html = m.html();
    EXPECT_TRUE(html.contains("&lt;b&gt;nie pogrubiać&lt;/b&gt;")) << html.toStdString();
    EXPECT_TRUE(html.contains("<a href=\"https://www.merivan.pl/kalvet\">")) << html.toStdString();
    EXPECT_TRUE(html.contains("<a href=\"mailto:biuro@merivan.pl\">")) << html.toStdString();
    EXPECT_TRUE(html.contains("<a href=\"https://www.merivan.pl\">www.merivan.pl</a>.")) << html.toStdString();
    // Only the href is ruled out, because the same words may still stand in the page as plain
    // text.
    EXPECT_FALSE(html.contains("href=\"javascript")) << html.toStdString();
    EXPECT_FALSE(html.contains("href=\"file")) << html.toStdString();

    for (const char* u : {"https://www.merivan.pl/x", "http://merivan.pl", "mailto:biuro@merivan.pl"})
        m.KliknietoLink(QUrl(u));
    // Clicks are checked apart from the generated page. Besides the other schemes, the list holds
    // a path with no scheme and an https address with no host; none of them may reach the desktop.
    for (const char* u : {"file:///etc/passwd", "javascript:alert(1)", "ftp://merivan.pl/x", "/etc/passwd", "https://"})
        m.KliknietoLink(QUrl(u));
    EXPECT_EQ(ui.otwarteDokumenty,
              QStringList({"https://www.merivan.pl/x", "http://merivan.pl", "mailto:biuro@merivan.pl"}));

    // No keeps the announcement file for the next time, Yes deletes it.
    ui.odpowiedzi << kIdNie;
    m.Przeczytane();
    EXPECT_TRUE(QFile::exists(plik));
    ui.odpowiedzi << kIdTak;
    m.Przeczytane();
    EXPECT_FALSE(QFile::exists(plik));
}
