#include "DrukowanieTestowe.h"

#include "program/Main.h"

#include <QAction>
#include <QTest>

namespace {

class OknoGlowneWydruki : public DrukowanieTestowe {
protected:
    void SetUp() override
    {
        DrukowanieTestowe::SetUp();
        for (const char* s : {"szablonnota.rtf", "szablonrejestr.rtf"})
            ASSERT_TRUE(QFile::copy(QString(KALVET_SZABLONY_WYDRUKOW) + "/" + s, katalog.path() + "/" + s));
    }
};

}  // namespace

TEST_F(OknoGlowneWydruki, DrukujIZestawienieZOkna)
{
    const int f = DodajFirme(dm, "Firma");
    const int k = DodajOdbiorce(dm, f, "Odbiorca");
    ustawienia().IDFirma = f;
    {
        // No rows: only the register can be asked for.
        TfrmMain okno(dm);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        EXPECT_FALSE(okno.actDrukuj->isEnabled());
        EXPECT_TRUE(okno.actRejestrNot->isEnabled());
        ui.odpowiedziDrukowania = {1};
        okno.actRejestrNot->trigger();
        EXPECT_EQ(ui.otwarteDokumenty, QStringList{wydruk("RejestrNot.rtf")});
        okno.hide();
    }
    DodajNote(dm, f, k, DzienBazy(QDate(2024, 3, 5)), 3, 10000, 0, "Pozycja");
    ui.otwarteDokumenty.clear();
    TfrmMain okno(dm);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_TRUE(okno.actDrukuj->isEnabled());
    ui.odpowiedziDrukowania = {0};
    okno.actDrukuj->trigger();
    EXPECT_EQ(ui.pytaniaDrukowania.last(), "Czy drukować notę księgową\r\nnr 3/03/2024 ?");
    EXPECT_EQ(ui.drukowaneDokumenty, QStringList{wydruk("nota.rtf")});
    EXPECT_TRUE(ui.komunikaty.isEmpty()) << ui.teksty().join("\n").toStdString();
    okno.hide();
}
