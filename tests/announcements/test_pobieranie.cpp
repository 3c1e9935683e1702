/*
 * Runs the whole download of announcements against a local HTTPS server and a temporary working
 * folder. Uruchom fetches the list, keeps it as NrKomunikatu.txt, fetches the announcement in
 * force under its number, and makes it pending as komunikat.txt when its text begins with three
 * asterisks; a pending one is then shown. The tests check the files, the server's request counts
 * and what FalszywyUzytkownik recorded. Repeated starts share the folder and not the downloading
 * object, so the files carry the state between them.
 */
#include "FalszywyUzytkownik.h"
#include "SerwerHttps.h"

#include "announcements/ModelKomunikatu.h"
#include "announcements/PobieranieKomunikatow.h"
#include "app/Komunikaty.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

QByteArray lista(const QString& numer)
{
    return "# komunikaty\r\nNumerKomunikatu=" + numer.toUtf8() + "\r\n";
}

// A number in force today.
QString numerNaDzis(const QString& koncowka)
{
    const QDate d = QDate::currentDate();
    // The last day goes first, then the first day: on 15 March 2026 with "a" this gives
    // 2026031620260314a. A day's margin on both sides keeps the number in force when midnight
    // passes during a test.
    return d.addDays(1).toString("yyyyMMdd") + d.addDays(-1).toString("yyyyMMdd") + koncowka;
}

// A missing file reads as empty, so comparing with non-empty expected bytes also proves that the
// file exists.
QByteArray czytaj(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Komunikaty : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(serwer.gotowy()) << "the test server did not start"; }
    // A new object for each call stands for a new start of the program; what was fetched or read
    // before is known just from the folder.
    PobieranieKomunikatow pobieranie() { return PobieranieKomunikatow(roboczy.path(), serwer.host()); }
    QString plik(const QString& nazwa) const { return roboczy.path() + "/" + nazwa; }

    SerwerHttps serwer;
    QTemporaryDir roboczy;
    FalszywyUzytkownik ui;
};

}  // namespace

TEST_F(Komunikaty, OznaczonyKomunikatPobieranyRazIPokazywanyAzDoPrzeczytania)
{
    const QString nr = numerNaDzis("a");
    serwer.pliki["/kalvetmsg/nrkomunikatu.txt"] = lista(nr);
    const QByteArray tresc = "*** Ważna informacja\r\nNowa wersja: https://www.merivan.pl/kalvet\r\n";
    serwer.pliki["/kalvetmsg/" + nr + ".txt"] = tresc;

    // First start: fetched, pending, shown; "Zamknij to okno" keeps it.
    pobieranie().Uruchom();
    EXPECT_EQ(czytaj(plik("komunikaty/" + nr + ".txt")), tresc);
    EXPECT_EQ(czytaj(plik("komunikaty/komunikat.txt")), tresc);
    EXPECT_EQ(czytaj(plik("NrKomunikatu.txt")), lista(nr));
    EXPECT_EQ(ui.pokazaneKomunikaty, QStringList({plik("komunikaty/komunikat.txt")}));

    // Second start: the list again, the announcement not again; "Przeczytane" with No keeps it.
    ui.przyPokazaniuKomunikatu = [](const QString& p) { ModelKomunikatu(p).Przeczytane(); };
    // The model asks before deleting, and No must leave komunikat.txt in place for the next start.
    ui.odpowiedzi << kIdNie;
    pobieranie().Uruchom();
    EXPECT_EQ(serwer.zadania.value("/kalvetmsg/nrkomunikatu.txt"), 2);
    EXPECT_EQ(serwer.zadania.value("/kalvetmsg/" + nr + ".txt"), 1);
    EXPECT_EQ(ui.pokazaneKomunikaty.size(), 2);
    EXPECT_TRUE(QFileInfo::exists(plik("komunikaty/komunikat.txt")));

    // Third start: "Przeczytane" with Yes: read.
    ui.odpowiedzi << kIdTak;
    pobieranie().Uruchom();
    ASSERT_EQ(ui.pokazaneKomunikaty.size(), 3);
    // One question from the second start and one from the third; the first start had no callback
    // set and asked nothing.
    EXPECT_EQ(ui.teksty(), QStringList({"Czy na pewno trwale usunąć ten komunikat ?",
                                        "Czy na pewno trwale usunąć ten komunikat ?"}));
    EXPECT_FALSE(QFileInfo::exists(plik("komunikaty/komunikat.txt")));
    // Reading deletes the pending copy alone. The numbered file stays as the mark that this
    // announcement was already fetched; without it the fourth start would fetch it and show it
    // again.
    EXPECT_TRUE(QFileInfo::exists(plik("komunikaty/" + nr + ".txt")));

    // Fourth start: nothing shown any more, nothing fetched again.
    pobieranie().Uruchom();
    EXPECT_EQ(ui.pokazaneKomunikaty.size(), 3);
    EXPECT_EQ(serwer.zadania.value("/kalvetmsg/" + nr + ".txt"), 1);
}

