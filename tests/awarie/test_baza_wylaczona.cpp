#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "app/Komunikaty.h"
#include "app/OpisBleduBazy.h"
#include "app/OtwarcieBazy.h"
#include "data/DM.h"
#include "data/FbBlad.h"
#include "data/FbSerwis.h"
#include "data/RodzajBleduBazy.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Miejsce {
    const char* nazwa;
    bool przezSerwer;
};

class BazaWylaczona : public ::testing::TestWithParam<Miejsce> {
protected:
    void SetUp() override
    {
        if (GetParam().przezSerwer && !BazaTestowa::jestSerwer())
            GTEST_SKIP() << "no Firebird server on 127.0.0.1 in this run";
        nazwa = GetParam().przezSerwer ? baza.przezSerwer() : baza.plik();
        {
            TDataModule1 dm(nazwa, BazaTestowa::uzytkownik(), BazaTestowa::haslo());
            DodajFirme(dm, "Firma sprzed odtwarzania");
        }
        // The restore's first step, and then nothing: the process that
        // made it was killed before the rename and the way back online.
        FbSerwis serwis;
        serwis.polacz(GetParam().przezSerwer ? QStringLiteral("127.0.0.1:service_mgr") : QStringLiteral("service_mgr"),
                      BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        serwis.wylaczBaze(baza.plik());
        serwis.rozlacz();
    }

    BazaTestowa baza;
    QString nazwa;
    FalszywyUzytkownik ui;
};

}  // namespace

// The next start finds the database shut down: it says why and, agreed,
// brings it online and opens it with the data as they were.
TEST_P(BazaWylaczona, StartWlaczaJaPonownie)
{
    ui.odpowiedzi << kIdTak;
    std::unique_ptr<TDataModule1> dm;
    Bezpiecznie([&] { dm = OtworzBazeProgramu(nazwa, BazaTestowa::uzytkownik(), BazaTestowa::haslo()); });
    ASSERT_EQ(ui.komunikaty.size(), 1) << ui.teksty().join(" | ").toStdString();
    EXPECT_TRUE(ui.komunikaty[0].tekst.startsWith("Baza danych jest wyłączona.")) << ui.teksty()[0].toStdString();
    ASSERT_TRUE(dm);
    FbZapytanie q(dm->IBTransaction1, "select trim(NAZWA1) from FIRMA");
    q.otworz();
    ASSERT_TRUE(q.nastepny());
    EXPECT_EQ(q.tekstPrzyciety(0), "Firma sprzed odtwarzania");
}

// Refused: the start's error tells plainly the database is shut down.
TEST_P(BazaWylaczona, BezZgodyBladMowiZeBazaJestWylaczona)
{
    ui.odpowiedzi << kIdNie;
    try {
        OtworzBazeProgramu(nazwa, BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        FAIL() << "opened a database that is shut down";
    } catch (const BladBazy& e) {
        EXPECT_EQ(RodzajBledu(e), RodzajBleduBazy::BazaNiedostepna);
        EXPECT_TRUE(OpisBleduBazy(e).contains("baza jest wyłączona")) << OpisBleduBazy(e).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Bazy, BazaWylaczona,
                         ::testing::Values(Miejsce{"Serwer", true}, Miejsce{"Wbudowany", false}),
                         [](const auto& info) { return std::string(info.param.nazwa); });
