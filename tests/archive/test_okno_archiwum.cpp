#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "data/FbZdarzenia.h"
#include "program/Main.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/SqlListyNot.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

TEST(OknoArchiwum, DziennikWidocznyWTrakcieIZdarzeniaOdnowione)
{
    QTemporaryDir roboczy;
    BazaTestowa baza;
    Srodowisko s;
    s.folderRoboczy = roboczy.path();
    s.folderDanych = baza.folder();
    s.lokalizacjaBazy = baza.folder();
    UstawSrodowisko(s);
    UstawUstawienia(Ustawienia{});
    SqlListyNot() = BazowySqlListyNot();
    FalszywyUzytkownik ui;
    TDataModule1 dm(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    const int f = DodajFirme(dm, "Firma archiwalna");
    DodajNote(dm, f, DodajOdbiorce(dm, f, "Odbiorca"), 45356, 1, 10000, 0, "Pozycja do archiwum");
    ustawienia().IDFirma = f;

    TfrmMain okno(dm);
    okno.resize(1000, 640);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    auto* panel = okno.findChild<QLabel*>("panelArchiwum");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->text(), "Ostatnie archiwum: brak");
    for (QAction* a : {okno.Archiwizacja1, okno.Dearchiwizacja1, okno.mnuPodrecznik, okno.mnuStronaInternetowa,
                       okno.mnuFolderWydrukow})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();

    auto* memo = okno.findChild<QPlainTextEdit*>("Memo1");
    ASSERT_TRUE(memo);
    bool widocznyWTrakcie = false;
    int linie = 0;
    QObject::connect(memo, &QPlainTextEdit::textChanged, [&] {
        widocznyWTrakcie = widocznyWTrakcie || memo->isVisible();
        if (++linie == 12 && !qEnvironmentVariable("KALVET_ZRZUTY").isEmpty())
            okno.grab().save(qEnvironmentVariable("KALVET_ZRZUTY") + "/dziennik.png");
    });
    ui.plikiDialogow << baza.folder() + "/ArchiwumKalvet.gbk_kv";
    okno.Archiwizacja1->trigger();
    EXPECT_TRUE(widocznyWTrakcie);
    EXPECT_GT(linie, 5);
    EXPECT_FALSE(memo->isVisible());
    EXPECT_EQ(ui.teksty(), QStringList({"Archiwizacja zakończona !"}));
    ASSERT_TRUE(okno.zdarzenia());
    EXPECT_TRUE(okno.zdarzenia()->zarejestrowane()) << "the event registration came back with the connection";
    EXPECT_EQ(okno.model().lista().liczba(), 1);
    EXPECT_FALSE(panel->isVisible()) << "the warning goes with the archive";

    // The network workstation hides both items.
    Srodowisko siec = s;
    siec.liniaSieciowa = "serwer:/srv/dane";
    UstawSrodowisko(siec);
    TfrmMain sieciowe(dm);
    sieciowe.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sieciowe));
    EXPECT_FALSE(sieciowe.Archiwizacja1->isVisible());
    EXPECT_FALSE(sieciowe.Dearchiwizacja1->isVisible());
    EXPECT_TRUE(sieciowe.mnuPodrecznik->isVisible());
    sieciowe.mnuPodrecznik->trigger();
    EXPECT_EQ(ui.otwarteDokumenty.size(), 1);
}
