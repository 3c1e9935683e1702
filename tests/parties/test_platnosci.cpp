/*
 * Checks bank account numbers and a company's payment details at three levels. The free functions
 * and ModelPlatnosci run on plain values. The company list runs against a test database, with a
 * scripted callback in place of the edit dialog. The real dialog is driven by keys and clicks,
 * with no database. Payment details travel as an optional inside RekordFirmy: an empty optional
 * means the database offers none, while a default-built value means details that are there but not
 * filled in. The tests depend on that difference at each level.
 */
#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"
#include "UzytkownikSerwera.h"

#include "app/Komunikaty.h"
#include "app/Srodowisko.h"
#include "data/DM.h"
#include "data/FbBlad.h"
#include "data/Platnosci.h"
#include "parties/EditFirma_Vok.h"
#include "parties/GrupaPlatnosci.h"
#include "parties/ModelEdycjiFirmy.h"
#include "parties/ModelOknaFirm.h"
#include "parties/ModelPlatnosci.h"
#include "parties/PrzyciskDanychZNip.h"
#include "parties/RachunekBankowy.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

// Table test of SprawdzRachunek, followed by the texts and the grouping built on the same rules.
// Four outcomes are told apart: empty, correct, wrong check digits and wrong shape. Shape is
// decided before the sum, so a number of the wrong length is not reported as a checksum error.
TEST(RachunekBankowy, CyfryKontrolne)
{
    using S = StanRachunku;
    struct Przypadek {
        const char* numer;
        S stan;
    };
    // The wrong sums are one changed last digit (2874 to 2875), swapped check digits (61 to 16)
    // and two swapped digits inside the account (0135 to 0153). For foreign numbers the country's
    // own length is not looked at: the German one cut to 21 characters still counts as well shaped
    // and fails on its sum. Only general limits apply: 15 characters pass (NO93 8601 1117 947), 14
    // do not, and 37 are too many. The country code must be two letters, so D3 is refused, and Ó
    // does not count as a letter of the account.
    const Przypadek przypadki[] = {
        {"", S::Pusty},
        {"   ", S::Pusty},
        // Polish accounts, as an NRB and as an IBAN, spaces anywhere.
        {"61 1090 1014 0000 0712 1981 2874", S::Poprawny},
        {"61109010140000071219812874", S::Poprawny},
        {"PL61 1090 1014 0000 0712 1981 2874", S::Poprawny},
        {"pl61109010140000071219812874", S::Poprawny},
        {" 27 1140 2004 0000 3002 0135 5387 ", S::Poprawny},
        {"61 1090 1014 0000 0712 1981 2875", S::BlednaSuma},
        {"16 1090 1014 0000 0712 1981 2874", S::BlednaSuma},
        {"PL27 1140 2004 0000 3002 0153 5387", S::BlednaSuma},
        // Wrong lengths and letters where an NRB has digits.
        {"61 1090 1014 0000 0712 1981 287", S::BlednaPostac},
        {"61 1090 1014 0000 0712 1981 28745", S::BlednaPostac},
        {"PL61 1090 1014 0000 0712 1981 287", S::BlednaPostac},
        {"61 1090 1014 0000 0712 1981 28A4", S::BlednaPostac},
        {"PL61 1090 1014 0000 0712 1981 28A4", S::BlednaPostac},
        {"61-1090-1014-0000-0712-1981-2874", S::BlednaPostac},
        {"12345", S::BlednaPostac},
        // Foreign IBANs: letters in the account are theirs to have.
        {"DE89 3704 0044 0532 0130 00", S::Poprawny},
        {"DE89 3704 0044 0532 0130 01", S::BlednaSuma},
        {"DE89 3704 0044 0532 0130 0", S::BlednaSuma},
        {"GB29 NWBK 6016 1331 9268 19", S::Poprawny},
        {"gb29 nwbk 6016 1331 9268 19", S::Poprawny},
        {"GB29 NWBK 6016 1331 9268 18", S::BlednaSuma},
        {"GB92 NWBK 6016 1331 9268 19", S::BlednaSuma},
        {"FR14 2004 1010 0505 0001 3M02 606", S::Poprawny},
        {"NO93 8601 1117 947", S::Poprawny},
        {"NO93 8601 1117 94", S::BlednaPostac},
        {"DE89 3704 0044 0532 0130 0012 3456 7890 1234 5", S::BlednaPostac},
        {"D389 3704 0044 0532 0130 00", S::BlednaPostac},
        {"DE89 3704 0044 0532 0130 0Ó", S::BlednaPostac},
    };
    // The input is streamed into the failure message, because the loop reports the same source
    // line for whichever row fails.
    for (const auto& p : przypadki)
        EXPECT_EQ(SprawdzRachunek(QString::fromUtf8(p.numer)), p.stan) << p.numer;

    // An empty number gives no note, just like a correct one: the account is optional. The two
    // kinds of error have separate texts.
    EXPECT_EQ(UwagaRachunku(""), "");
    EXPECT_EQ(UwagaRachunku("61 1090 1014 0000 0712 1981 2874"), "");
    EXPECT_EQ(UwagaRachunku("61 1090 1014 0000 0712 1981 2875"), "Błędne cyfry kontrolne rachunku");
    EXPECT_EQ(UwagaRachunku("61 1090 1014"), "Nieprawidłowa długość lub znaki rachunku");

    // A Polish number without its country code is split as 2 digits and then fours; one with a
    // country code is split in fours from the start. The second case also shows that outer spaces
    // are dropped and letters raised to capitals.
    EXPECT_EQ(RachunekWGrupach("61109010140000071219812874"), "61 1090 1014 0000 0712 1981 2874");
    EXPECT_EQ(RachunekWGrupach(" gb29nwbk60161331926819"), "GB29 NWBK 6016 1331 9268 19");
}

