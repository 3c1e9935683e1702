#include "Czekaj.h"
#include "FalszywyUzytkownik.h"

#include "app/OtwarciePulpitu.h"
#include "app/ProgramPulpitu.h"
#include "app/QtUzytkownik.h"
#include "app/Srodowisko.h"
#include "app/UruchomienieDruku.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>

namespace {

// Fake desktop helpers (xdg-open, xdg-email) in a folder put first on
// PATH: each writes its arguments, one a line, says something on stderr
// and ends with the code it is given.
class Pulpit : public ::testing::Test {
protected:
    void SetUp() override { sciezka_ = qgetenv("PATH"); }
    void TearDown() override { qputenv("PATH", sciezka_); }
    void pomocnik(const QString& nazwa, int kod)
    {
        const QString p = katalog.path() + "/" + nazwa;
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QString("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1/argumenty'\necho 'xdg: pierwsza' >&2\n"
                        "echo 'xdg: ostatnia linia' >&2\nexit %2\n")
                    .arg(katalog.path())
                    .arg(kod)
                    .toUtf8());
        f.close();
        ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("PATH", katalog.path().toUtf8() + ":/usr/bin:/bin");
    }
    QStringList argumenty()
    {
        QFile f(katalog.path() + "/argumenty");
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir katalog;
    QByteArray sciezka_;
};

}  // namespace

// The helper's exit code, known only when it ends, becomes the reason;
// success says nothing.
TEST_F(Pulpit, WynikProgramuPomocniczego)
{
    struct Przypadek {
        int kod;
        QString powod;  // empty: no failure
    };
    const QList<Przypadek> przypadki{
        {0, ""},
        {1, "Program pomocnik nie przyjął polecenia.\r\nxdg: ostatnia linia"},
        {2, "Plik nie istnieje albo nie można go odczytać.\r\nxdg: ostatnia linia"},
        {3, "Brak obsługi.\r\nxdg: ostatnia linia"},
        {4, "Program, któremu pulpit przekazał zadanie, zakończył się błędem.\r\nxdg: ostatnia linia"},
        {9, "Program pomocnik zakończył się kodem 9.\r\nxdg: ostatnia linia"},
    };
    for (const Przypadek& p : przypadki) {
        pomocnik("pomocnik", p.kod);
        QStringList powody;
        ASSERT_TRUE(ProgramPulpitu::uruchom(katalog.path() + "/pomocnik", {"a b", "-c"}, "Brak obsługi.",
                                            [&](const QString& t) { powody << t; }));
        ASSERT_TRUE(czekaj([&] { return argumenty() == QStringList{"a b", "-c"}; }));
        czekaj([&] { return !powody.isEmpty(); }, p.powod.isEmpty() ? 500 : 5000);
        EXPECT_EQ(powody, p.powod.isEmpty() ? QStringList{} : QStringList{p.powod}) << p.kod;
        QFile::remove(katalog.path() + "/argumenty");
    }
    QString powod;
    EXPECT_FALSE(ProgramPulpitu::uruchom(katalog.path() + "/nie_ma", {}, "x", [&](const QString& t) { powod = t; }));
    EXPECT_TRUE(powod.startsWith("Nie można uruchomić programu nie_ma: ")) << powod.toStdString();
}

// Files and folders go to xdg-open by their absolute path, addresses only
// as http, https or mailto; what cannot be opened is said with its reason.
TEST_F(Pulpit, OtwarcieDokumentuIAdresu)
{
    QtUzytkownik ui;
    pomocnik("xdg-open", 3);
    const QString plik = katalog.path() + "/-nota.pdf";
    QFile(plik).open(QIODevice::WriteOnly);
    QStringList powody;
    const auto zapisz = [&](const QString& t) { powody << t; };
    ASSERT_TRUE(ui.OtworzDokument(plik, zapisz));
    ASSERT_TRUE(czekaj([&] { return !powody.isEmpty(); }));
    EXPECT_EQ(argumenty(), QStringList{plik});
    EXPECT_EQ(powody, QStringList{"Na tym komputerze nie ma programu, który otwiera ten rodzaj pliku lub adresu.\r\n"
                                  "xdg: ostatnia linia"});

    powody.clear();
    EXPECT_FALSE(ui.OtworzDokument(katalog.path() + "/nie_ma.pdf", zapisz));
    EXPECT_FALSE(ui.OtworzDokument("ftp://example.com/x", zapisz));
    EXPECT_FALSE(ui.OtworzDokument("-x", zapisz));
    EXPECT_EQ(powody, (QStringList{"Taki plik lub folder nie istnieje.",
                                   "Program otwiera tylko adresy http, https i mailto.",
                                   "Program otwiera tylko adresy http, https i mailto."}));

    powody.clear();
    QFile::remove(katalog.path() + "/argumenty");
    pomocnik("xdg-open", 0);
    ASSERT_TRUE(ui.OtworzDokument("https://example.com/a%20b?x=1", zapisz));
    ASSERT_TRUE(czekaj([&] { return !argumenty().isEmpty(); }));
    EXPECT_EQ(argumenty(), QStringList{"https://example.com/a%20b?x=1"});
    QCoreApplication::processEvents();
    EXPECT_TRUE(powody.isEmpty());
}