TEST_F(Komunikaty, BezZnakuGwiazdekTylkoZapisany)
{
    const QString nr = numerNaDzis("zwykly");
    serwer.pliki["/kalvetmsg/nrkomunikatu.txt"] = lista(nr);
    serwer.pliki["/kalvetmsg/" + nr + ".txt"] = "Zwykła linia tekstu\r\n*** dopiero w drugiej\r\n";
    pobieranie().Uruchom();
    // The second start must find the numbered file and not ask the server again, though nothing
    // was ever pending.
    pobieranie().Uruchom();
    EXPECT_TRUE(QFileInfo::exists(plik("komunikaty/" + nr + ".txt")));
    EXPECT_FALSE(QFileInfo::exists(plik("komunikaty/komunikat.txt")));
    EXPECT_TRUE(ui.pokazaneKomunikaty.isEmpty());
    EXPECT_TRUE(ui.komunikaty.isEmpty());
    EXPECT_EQ(serwer.zadania.value("/kalvetmsg/" + nr + ".txt"), 1);
}

TEST_F(Komunikaty, KodowanieZWindowsIUtf16)
{
    // Written on a Polish Windows system: Windows-1250 without a mark, and
    // Notepad's "Unicode" (UTF-16 with its mark).
    struct Przypadek {
        const char* nazwa;
        QByteArray bajty;
    };
    const QString tekst = QStringLiteral("*** Ważna zmiana: łąka, Źródło\r\nwięcej: https://www.merivan.pl\r\n");
    QByteArray utf16("\xFF\xFE", 2);
    utf16.append(reinterpret_cast<const char*>(tekst.utf16()), tekst.size() * 2);
    // In the cp1250 row the literal is split after \xea and the d is written as \x64, because a
    // hex escape takes every hex digit that follows it: "\xeacej" would swallow the c and e.
    const Przypadek przypadki[] = {
        {"cp1250", "*** Wa\xbfna zmiana: \xb3\xb9ka, \x8f\x72\xf3\x64\xb3o\r\nwi\xea" "cej: https://www.merivan.pl\r\n"},
        {"utf16", utf16},
        {"utf8", "\xEF\xBB\xBF" + tekst.toUtf8()},
    };
    for (const auto& p : przypadki) {
        const QString nr = numerNaDzis(p.nazwa);
        serwer.pliki["/kalvetmsg/nrkomunikatu.txt"] = lista(nr);
        serwer.pliki["/kalvetmsg/" + nr + ".txt"] = p.bajty;
        // The previous case's pending file must go, or the check below could be comparing against
        // it. The case name in the number makes each case a new download.
        QFile::remove(plik("komunikaty/komunikat.txt"));
        pobieranie().Uruchom();
        // The bytes are kept as they came; decoding happens in ModelKomunikatu when the text is
        // read.
        ASSERT_EQ(czytaj(plik("komunikaty/komunikat.txt")), p.bajty) << p.nazwa << ": not made pending";
        const ModelKomunikatu m(plik("komunikaty/komunikat.txt"));
        EXPECT_EQ(m.tekst().toStdString(), tekst.toStdString()) << p.nazwa;
        EXPECT_TRUE(m.html().contains("<a href=\"https://www.merivan.pl\">")) << p.nazwa;
    }
}

TEST_F(Komunikaty, NowszyOczekujacyZastepujeStarszy)
{
    const QString stary = numerNaDzis("stary");
    const QString nowy = numerNaDzis("nowy");
    serwer.pliki["/kalvetmsg/nrkomunikatu.txt"] = lista(stary);
    serwer.pliki["/kalvetmsg/" + stary + ".txt"] = "*** stary\n";
    serwer.pliki["/kalvetmsg/" + nowy + ".txt"] = "*** nowy\n";
    pobieranie().Uruchom();
    serwer.pliki["/kalvetmsg/nrkomunikatu.txt"] = lista(nowy);
    pobieranie().Uruchom();
    EXPECT_EQ(czytaj(plik("komunikaty/komunikat.txt")), "*** nowy\n");
}

TEST_F(Komunikaty, BrakPlikuNaSerwerzeNieZostawiaStronyBledu)
{
    const QString nr = numerNaDzis("brak");
    serwer.pliki["/kalvetmsg/nrkomunikatu.txt"] = lista(nr);
    pobieranie().Uruchom();
    // The 404 answer must leave no numbered file, as its presence would stop the retry below.
    EXPECT_FALSE(QFileInfo::exists(plik("komunikaty/" + nr + ".txt"))) << "tried again at the next start";
    EXPECT_TRUE(QDir(plik("komunikaty")).exists());
    EXPECT_TRUE(ui.komunikaty.isEmpty());
    serwer.pliki["/kalvetmsg/" + nr + ".txt"] = "*** jest\n";
    pobieranie().Uruchom();
    EXPECT_EQ(ui.pokazaneKomunikaty.size(), 1);
}