TEST(Platnosci, RegulyGrupy)
{
    // The model works on the caller's optional and keeps no copy of its own, so what is set
    // through m is read back from dane below.
    std::optional<DanePlatnosci> dane = DanePlatnosci{};
    ModelPlatnosci m(dane);
    EXPECT_TRUE(m.dostepne());
    EXPECT_TRUE(m.opis().isEmpty());
    EXPECT_EQ(m.wartosci().TERMIN, 14);
    EXPECT_EQ(m.wartosci().SPOSOB, "przelew");
    EXPECT_EQ(ModelPlatnosci::SposobyZaplaty().value(0), "przelew");
    m.ustawRachunek("61 1090 1014 0000 0712 1981 2875");
    EXPECT_EQ(m.uwagaRachunku(), "Błędne cyfry kontrolne rachunku");
    // Fifty digits are more than the field takes; the text is cut to kRachunek characters and not
    // refused.
    m.ustawRachunek(QString(50, u'1'));
    EXPECT_EQ(dane->NRKONTA.size(), ModelPlatnosci::kRachunek);
    // Terms are pulled into the range 0 to 999: 5000 becomes 999 and -3 becomes 0. The tests that
    // need a term outside it must therefore write to the record directly.
    m.ustawTermin(5000);
    EXPECT_EQ(dane->TERMIN, 999);
    m.ustawTermin(-3);
    EXPECT_EQ(dane->TERMIN, 0);
    m.ustawSposob("gotówka");
    m.ustawBank("Bank Śląski");
    EXPECT_EQ(dane->SPOSOB, "gotówka");
    EXPECT_EQ(dane->BANK, "Bank Śląski");

    // A database without the table: the group only says why.
    std::optional<DanePlatnosci> brak;
    // Over an empty optional a setter must do nothing. If it created the details, a database
    // without the table would be handed data to store. The one-digit number gives no note either,
    // although by its length it would be malformed.
    ModelPlatnosci bez(brak);
    EXPECT_FALSE(bez.dostepne());
    EXPECT_FALSE(bez.opis().isEmpty());
    bez.ustawRachunek("1");
    EXPECT_FALSE(brak.has_value());
    EXPECT_TRUE(bez.uwagaRachunku().isEmpty());
}

namespace {

// A fresh test database with a data module on it, and the scripted user that answers for the
// dialogs. The order of the members matters: dm is built from the file of baza, so baza has to be
// declared, and thus constructed, first.
class FirmyZPlatnosciami : public ::testing::Test {
protected:
    BazaTestowa baza;
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    FalszywyUzytkownik ui;