// The mail program gets the subject and the attachment; without
// xdg-email, or with no mail program behind it, the reason is said.
TEST_F(Pulpit, WiadomoscZZalacznikiem)
{
    QtUzytkownik ui;
    QStringList powody;
    const auto zapisz = [&](const QString& t) { powody << t; };
    qputenv("PATH", katalog.path().toUtf8());
    EXPECT_FALSE(ui.WyslijEmail("/tmp/nota.pdf", "Nota księgowa nr 1/12/2026", zapisz));
    EXPECT_EQ(powody, QStringList{"Brak programu xdg-email (pakiet xdg-utils), który przekazuje wiadomość do "
                                  "programu pocztowego."});

    powody.clear();
    pomocnik("xdg-email", 3);
    ASSERT_TRUE(ui.WyslijEmail(katalog.path() + "/Nota_1.pdf", "Nota księgowa nr 1/12/2026", zapisz));
    ASSERT_TRUE(czekaj([&] { return !powody.isEmpty(); }));
    EXPECT_EQ(argumenty(), (QStringList{"--utf8", "--subject", "Nota księgowa nr 1/12/2026", "--attach",
                                        katalog.path() + "/Nota_1.pdf"}));
    EXPECT_EQ(powody, QStringList{"Na tym komputerze nie ma ustawionego programu pocztowego.\r\nxdg: ostatnia linia"});
}

// Direct print: the command of the settings gets the document and, when it
// fails, its exit code and its words on stderr are the reason. The default
// command, LibreOffice, ends as if it had printed when there is no printer:
// then it is not run, and that is said.
TEST_F(Pulpit, WydrukPoleceniemMowiDlaczegoSieNieUdal)
{
    const Srodowisko stare = srodowisko();
    Srodowisko s = stare;
    s.folderRoboczy = katalog.path();
    UstawSrodowisko(s);
    const auto ustawPolecenie = [&](const QString& polecenie) {
        QFile f(katalog.path() + "/Config.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("[Drukowanie]\r\nPolecenieDruku=" + polecenie + "\r\n").toUtf8());
    };
    const QString plik = katalog.path() + "/nota.rtf";
    int zapytania = 0;
    const auto bezDrukarek = [&] {
        ++zapytania;
        return QStringList{};
    };
    QStringList powody;
    const auto zapisz = [&](const QString& t) { powody << t; };

    pomocnik("drukuj", 1);
    ustawPolecenie(katalog.path() + "/drukuj -d \"Drukarka biurowa\" %1");
    ASSERT_TRUE(UruchomDruk(plik, bezDrukarek, zapisz));
    ASSERT_TRUE(czekaj([&] { return !powody.isEmpty(); }));
    EXPECT_EQ(argumenty(), (QStringList{"-d", "Drukarka biurowa", plik}));
    EXPECT_EQ(powody, QStringList{"Polecenie druku (program drukuj) zakończyło się błędem, kod 1.\r\n"
                                  "xdg: pierwsza\r\nxdg: ostatnia linia"});
    EXPECT_EQ(zapytania, 0);

    powody.clear();
    ustawPolecenie(katalog.path() + "/nie_ma %1");
    EXPECT_FALSE(UruchomDruk(plik, bezDrukarek, zapisz));
    ASSERT_EQ(powody.size(), 1);
    EXPECT_TRUE(powody[0].startsWith("Nie można uruchomić programu nie_ma: ")) << powody[0].toStdString();

    powody.clear();
    QFile::remove(katalog.path() + "/Config.ini");
    QFile::remove(katalog.path() + "/argumenty");
    pomocnik("soffice", 0);
    EXPECT_FALSE(UruchomDruk(plik, bezDrukarek, zapisz));
    EXPECT_EQ(powody, QStringList{"Na tym komputerze nie ma żadnej drukarki. Proszę dodać drukarkę w ustawieniach "
                                  "systemu albo wybrać \"Wydruk z podglądu\"."});
    EXPECT_EQ(zapytania, 1);
    EXPECT_TRUE(argumenty().isEmpty());

    // With a printer LibreOffice prints, and a print that went well says
    // nothing.
    powody.clear();
    ASSERT_TRUE(UruchomDruk(plik, [] { return QStringList{"Biurowa"}; }, zapisz));
    ASSERT_TRUE(czekaj([&] { return !argumenty().isEmpty(); }));
    EXPECT_EQ(argumenty(), (QStringList{"--headless", "-p", plik}));
    czekaj([&] { return !powody.isEmpty(); }, 500);
    EXPECT_TRUE(powody.isEmpty());

    // The program's binding asks the system for its printers.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        QFile::remove(katalog.path() + "/argumenty");
        EXPECT_FALSE(QtUzytkownik().DrukujDokument(plik, zapisz));
        EXPECT_EQ(powody.size(), 1);
        EXPECT_TRUE(argumenty().isEmpty());
    }
    UstawSrodowisko(stare);
}

// The message names what could not be opened, then why.
TEST_F(Pulpit, KomunikatNieotwarcia)
{
    FalszywyUzytkownik ui;
    ui.otwarcieUdane = false;
    EXPECT_FALSE(OtworzNaPulpicie(katalog.path()));
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tekst, "Nie można otworzyć folderu " + katalog.path() + "\r\n" + ui.powodNiepowodzenia);
    EXPECT_EQ(TekstNieotwarcia("/x/podrecznik.pdf", "powód"), "Nie można otworzyć pliku /x/podrecznik.pdf\r\npowód");
    EXPECT_EQ(TekstNieotwarcia("https://example.com", ""), "Nie można otworzyć adresu https://example.com");
}
