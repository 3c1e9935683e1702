#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "app/Srodowisko.h"
#include "archive/OstatnieArchiwum.h"
#include "data/DM.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

TEST(OstatnieArchiwum, PanelOstrzegaTylkoGdyTrzeba)
{
    BazaTestowa baza;
    TDataModule1 dm(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    const QDate dzis(2026, 3, 31);
    struct Przypadek {
        const char* nazwa;
        bool siec;
        bool noty;
        QByteArray ini;
        QString panel;
    };
    const Przypadek przypadki[] = {
        {"no notes yet", false, false, "", ""},
        {"notes, never archived", false, true, "", "Ostatnie archiwum: brak"},
        {"archived 31 days ago", false, true, "[Ustawienia]\nOstatnieArchiwum=2026-02-28\n",
         "Ostatnie archiwum: 28.02.2026"},
        {"archived 29 days ago", false, true, "[ustawienia]\nostatniearchiwum=2026-03-02\n", ""},
        {"a value that is no date", false, true, "[Ustawienia]\nOstatnieArchiwum=wczoraj\n",
         "Ostatnie archiwum: brak"},
        {"network workstation", true, true, "", ""},
    };
    bool saNoty = false;
    for (const auto& p : przypadki) {
        QTemporaryDir roboczy;
        Srodowisko s;
        s.folderRoboczy = roboczy.path();
        s.liniaSieciowa = p.siec ? "serwer:/srv/dane" : "";
        UstawSrodowisko(s);
        if (!p.ini.isEmpty()) {
            QFile f(roboczy.path() + "/Config.ini");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(p.ini);
        }
        if (p.noty && !saNoty) {
            const int f = DodajFirme(dm, "F");
            DodajNote(dm, f, DodajOdbiorce(dm, f, "O"), 45356, 1, 10000, 0);
            saNoty = true;
        }
        EXPECT_EQ(PanelOstatniegoArchiwum(dm, dzis), p.panel) << p.nazwa;
    }
}

TEST(OstatnieArchiwum, ZapisZachowujeResztePliku)
{
    QTemporaryDir roboczy;
    Srodowisko s;
    s.folderRoboczy = roboczy.path();
    UstawSrodowisko(s);
    const QByteArray przed = "[SiatkaNot]\nstan=1,2,3\n[Ustawienia]\nIDFirma=3\n";
    QFile f(roboczy.path() + "/Config.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(przed);
    f.close();
    ASSERT_TRUE(ZapiszOstatnieArchiwum(QDate(2026, 3, 5)));
    EXPECT_EQ(OstatnieArchiwum(), QDate(2026, 3, 5));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray po = f.readAll().replace("\r\n", "\n");
    EXPECT_TRUE(po.contains("[SiatkaNot]\nstan=1,2,3\n")) << po.toStdString();
    EXPECT_TRUE(po.contains("IDFirma=3")) << po.toStdString();
    EXPECT_TRUE(po.contains("OstatnieArchiwum=2026-03-05")) << po.toStdString();
}