    // The term 30 and the method kompensata differ from the defaults 14 and przelew, so details
    // lost on the way cannot pass for stored ones. The function is static so that the callbacks
    // can call it without capturing anything.
    static DanePlatnosci wypelnione()
    {
        DanePlatnosci d;
        d.NRKONTA = "61 1090 1014 0000 0712 1981 2874";
        d.BANK = "Santander Bank Polska";
        d.TERMIN = 30;
        d.SPOSOB = "kompensata";
        return d;
    }
};

}  // namespace

// One company is taken through add, change, view and clearing. Each step puts a new callback in
// ui.edycjaFirmy: the record it leaves is what the dialog would hand back, and returning true
// stands for OK.
TEST_F(FirmyZPlatnosciami, DodajPoprawPokazZDanymiPlatnosci)
{
    ModelOknaFirm m(dm);
    m.Otworz();
    ui.edycjaFirmy = [](RekordFirmy& r, bool) {
        r.NAZWA1 = "Nowa firma";
        r.platnosci = wypelnione();
        return true;
    };
    // The call recorded in edycjeFirmy holds the record as it was offered, before the callback
    // altered it. That is why entry 0 can be compared with the defaults although wypelnione() was
    // filled in.
    m.Dodaj();
    ASSERT_EQ(ui.edycjeFirmy.size(), 1);
    // A new company is offered the defaults.
    EXPECT_EQ(ui.edycjeFirmy[0].first.platnosci, DanePlatnosci{});
    ASSERT_EQ(m.liczba(), 1);
    const int id = m.wiersz(0).IDFIRMA;
    // PlatnosciFirmy returns an optional, so this comparison fails both when nothing was stored
    // and when any compared field differs.
    EXPECT_EQ(PlatnosciFirmy(dm, id), wypelnione());

    // A change is offered what is stored; the user changes the term.
    ui.edycjaFirmy = [](RekordFirmy& r, bool) {
        r.platnosci->TERMIN = 7;
        return true;
    };
    m.Popraw();
    EXPECT_EQ(ui.edycjeFirmy[1].first.platnosci, wypelnione());
    // With value_or a missing row reads as the default term 14 and fails against 7, where
    // dereferencing an empty optional would be undefined.
    EXPECT_EQ(PlatnosciFirmy(dm, id).value_or(DanePlatnosci{}).TERMIN, 7);

    // View: offered, nothing written whatever the dialog does.
    ui.edycjaFirmy = [](RekordFirmy& r, bool) {
        r.platnosci->BANK = "Nie zapisuj";
        return true;
    };
    m.Pokaz();
    // The second half of the recorded pair is the view flag. The callback still returns true, so
    // the bank name below proves that the window itself ignores the result.
    EXPECT_TRUE(ui.edycjeFirmy[2].second);
    EXPECT_EQ(PlatnosciFirmy(dm, id).value_or(DanePlatnosci{}).BANK, "Santander Bank Polska");

    // Emptied details leave the company without any.
    ui.edycjaFirmy = [](RekordFirmy& r, bool) {
        r.platnosci = DanePlatnosci{};
        return true;
    };
    m.Popraw();
    EXPECT_FALSE(PlatnosciFirmy(dm, id).has_value());
    EXPECT_TRUE(ui.komunikaty.isEmpty());
}

