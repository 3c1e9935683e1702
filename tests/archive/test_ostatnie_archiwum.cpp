/*
 * Checks when the panel warns about an old or missing archive, and that saving the date keeps the
 * rest of Config.ini. The panel cases share one database that only gains data, first notes and
 * then the server's backup record, so their order matters. Each case has its own working folder,
 * so no Config.ini passes from one to the next.
 */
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
    // A fixed day keeps the cases independent of the clock: 28 February is 31 days before it and
    // warns, 2 March is 29 days before it and does not.
    const QDate dzis(2026, 3, 31);
    struct Przypadek {
        const char* nazwa;
        bool siec;
        bool noty;
        QByteArray ini;
        QString panel;
        const char* kopiaSerwera = nullptr;  // the date the server's backup job recorded
    };
    // The case without notes must stay first and the one without server backups must precede those
    // with a date, as nothing is deleted in between. In the last two the local date is one day
    // old, so the final warning shows that the server's date decides. Section and key are also
    // tried in lower case.
    const Przypadek przypadki[] = {
        {"no notes yet", false, false, "", ""},
        {"notes, never archived", false, true, "", "Ostatnie archiwum: brak"},
        {"archived 31 days ago", false, true, "[Ustawienia]\nOstatnieArchiwum=2026-02-28\n",
         "Ostatnie archiwum: 28.02.2026"},
        {"archived 29 days ago", false, true, "[ustawienia]\nostatniearchiwum=2026-03-02\n", ""},
        {"a value that is no date", false, true, "[Ustawienia]\nOstatnieArchiwum=wczoraj\n",
         "Ostatnie archiwum: brak"},
        {"network workstation, a server that keeps no backups", true, true, "", "Ostatnie archiwum: brak"},
        {"network workstation, the server's backup 29 days old", true, true,
         "[Ustawienia]\nOstatnieArchiwum=2026-03-30\n", "", "2026-03-02 02:30:00"},
        {"network workstation, the server's backup 31 days old", true, true,
         "[Ustawienia]\nOstatnieArchiwum=2026-03-30\n", "Ostatnie archiwum: 28.02.2026", "2026-02-28 23:59:00"},
    };
    bool saNoty = false;
    for (const auto& p : przypadki) {
        QTemporaryDir roboczy;
        Srodowisko s;
        s.folderRoboczy = roboczy.path();
        s.liniaSieciowa = p.siec ? "serwer:/srv/dane" : "";
        UstawSrodowisko(s);
        if (!p.ini.isEmpty()) {
            // The file closes at the end of this block, so its content is written out before the
            // panel reads it.
            QFile f(roboczy.path() + "/Config.ini");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(p.ini);
        }
        if (p.noty && !saNoty) {
            const int f = DodajFirme(dm, "F");
            DodajNote(dm, f, DodajOdbiorce(dm, f, "O"), 45356, 1, 10000, 0);
            saNoty = true;
        }
        if (p.kopiaSerwera) {
            // As the server's backup job records it.
            WykonajWJednejTransakcji(dm.IBDatabase1,
                {"execute block as begin if (not exists(select 1 from RDB$RELATIONS where "
                 "RDB$RELATION_NAME='KOPIASERWERA')) then execute statement 'create table KOPIASERWERA "
                 "(ID smallint default 1 not null primary key check (ID = 1), DATA timestamp not null, "
                 "PLIK varchar(255) not null)'; end"});
            // A separate transaction, because the table must be committed before a statement can
            // name it. Matching on ID keeps a single row, so the second date replaces the first.
            WykonajWJednejTransakcji(dm.IBDatabase1,
                {QString("update or insert into KOPIASERWERA (ID, DATA, PLIK) values (1, '%1', "
                         "'kv-kopia.fbk') matching (ID)")
                     .arg(p.kopiaSerwera)});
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
    // The value with commas must come back unchanged, neither quoted nor split into a list.
    const QByteArray przed = "[SiatkaNot]\nstan=1,2,3\n[Ustawienia]\nIDFirma=3\n";
    QFile f(roboczy.path() + "/Config.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(przed);
    f.close();
    ASSERT_TRUE(ZapiszOstatnieArchiwum(QDate(2026, 3, 5)));
    EXPECT_EQ(OstatnieArchiwum(), QDate(2026, 3, 5));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Either line ending is accepted, and the keys are looked for one by one, so their order
    // within the section is left open.
    const QByteArray po = f.readAll().replace("\r\n", "\n");
    EXPECT_TRUE(po.contains("[SiatkaNot]\nstan=1,2,3\n")) << po.toStdString();
    EXPECT_TRUE(po.contains("IDFirma=3")) << po.toStdString();
    EXPECT_TRUE(po.contains("OstatnieArchiwum=2026-03-05")) << po.toStdString();
}