TEST_F(Komunikaty, NumerSpozaDozwolonychZnakowNieDotykaPlikow)
{
    // Straight to PobierzKomunikat: the list's rules never let it through.
    pobieranie().PobierzKomunikat("../poza");
    pobieranie().PobierzKomunikat("a/b");
    EXPECT_TRUE(serwer.zadania.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(plik("poza.txt")));
}

TEST_F(Komunikaty, BezSieciNicSieNiePokazujeAOczekujacyZostaje)
{
    QDir().mkpath(plik("komunikaty"));
    QFile f(plik("komunikaty/komunikat.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("*** wcześniej pobrany\n");
    f.close();
    QFile lista0(plik("NrKomunikatu.txt"));
    ASSERT_TRUE(lista0.open(QIODevice::WriteOnly));
    lista0.write("z poprzedniego razu\n");
    lista0.close();

    // A port where nothing listens.
    QTcpServer zajety;
    ASSERT_TRUE(zajety.listen(QHostAddress::LocalHost, 0));
    const quint16 port = zajety.serverPort();
    // Listening on port 0 lets the system choose a free port; closing it again leaves a number
    // where a connection is refused.
    zajety.close();
    PobieranieKomunikatow p(roboczy.path(), "127.0.0.1:" + QString::number(port));
    p.Uruchom();
    EXPECT_TRUE(ui.komunikaty.isEmpty());
    EXPECT_EQ(ui.pokazaneKomunikaty.size(), 1) << "a pending announcement is still shown";
    EXPECT_EQ(czytaj(plik("NrKomunikatu.txt")), "z poprzedniego razu\n");
}

TEST_F(Komunikaty, SerwerKtoryNieOdpowiadaNieZatrzymujeStartu)
{
    QTcpServer milczacy;
    QList<QTcpSocket*> gniazda;
    // Accepts the connection and says nothing, so the TLS handshake never completes and the time
    // limit alone ends the download.
    QObject::connect(&milczacy, &QTcpServer::newConnection, [&] { gniazda << milczacy.nextPendingConnection(); });
    ASSERT_TRUE(milczacy.listen(QHostAddress::LocalHost, 0));
    PobieranieKomunikatow p(roboczy.path(), "127.0.0.1:" + QString::number(milczacy.serverPort()));
    p.limitMs = 1000;
    QElapsedTimer t;
    t.start();
    p.Uruchom();
    EXPECT_LT(t.elapsed(), 4000) << "the download is abandoned at its limit";
    EXPECT_FALSE(gniazda.isEmpty()) << "the connection was made and never answered";
    EXPECT_TRUE(ui.komunikaty.isEmpty());
    EXPECT_TRUE(ui.pokazaneKomunikaty.isEmpty());
}

TEST_F(Komunikaty, NiezapisywalnyPlikToBlad)
{
    // The list's file name is taken by a folder: the download cannot be kept.
    QDir().mkpath(plik("NrKomunikatu.txt"));
    serwer.pliki["/kalvetmsg/nrkomunikatu.txt"] = lista(numerNaDzis("x"));
    // The number is in force, yet an empty result comes back because the list could not be saved.
    EXPECT_EQ(pobieranie().PobierzNumerKomunikatu(), QString());
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tekst, "Błąd");
    EXPECT_EQ(ui.komunikaty[0].tytul, " BŁĄD !");
}

TEST_F(Komunikaty, CertyfikatSpozaZaufanychOdrzucony)
{
    // Without the test CA the same server is not trusted: nothing is kept.
    const QSslConfiguration zaufana = QSslConfiguration::defaultConfiguration();
    QSslConfiguration bez = zaufana;
    bez.setCaCertificates(QSslConfiguration::systemCaCertificates());
    QSslConfiguration::setDefaultConfiguration(bez);
    serwer.pliki["/kalvetmsg/nrkomunikatu.txt"] = lista(numerNaDzis("x"));
    EXPECT_EQ(pobieranie().PobierzNumerKomunikatu(), QString());
    // The default configuration is shared by the whole process, so it is put back for the tests
    // that follow. The check before it is an EXPECT, which does not leave the test early.
    QSslConfiguration::setDefaultConfiguration(zaufana);
    EXPECT_FALSE(QFileInfo::exists(plik("NrKomunikatu.txt")));
    EXPECT_TRUE(ui.komunikaty.isEmpty());
}