// The company and its details must be stored together or not at all, checked for an insert and for
// an update. The callbacks write the term straight into the record, past the limits of
// ModelPlatnosci, so that the refusal comes from the database.
TEST_F(FirmyZPlatnosciami, FirmaIPlatnosciZapisywaneRazemAlboWcale)
{
    ModelOknaFirm m(dm);
    m.Otworz();
    // Details the database refuses (a term beyond its check): the company
    // is not stored either; the error is shown over the dialog, which stays.
    ui.edycjaFirmy = [](RekordFirmy& r, bool) {
        r.NAZWA1 = "Odrzucona";
        r.platnosci = wypelnione();
        r.platnosci->TERMIN = 5000;
        return true;
    };
    m.Dodaj();
    EXPECT_GT(ui.nieudaneZapisy, 0);
    EXPECT_FALSE(ui.komunikaty.isEmpty());
    // The list is read again, so the count speaks of what the database holds and not of rows kept
    // in the window.
    m.Otworz();
    EXPECT_EQ(m.liczba(), 0);

    const int id = DodajFirme(dm, "Istniejąca");
    m.Otworz();
    ui.edycjaFirmy = [](RekordFirmy& r, bool) {
        r.NAZWA1 = "Zmieniona";
        r.platnosci = wypelnione();
        // The other end of the range: a negative term is refused as well, and the changed name
        // must go back with it.
        r.platnosci->TERMIN = -1;
        return true;
    };
    // The failed insert has already raised this counter; without the reset the check after Popraw
    // would pass even if the update had gone through.
    ui.nieudaneZapisy = 0;
    m.Popraw();
    EXPECT_GT(ui.nieudaneZapisy, 0);
    m.Otworz();
    EXPECT_EQ(m.wiersz(0).dane.NAZWA1, "Istniejąca");
    EXPECT_FALSE(PlatnosciFirmy(dm, id).has_value());
}

TEST(FirmyBezTabeliPlatnosci, DialogDostajeBrakDanychAFirmaZapisujeSieJakDawniej)
{
    if (!BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    // The order is needed: the database is made from the template without the payments table, then
    // the user is created in it, and only then can the data module log in as that user.
    BazaTestowa baza(BazaTestowa::szablon2026_1_1());
    UzytkownikSerwera ksiegowa(baza.przezSerwer());
    TDataModule1 dm(baza.przezSerwer(), ksiegowa.nazwa(), ksiegowa.haslo());
    // The precondition of the whole test. If the table were found, the checks below would concern
    // the ordinary case.
    ASSERT_FALSE(dm.platnosci().dostepna);
    FalszywyUzytkownik ui;
    ModelOknaFirm m(dm);
    m.Otworz();
    ui.edycjaFirmy = [](RekordFirmy& r, bool) {
        r.NAZWA1 = "Bez płatności";
        return true;
    };
    // One callback serves both calls. It leaves the payment details alone, so the empty optional
    // goes through the insert and the update unchanged, with no message shown.
    m.Dodaj();
    m.Popraw();
    ASSERT_EQ(ui.edycjeFirmy.size(), 2);
    EXPECT_FALSE(ui.edycjeFirmy[0].first.platnosci.has_value());
    EXPECT_FALSE(ui.edycjeFirmy[1].first.platnosci.has_value());
    EXPECT_EQ(m.liczba(), 1);
    EXPECT_TRUE(ui.komunikaty.isEmpty());
}

namespace {

// Needs no database: the dialogs are built directly on models over records made in the test, and
// results are read from model.dane.
class DialogPlatnosci : public ::testing::Test {
protected:
    FalszywyUzytkownik ui;
};

}  // namespace

TEST_F(DialogPlatnosci, GrupaPlatnosciWDialoguFirmy)
{
    RekordFirmy r;
    r.NAZWA1 = "Firma";
    r.platnosci = DanePlatnosci{};
    r.platnosci->NRKONTA = "61 1090 1014 0000 0712 1981 2874";
    ModelEdycjiFirmy model(r, false);
    TfrmEditFirma okno(model);
    okno.show();
    // Focus and key presses need a window that is really on screen. The isVisible check further
    // down also depends on it, since a label in an unshown window is never visible.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    GrupaPlatnosci* g = okno.gbPlatnosci;
    EXPECT_EQ(g->title(), "Płatności");
    EXPECT_EQ(g->edtNrKonta->text(), "61 1090 1014 0000 0712 1981 2874");
    EXPECT_EQ(g->rxseTermin->value(), 14);
    EXPECT_EQ(g->cbxSposobZaplaty->currentText(), "przelew");
    EXPECT_TRUE(g->lblUwagaRachunku->text().isEmpty());
    EXPECT_FALSE(g->lblNiedostepne->isVisible());
    EXPECT_EQ(g->edtNrKonta->accessibleName(), "Numer rachunku");
    EXPECT_EQ(g->rxseTermin->accessibleName(), "Termin płatności (dni)");
    EXPECT_EQ(g->cbxSposobZaplaty->accessibleName(), "Sposób zapłaty");

    // A wrong digit: a note, and OK still works.
    g->edtNrKonta->setFocus();
    // Puts the cursor at the end with nothing selected, so Backspace removes just the last digit.
    // The 4 is replaced by 5, which makes 2874 into 2875.
    g->edtNrKonta->end(false);
    QTest::keyClick(g->edtNrKonta, Qt::Key_Backspace);
    QTest::keyClick(g->edtNrKonta, Qt::Key_5);
    EXPECT_EQ(g->lblUwagaRachunku->text(), "Błędne cyfry kontrolne rachunku");
    g->edtBank->setFocus();
    QTest::keyClicks(g->edtBank, "mBank");
    g->rxseTermin->setFocus();
    // One step up from the default takes the term from 14 to 15; one step down in the list below
    // goes from przelew to gotówka.
    QTest::keyClick(g->rxseTermin, Qt::Key_Up);
    g->cbxSposobZaplaty->setFocus();
    QTest::keyClick(g->cbxSposobZaplaty, Qt::Key_Down);
    QTest::mouseClick(okno.bbtnOK, Qt::LeftButton);
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    ASSERT_TRUE(model.dane.platnosci.has_value());
    // The number is handed back as typed, spaces included and with its wrong check digits: the
    // note warns but does not block.
    EXPECT_EQ(model.dane.platnosci->NRKONTA, "61 1090 1014 0000 0712 1981 2875");
    EXPECT_EQ(model.dane.platnosci->BANK, "mBank");
    EXPECT_EQ(model.dane.platnosci->TERMIN, 15);
    EXPECT_EQ(model.dane.platnosci->SPOSOB, "gotówka");
}

TEST_F(DialogPlatnosci, KolejnoscTabIWylaczonaGrupa)
{
    RekordFirmy r;
    r.NAZWA1 = "Firma";
    r.platnosci = DanePlatnosci{};
    ModelEdycjiFirmy model(r, false);
    TfrmEditFirma okno(model);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    // After the numbering template: the register button, then the payment
    // fields in reading order, then OK.
    okno.edtSystemNumeracji->setFocus();
    QStringList kolejne;
    // Each Tab goes to whatever has the focus at that moment, so the list shows the real path of
    // the keyboard. A widget without an accessible name is listed by its object name.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        kolejne << (w->accessibleName().isEmpty() ? w->objectName() : w->accessibleName());
    }
    EXPECT_EQ(kolejne, QStringList({"Pobierz dane z NIP", "Numer rachunku", "Bank", "Termin płatności (dni)",
                                    "Sposób zapłaty", "OK"}));

    // Without payment details: the fields off, the reason shown, nothing
    // handed back.
    RekordFirmy bez;
    bez.NAZWA1 = "Firma";
    ModelEdycjiFirmy modelBez(bez, false);
    TfrmEditFirma oknoBez(modelBez);
    oknoBez.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&oknoBez));
    // The optional was never filled, which alone switches the fields off; this record is open for
    // editing, not for viewing.
    EXPECT_FALSE(oknoBez.gbPlatnosci->edtNrKonta->isEnabled());
    EXPECT_FALSE(oknoBez.gbPlatnosci->cbxSposobZaplaty->isEnabled());
    EXPECT_TRUE(oknoBez.gbPlatnosci->lblNiedostepne->isVisible());
    EXPECT_EQ(oknoBez.gbPlatnosci->lblNiedostepne->text(),
              "Dane płatności są niedostępne: baza danych nie ma ich tabeli albo brak do niej uprawnień.");
    QTest::mouseClick(oknoBez.bbtnOK, Qt::LeftButton);
    EXPECT_FALSE(modelBez.dane.platnosci.has_value());

    // View mode: the group is off with the rest.
    RekordFirmy podglad;
    podglad.platnosci = DanePlatnosci{};
    // Here the details are present, so the fields can be off only because of the view flag. The
    // window need not be shown, as the enabled state does not depend on visibility.
    ModelEdycjiFirmy modelPodglad(podglad, true);
    TfrmEditFirma oknoPodglad(modelPodglad);
    EXPECT_FALSE(oknoPodglad.gbPlatnosci->edtNrKonta->isEnabled());
    EXPECT_FALSE(oknoPodglad.bbtnDaneZNip->isEnabled());
}
