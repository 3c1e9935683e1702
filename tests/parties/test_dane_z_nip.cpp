/*
 * Checks how company data is fetched from the VAT taxpayers' register by NIP and put into the edit
 * forms. The tests go from the inside out: first the parsing of an HTTP status and body, the
 * address split and the name split, then a whole download with its question and account list, and
 * last the real dialogs driven by keys and clicks. The downloads run against a local HTTPS server
 * whose replies are keyed by request path, while a fake user queues answers and records the
 * messages shown. Both must exist before a download starts, and replies and answers must be set
 * before the call that uses them.
 */
#include "FalszywyUzytkownik.h"
#include "SerwerHttps.h"

#include "app/Komunikaty.h"
#include "app/PobieranieHttps.h"
#include "app/Srodowisko.h"
#include "parties/DaneZNip.h"
#include "parties/EditFirma_Vok.h"
#include "parties/EditKontrahent_Vok.h"
#include "parties/GrupaPlatnosci.h"
#include "parties/ModelEdycjiFirmy.h"
#include "parties/ModelEdycjiOdbiorcy.h"
#include "parties/PrzyciskDanychZNip.h"
#include "app/PobieranieHttps.h"
#include "parties/WykazPodatnikowVat.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A number with a right check digit: 5*6 + 2*5 + 6*7 + 1*5 + 2*6 + 4*7 = 127, and 127 mod 11 = 6,
// the last digit. The path below repeats it, so the two must be changed together.
const QString kNip = QStringLiteral("5260001246");
const QString kSciezka = QStringLiteral("/api/search/nip/5260001246");
// Both accounts are bare 26-digit strings, as the register sends them; the form and the messages
// show them grouped, 2 digits and then fours, so expected texts cannot reuse these constants.
const QString kKonto1 = QStringLiteral("61109010140000071219812874");
const QString kKonto2 = QStringLiteral("27114020040000300201355387");

// An answer in the register's documented form, with the members this
// program does not read as well.
QByteArray podmiot(const QJsonValue& nazwa, const QString& siedziba, const QString& dzialalnosc,
                   const QStringList& rachunki, const QString& nip = kNip)
{
    // A null QString becomes JSON null, while an empty one would stay an empty string. The name is
    // taken as a QJsonValue so that a test can also send a wrong type, such as the number 123.
    QJsonObject s;
    s["name"] = nazwa;
    s["nip"] = nip;
    s["statusVat"] = "Czynny";
    s["regon"] = "140000000";
    s["krs"] = "0000012345";
    s["residenceAddress"] = siedziba.isNull() ? QJsonValue() : QJsonValue(siedziba);
    s["workingAddress"] = dzialalnosc.isNull() ? QJsonValue() : QJsonValue(dzialalnosc);
    s["representatives"] = QJsonArray();
    s["authorizedClerks"] = QJsonArray();
    s["partners"] = QJsonArray();
    s["registrationLegalDate"] = "2001-01-01";
    s["hasVirtualAccounts"] = false;
    s["accountNumbers"] = QJsonArray::fromStringList(rachunki);
    QJsonObject wynik;
    wynik["subject"] = s;
    wynik["requestId"] = "a1b2c-3d4e5f6";
    wynik["requestDateTime"] = "05-03-2026 10:00:00";
    return QJsonDocument(QJsonObject{{"result", wynik}}).toJson(QJsonDocument::Compact);
}

// The seat is given and the place of business is null, so the address can come from one source
// only. The full name is too long for one 40-character line and so also exercises the split into
// NAZWA1 and NAZWA2.
QByteArray firmaAcme(const QStringList& rachunki = {kKonto1, kKonto2})
{
    return podmiot("ACME POLSKA SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ", "UL. MARSZAŁKOWSKA 1/2, 00-001 WARSZAWA",
                   QString(), rachunki);
}

}  // namespace

// Przetworz needs no network: it turns a status, a body and the NIP asked for into one of three
// states. Nieznany means the register answered but has no such company or refused the number; Blad
// means the answer cannot be used.
TEST(WykazPodatnikowVat, OdpowiedziRejestru)
{
    using S = WynikWykazu::Stan;
    // The message is compared by its beginning, so a case may give just the part that tells it
    // apart from the others.
    struct Przypadek {
        const char* opis;
        int kod;
        QByteArray tresc;
        S stan;
        const char* komunikat;  // what the message begins with
    };
    const QByteArray nieznany = R"({"result":{"subject":null,"requestId":"x","requestDateTime":"05-03-2026"}})";
    // The malformed cases each break one expectation: the JSON itself, the missing result, the
    // type or length of the name, the type of the accounts. The answer for 1234563218 is well
    // formed and that number has a right check digit, so it is refused purely because 5260001246
    // was asked for.
    const Przypadek przypadki[] = {
        {"firma", 200, firmaAcme(), S::Znaleziony, ""},
        {"nieznany NIP", 200, nieznany, S::Nieznany, "Podmiotu o numerze NIP 5260001246 nie ma w wykazie"},
        {"błąd rejestru", 400, R"({"code":"WL-115","message":"Nieprawidłowy NIP."})", S::Nieznany,
         "Wykaz podatników VAT nie zwrócił danych dla NIP 5260001246.\r\nNieprawidłowy NIP. (WL-115)"},
        {"błąd serwera", 503, "<html>Service Unavailable</html>", S::Blad,
         "Wykaz podatników VAT odpowiedział błędem (HTTP 503)."},
        {"nie JSON", 200, "<html>ok</html>", S::Blad, "Odpowiedź wykazu podatników VAT ma nieoczekiwaną postać"},
        {"urwany JSON", 200, firmaAcme().left(60), S::Blad, "Odpowiedź wykazu"},
        {"tablica", 200, "[]", S::Blad, "Odpowiedź wykazu"},
        {"bez result", 200, R"({"subject":{}})", S::Blad, "Odpowiedź wykazu"},
        {"nazwa liczbą", 200, podmiot(123, "A 1, 00-001 B", {}, {}), S::Blad, "Odpowiedź wykazu"},
        {"bez nazwy", 200, podmiot("", "A 1, 00-001 B", {}, {}), S::Blad, "Odpowiedź wykazu"},
        {"za długa nazwa", 200, podmiot(QString(600, u'A'), "A 1, 00-001 B", {}, {}), S::Blad, "Odpowiedź wykazu"},
        {"inny NIP", 200, podmiot("X", "A 1, 00-001 B", {}, {}, "1234563218"), S::Blad, "Odpowiedź wykazu"},
        {"rachunki nie tablicą", 200,
         R"({"result":{"subject":{"name":"X","nip":"5260001246","accountNumbers":"61109010140000071219812874"}}})",
         S::Blad, "Odpowiedź wykazu"},
        {"rachunek liczbą", 200, R"({"result":{"subject":{"name":"X","nip":"5260001246","accountNumbers":[1]}}})",
         S::Blad, "Odpowiedź wykazu"},
    };
    for (const auto& p : przypadki) {
        const WynikWykazu w = WykazPodatnikowVat::Przetworz(p.kod, p.tresc, kNip);
        EXPECT_EQ(w.stan, p.stan) << p.opis;
        const QString oczekiwany = QString::fromUtf8(p.komunikat);
        // Any text starts with an empty string, so an expected empty message needs its own check;
        // startsWith would pass whatever the message was.
        if (oczekiwany.isEmpty())
            EXPECT_TRUE(w.komunikat.isEmpty()) << p.opis;
        else
            EXPECT_TRUE(w.komunikat.startsWith(oczekiwany)) << p.opis << ": " << w.komunikat.toStdString();
    }

    // A company: its seat; the accounts without repeats, only NRBs.
    const WynikWykazu firma = WykazPodatnikowVat::Przetworz(
        200, podmiot("ACME", "UL. DŁUGA 5, 80-001 GDAŃSK", "UL. INNA 1, 00-001 WARSZAWA",
                     {kKonto1, kKonto1, "PL" + kKonto2, kKonto2}),
        kNip);
    // The fields below mean something only in the Znaleziony state, so the test stops here
    // otherwise.
    ASSERT_EQ(firma.stan, S::Znaleziony);
    EXPECT_EQ(firma.podmiot.nazwa, "ACME");
    EXPECT_EQ(firma.podmiot.statusVat, "Czynny");
    // With both addresses present, the seat in residenceAddress wins over workingAddress.
    EXPECT_EQ(firma.podmiot.adres, "UL. DŁUGA 5, 80-001 GDAŃSK");
    // Four entries go in and two come out, in the order of their first appearance; the entry with
    // the "PL" prefix leaves no third item behind.
    EXPECT_EQ(firma.podmiot.rachunki, QStringList({kKonto1, kKonto2}));
    // A person: the place of business (the documentation's own example).
    const WynikWykazu osoba = WykazPodatnikowVat::Przetworz(
        200, podmiot("ABC Jan Nowak", QString(), "ul/ Prosta 49 00-838 Warszawa", {}), kNip);
    // Here residenceAddress is null, so the address is taken from workingAddress, which in this
    // case has no comma before the postal code.
    ASSERT_EQ(osoba.stan, S::Znaleziony);
    EXPECT_EQ(osoba.podmiot.ulica, "ul/ Prosta");
    EXPECT_EQ(osoba.podmiot.numerDomu, "49");
    EXPECT_EQ(osoba.podmiot.kodPocztowy, "00-838");
    EXPECT_EQ(osoba.podmiot.miejscowosc, "Warszawa");
    EXPECT_TRUE(osoba.podmiot.rachunki.isEmpty());
}

// The register sends an address as one line, and the form needs four fields. The postal code
// divides the line: the town follows it, and the street with the house number stands before it.
TEST(WykazPodatnikowVat, RozbiorAdresu)
{
    struct Przypadek {
        const char *adres, *ulica, *numer, *kod, *miejscowosc;
    };
    // Digits inside a street name must not be taken for the house number: "UL. 3 MAJA 5 LOK. 2"
    // gives the street "UL. 3 MAJA" and the number "5 LOK. 2". Without a postal code nothing is
    // split, so "BEZ KODU 5" stays whole in the street. Repeated spaces are reduced to one, and
    // the spaces around the parts are dropped.
    const Przypadek przypadki[] = {
        {"UL. MARSZAŁKOWSKA 1/2, 00-001 WARSZAWA", "UL. MARSZAŁKOWSKA", "1/2", "00-001", "WARSZAWA"},
        {"ul/ Prosta 49 00-838 Warszawa", "ul/ Prosta", "49", "00-838", "Warszawa"},
        {"UL. 3 MAJA 5 LOK. 2, 30-001 KRAKÓW", "UL. 3 MAJA", "5 LOK. 2", "30-001", "KRAKÓW"},
        {"AL. JANA PAWŁA II 12A, 31-123 KRAKÓW", "AL. JANA PAWŁA II", "12A", "31-123", "KRAKÓW"},
        {"OS. 1000-LECIA 5 M. 7, 00-950 WARSZAWA", "OS. 1000-LECIA", "5 M. 7", "00-950", "WARSZAWA"},
        {"MAŁA WIEŚ 12, 34-567 DUŻA WIEŚ", "MAŁA WIEŚ", "12", "34-567", "DUŻA WIEŚ"},
        {"ZIELONA, 11-222 LAS", "ZIELONA", "", "11-222", "LAS"},
        {"  UL.  DŁUGA   7 ,  80-001   GDAŃSK ", "UL. DŁUGA", "7", "80-001", "GDAŃSK"},
        {"BEZ KODU 5", "BEZ KODU 5", "", "", ""},
        {"", "", "", "", ""},
    };
    for (const auto& p : przypadki) {
        PodmiotWykazu w;
        // An old value is put in first to show that the split overwrites the street even when the
        // address is empty, rather than leaving what was there.
        w.ulica = "stare";
        WykazPodatnikowVat::RozbierzAdres(QString::fromUtf8(p.adres), w);
        // Comparing the four fields as one list shows the whole split in a failure message, not
        // just the first field that differs.
        EXPECT_EQ(QStringList({w.ulica, w.numerDomu, w.kodPocztowy, w.miejscowosc}),
                  QStringList({QString::fromUtf8(p.ulica), QString::fromUtf8(p.numer), QString::fromUtf8(p.kod),
                               QString::fromUtf8(p.miejscowosc)}))
            << p.adres;
    }
}

// Two helpers between the register and the form: PodzielNazwe fits a long name into two lines, and
// NipDoWykazu turns a typed NIP into the ten digits to ask for, or into an empty text when there
// is nothing valid to ask.
TEST(WykazPodatnikowVat, NazwaWDwochLiniachINip)
{
    struct Przypadek {
        const char *nazwa, *linia1, *linia2;
    };
    // The limit is 40 characters a line, broken between words. "ACME POLSKA SPÓŁKA Z OGRANICZONĄ"
    // has 32, and the next word of 18 would make 51, so it moves down. The legal form is shortened
    // only when the full one does not fit: after "KOWALSKI I WSPÓLNICY" it would make 60
    // characters, but with "SP. Z O.O." it makes 31. What still does not fit is dropped by whole
    // words, and a single word over 40 is cut at 40.
    const Przypadek przypadki[] = {
        {"ACME", "ACME", ""},
        {"ACME POLSKA SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ", "ACME POLSKA SPÓŁKA Z OGRANICZONĄ",
         "ODPOWIEDZIALNOŚCIĄ"},
        {"PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE KOWALSKI I WSPÓLNICY SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ",
         "PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE", "KOWALSKI I WSPÓLNICY SP. Z O.O."},
        {"Przedsiębiorstwo Handlowo-Usługowe Kowalski i Wspólnicy spółka z ograniczoną odpowiedzialnością",
         "Przedsiębiorstwo Handlowo-Usługowe", "Kowalski i Wspólnicy sp. z o.o."},
        {"ZAKŁADY PRZEMYSŁOWE WIELKOPOLSKIEJ SPÓŁDZIELNI MLECZARSKIEJ I OGRODNICZEJ SPÓŁKA AKCYJNA",
         "ZAKŁADY PRZEMYSŁOWE WIELKOPOLSKIEJ", "SPÓŁDZIELNI MLECZARSKIEJ I OGRODNICZEJ"},
        {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "AAAAAAA"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(PodzielNazwe(QString::fromUtf8(p.nazwa), 40),
                  QStringList({QString::fromUtf8(p.linia1), QString::fromUtf8(p.linia2)}))
            << p.nazwa;
    }

    // Dashes, spaces and a leading "PL" are removed before the check. A wrong check digit, nine
    // digits or another country's prefix gives an empty text, which the caller must treat as "do
    // not ask".
    const std::pair<const char*, const char*> nipy[] = {
        {"5260001246", "5260001246"}, {"526-000-12-46", "5260001246"}, {"PL 526 000 12 46", "5260001246"},
        {"5260001247", ""},           {"526000124", ""},               {"DE123456789", ""},
        {"", ""},
    };
    for (const auto& [nip, wynik] : nipy)
        EXPECT_EQ(NipDoWykazu(QString::fromUtf8(nip)), QString::fromUtf8(wynik)) << nip;
}

namespace {

// A company being entered, and the register at the tests' own server.
class DaneZNip : public ::testing::Test {
protected:
    // The model was constructed together with the fixture, when firma was still empty, so it is
    // built again once the typed values are in. Tests rebuild it from firma in the same way to get
    // these values back after a download has overwritten them.
    void SetUp() override
    {
        ASSERT_TRUE(serwer.gotowy());
        firma.NAZWA1 = "Wpisana";
        firma.ULICA = "Wpisana ulica";
        firma.NIP = "526-000-12-46";
        firma.platnosci = DanePlatnosci{};
        firma.platnosci->NRKONTA = "wpisany";
        model = ModelEdycjiFirmy(firma, false);
    }
    // A null pointer stands for a form without payment details, such as a recipient's. With
    // zPlatnosciami true the pointer leads to an optional, which may itself be empty, so the two
    // ways of having no account field can be tested apart.
    bool pobierz(WykazPodatnikowVat& w, bool zPlatnosciami = true)
    {
        return PobierzDaneZNip(PolaModelu(model), zPlatnosciami ? &model.dane.platnosci : nullptr, w, dzis);
    }
    // Nothing typed has changed.
    void bezZmian() const
    {
        EXPECT_EQ(model.dane.NAZWA1, "Wpisana");
        EXPECT_EQ(model.dane.ULICA, "Wpisana ulica");
        EXPECT_EQ(model.dane.platnosci->NRKONTA, "wpisany");
    }

    // The order of the members matters: wykaz takes its host from serwer, and model takes its data
    // from firma, so serwer and firma must be declared first.
    SerwerHttps serwer;
    FalszywyUzytkownik ui;
    RekordFirmy firma;
    ModelEdycjiFirmy model{firma, false};
    WykazPodatnikowVat wykaz{serwer.host()};
    // A fixed day makes the request's date=2026-03-05 and the message's 05.03.2026 predictable.
    const QDate dzis{2026, 3, 5};
};

}  // namespace

TEST_F(DaneZNip, ZnalezionaFirmaZWyboremRachunku)
{
    // Replies are found by the path alone, while adresy records the path with its query; that is
    // why the date appears in the expected address and not in the key.
    serwer.odpowiedzi[kSciezka] = {200, firmaAcme()};
    // Answers to the list are positions counted from 0, so 1 picks the second account, kKonto2.
    ui.odpowiedziPozycjiListy = {1};
    EXPECT_TRUE(pobierz(wykaz));
    EXPECT_EQ(serwer.adresy, QStringList({"/api/search/nip/5260001246?date=2026-03-05"}));
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tytul, " PYTANIE");
    // The message is split at its line ends so that the order of the lines and the empty one
    // before the question are checked too. With two accounts it gives just their number, since the
    // choice comes after the question.
    EXPECT_EQ(ui.komunikaty[0].tekst.split("\r\n"),
              QStringList({"Dane z wykazu podatników VAT (stan na 05.03.2026):",
                           "ACME POLSKA SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ",
                           "UL. MARSZAŁKOWSKA 1/2, 00-001 WARSZAWA", "Status VAT: Czynny",
                           "Rachunków w wykazie: 2 (do wyboru)", "", "Wpisać te dane do formularza ?"}));
    ASSERT_EQ(ui.wyboryPozycji.size(), 1);
    EXPECT_EQ(ui.wyboryPozycji[0],
              QStringList({"Rachunek z wykazu podatników VAT", "Rachunek do danych płatności firmy:",
                           "61 1090 1014 0000 0712 1981 2874", "27 1140 2004 0000 3002 0135 5387"}));
    const RekordFirmy& d = model.dane;
    EXPECT_EQ(d.NAZWA1, "ACME POLSKA SPÓŁKA Z OGRANICZONĄ");
    EXPECT_EQ(d.NAZWA2, "ODPOWIEDZIALNOŚCIĄ");
    EXPECT_EQ(d.ULICA, "UL. MARSZAŁKOWSKA");
    EXPECT_EQ(d.NUMERDOMU, "1/2");
    EXPECT_EQ(d.KODPOCZTOWY, "00-001");
    EXPECT_EQ(d.MIEJSCOWOSC, "WARSZAWA");
    // The data goes to the form, but the typed NIP keeps its dashes, although the register was
    // asked with bare digits.
    EXPECT_EQ(d.NIP, "526-000-12-46") << "the NIP stays as typed";
    EXPECT_EQ(d.platnosci->NRKONTA, "27 1140 2004 0000 3002 0135 5387");
    EXPECT_EQ(ui.zajetosc, 0);
}

// Covers the ways the account part can differ: one account, no place for an account, and a list
// closed without a choice. The address is filled in each time, whatever happens to the account.
TEST_F(DaneZNip, JedenRachunekOdbiorcaIBrakTabeli)
{
    // One account: named in the question, taken without a list.
    serwer.odpowiedzi[kSciezka] = {200, firmaAcme({kKonto1})};
    EXPECT_TRUE(pobierz(wykaz));
    EXPECT_TRUE(ui.komunikaty[0].tekst.contains("\r\nRachunek: 61 1090 1014 0000 0712 1981 2874\r\n"));
    EXPECT_TRUE(ui.wyboryPozycji.isEmpty());
    EXPECT_EQ(model.dane.platnosci->NRKONTA, "61 1090 1014 0000 0712 1981 2874");

    // A recipient, or a company on a database without payment details:
    // the accounts are not offered.
    for (bool bezTabeli : {false, true}) {
        // One flag gives both cases. With false, pobierz passes a null pointer, as for a
        // recipient; with true it passes the address of an optional that was just emptied, as for
        // a database without the table.
        ui.komunikaty.clear();
        model = ModelEdycjiFirmy(firma, false);
        if (bezTabeli)
            model.dane.platnosci.reset();
        EXPECT_TRUE(pobierz(wykaz, bezTabeli));
        // "Rachun" is the shared beginning of "Rachunek" and "Rachunków", so this rules out both
        // forms of the account line.
        EXPECT_FALSE(ui.komunikaty[0].tekst.contains("Rachun"));
        EXPECT_EQ(model.dane.MIEJSCOWOSC, "WARSZAWA");
        EXPECT_TRUE(ui.wyboryPozycji.isEmpty());
    }
    // The last pass left the optional empty, and the download must not create payment details in
    // it.
    EXPECT_FALSE(model.dane.platnosci.has_value());

    // The list cancelled: the address is in, the account as it was.
    model = ModelEdycjiFirmy(firma, false);
    // No position is queued for the list, which the fake user treats as cancelling. The call still
    // returns true, because the question was accepted and the other data was written.
    serwer.odpowiedzi[kSciezka] = {200, firmaAcme()};
    EXPECT_TRUE(pobierz(wykaz));
    EXPECT_EQ(ui.wyboryPozycji.size(), 1);
    EXPECT_EQ(model.dane.MIEJSCOWOSC, "WARSZAWA");
    EXPECT_EQ(model.dane.platnosci->NRKONTA, "wpisany");
}

// Each case ends with false, exactly one message and an untouched form. The title separates the
// kinds: a question the user declined, information that the register has no data, and an error
// when the answer could not be had or used.
TEST_F(DaneZNip, OdmowaINieudanePobraniaNicNieZmieniaja)
{
    struct Przypadek {
        const char* opis;
        std::function<void()> przygotuj;
        const char* tytul;
        const char* komunikat;  // the beginning of the message
    };
    // Well-formed JSON, with 2,097,152 letters in the name alone, so the expected message about
    // size shows that the limit is reported as such and not as a malformed answer.
    const QByteArray duza = "{\"result\":{\"subject\":{\"name\":\"" + QByteArray(2 * 1024 * 1024, 'A') + "\"}}}";
    // The lambdas run later, inside the loop, after the common state has been reset, so each sets
    // only what its case needs. The limit of 700 ms keeps the silent server's case short and is
    // shown to the user as 1 s.
    const Przypadek przypadki[] = {
        {"odpowiedź Nie", [&] { serwer.odpowiedzi[kSciezka] = {200, firmaAcme()}; ui.odpowiedzi = {kIdNie}; },
         " PYTANIE", "Dane z wykazu podatników VAT"},
        {"nieznany NIP",
         [&] { serwer.odpowiedzi[kSciezka] = {200, R"({"result":{"subject":null,"requestId":"x"}})"}; },
         " INFORMACJA", "Podmiotu o numerze NIP 5260001246 nie ma w wykazie podatników VAT."},
        {"błąd rejestru",
         [&] { serwer.odpowiedzi[kSciezka] = {400, R"({"code":"WL-115","message":"Nieprawidłowy NIP."})"}; },
         " INFORMACJA", "Wykaz podatników VAT nie zwrócił danych dla NIP 5260001246.\r\nNieprawidłowy NIP. (WL-115)"},
        {"zniekształcona", [&] { serwer.odpowiedzi[kSciezka] = {200, "{\"result\":{\"subject\":[1,2]}}"}; },
         " BŁĄD !", "Odpowiedź wykazu podatników VAT ma nieoczekiwaną postać; dane nie zostały pobrane."},
        {"za duża", [&] { serwer.odpowiedzi[kSciezka] = {200, duza}; }, " BŁĄD !",
         "Odpowiedź wykazu podatników VAT jest zbyt duża; dane nie zostały pobrane."},
        {"błąd serwera", [&] { serwer.odpowiedzi[kSciezka] = {500, "oops", "text/plain"}; }, " BŁĄD !",
         "Wykaz podatników VAT odpowiedział błędem (HTTP 500). Spróbuj ponownie później."},
        {"milczący serwer", [&] { serwer.milczy = true; wykaz.limitMs = 700; }, " BŁĄD !",
         "Wykaz podatników VAT nie odpowiedział w ciągu 1 s. Spróbuj ponownie później."},
        {"brak sieci", [&] { wykaz = WykazPodatnikowVat(QStringLiteral("127.0.0.1:1")); }, " BŁĄD !",
         "Nie można połączyć się z wykazem podatników VAT (127.0.0.1:1).\r\n"},
        // The certificate names 127.0.0.1 only: verification refuses the name.
        {"obcy certyfikat",
         [&] {
             // A good answer is waiting at the server, so the data would reach the form if the
             // connection were accepted; the refusal must come from the certificate check.
             serwer.odpowiedzi[kSciezka] = {200, firmaAcme()};
             wykaz = WykazPodatnikowVat(serwer.host().replace("127.0.0.1", "localhost"));
         },
         " BŁĄD !", "Nie można połączyć się z wykazem podatników VAT (localhost:"},
    };
    for (const auto& p : przypadki) {
        // What one case leaves behind would decide the next: an unused answer, a silent server or
        // the shortened time limit. A new wykaz also restores the right host. The model is
        // deliberately not reset, since no case may change it.
        ui.komunikaty.clear();
        ui.odpowiedzi.clear();
        serwer.odpowiedzi.clear();
        serwer.milczy = false;
        wykaz = WykazPodatnikowVat(serwer.host());
        p.przygotuj();
        EXPECT_FALSE(pobierz(wykaz)) << p.opis;
        bezZmian();
        ASSERT_EQ(ui.komunikaty.size(), 1) << p.opis;
        EXPECT_EQ(ui.komunikaty[0].tytul, QString::fromUtf8(p.tytul)) << p.opis;
        EXPECT_TRUE(ui.komunikaty[0].tekst.startsWith(QString::fromUtf8(p.komunikat)))
            << p.opis << ": " << ui.komunikaty[0].tekst.toStdString();
        EXPECT_TRUE(ui.wyboryPozycji.isEmpty());
        // The busy state must have ended on the failing paths as well, or the program would stay
        // busy after an error.
        EXPECT_EQ(ui.zajetosc, 0);
    }
    // Guards against the cases passing without any request having reached the server.
    EXPECT_TRUE(serwer.zadania.value("/api/search/nip/5260001246") > 0);

    // A NIP that is not one: the register is not asked.
    serwer.adresy.clear();
    ui.komunikaty.clear();
    wykaz = WykazPodatnikowVat(serwer.host());
    // The last digit should be 6, because 127 mod 11 = 6, so this number is refused before any
    // connection is made.
    model.dane.NIP = "526-000-12-47";
    EXPECT_FALSE(pobierz(wykaz));
    bezZmian();
    EXPECT_EQ(ui.teksty(), QStringList({"Aby pobrać dane z wykazu podatników VAT, wpisz poprawny NIP (10 cyfr)."}));
    EXPECT_TRUE(serwer.adresy.isEmpty());
}

// A redirect may move the question to another path of the configured host but not to another host,
// because the form must be filled from the register that was set.
TEST_F(DaneZNip, OdpowiadaTylkoUstawionyHost)
{
    // Another server holding a well-formed answer, reached by a redirect.
    SerwerHttps obcy;
    // The second server uses a port of its own, so its host text differs from the first one's even
    // though both run on this machine.
    ASSERT_TRUE(obcy.gotowy());
    obcy.odpowiedzi[kSciezka] = {200, podmiot("PODSTAWIONA SP. Z O.O.", "UL. OBCA 1, 00-001 WARSZAWA", {}, {})};
    // The fourth value is a raw header line added to the reply, so it must carry its own CRLF.
    serwer.odpowiedzi[kSciezka] = {302, "", "text/plain",
                                   "Location: https://" + obcy.host().toUtf8() + kSciezka.toUtf8() + "?date=x\r\n"};
    EXPECT_FALSE(pobierz(wykaz));
    bezZmian();
    // Refusing the answer afterwards would not be enough: the count of 0 shows that no request
    // went out, so the NIP was not passed on either.
    EXPECT_EQ(obcy.zadania.value(kSciezka), 0) << "the other host is never asked";
    ASSERT_EQ(ui.komunikaty.size(), 1);
    EXPECT_EQ(ui.komunikaty[0].tytul, " BŁĄD !");
    EXPECT_TRUE(ui.komunikaty[0].tekst.startsWith("Wykaz podatników VAT (" + serwer.host() +
                                                  ") odesłał zapytanie pod inny adres: https://" + obcy.host()))
        << ui.komunikaty[0].tekst.toStdString();

    // A redirect within the configured host is followed.
    ui.komunikaty.clear();
    // A Location without a host stays on the server that sent it. The reply at the new path has to
    // be set as well, since the server finds replies by path.
    serwer.odpowiedzi[kSciezka] = {302, "", "text/plain", "Location: /api/v2/nip/5260001246\r\n"};
    serwer.odpowiedzi["/api/v2/nip/5260001246"] = {200, firmaAcme()};
    ui.odpowiedziPozycjiListy = {0};
    EXPECT_TRUE(pobierz(wykaz));
    EXPECT_EQ(model.dane.NAZWA1.left(4), "ACME");
}

TEST_F(DaneZNip, TysiaceRachunkowBezPowtorzen)
{
    // Under the size cap there is room for over 33,000 accounts.
    QStringList rachunki;
    // Each number is padded with zeros to 26 digits, so all of them differ and have an account's
    // form. Consecutive numbers cannot all have right check digits, so the expected result also
    // shows that accounts are kept by form and not by checksum.
    for (int i = 0; i < 33000; ++i)
        rachunki << QStringLiteral("%1").arg(i, 26, 10, QLatin1Char('0'));
    // 51 repeats go at the end: the entries at positions 100 to 149 and the first one. The result
    // must equal the list without them, so the first appearance counts and the order is kept.
    QStringList zPowtorzeniami = rachunki;
    zPowtorzeniami << rachunki.mid(100, 50) << rachunki.first();
    const QByteArray tresc = podmiot("ACME", "UL. DŁUGA 5, 80-001 GDAŃSK", {}, zPowtorzeniami);
    // 33,051 entries of 29 bytes each, counting quotes and comma, come to about 958 kB. Were this
    // over the limit, the download would fail for its size and the test would say nothing about
    // repeats.
    ASSERT_LT(tresc.size(), WykazPodatnikowVat::kNajwiekszaOdpowiedz);
    serwer.odpowiedzi[kSciezka] = {200, tresc};
    const WynikWykazu w = wykaz.Pobierz(kNip, dzis);
    ASSERT_EQ(w.stan, WynikWykazu::Stan::Znaleziony);
    EXPECT_EQ(w.podmiot.rachunki, rachunki);
}

namespace {

// The dialogs with the register's host in the work folder's settings.
class OknaDanychZNip : public ::testing::Test {
protected:
    // The dialogs are given no host by the test; they find it through the settings file in the
    // work folder. The file object is local, so it is closed and its contents written out when
    // SetUp ends, before a dialog reads them.
    void SetUp() override
    {
        ASSERT_TRUE(serwer.gotowy());
        Srodowisko s;
        s.folderRoboczy = roboczy.path();
        UstawSrodowisko(s);
        QFile ini(s.plikKonfiguracji());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Ustawienia]\r\nHostWykazuVat=" + serwer.host().toUtf8() + "\r\n");
        serwer.odpowiedzi[kSciezka] = {200, firmaAcme()};
    }

    QTemporaryDir roboczy;
    SerwerHttps serwer;
    FalszywyUzytkownik ui;
};

}  // namespace

// Follows the data through the real window: the typed NIP goes from the field to the request, the
// answer goes back to the fields, and OK leaves it in the model.
TEST_F(OknaDanychZNip, DialogFirmyWypelnionyDoZatwierdzenia)
{
    EXPECT_EQ(HostWykazuVat(), serwer.host());
    RekordFirmy r;
    r.platnosci = DanePlatnosci{};
    ModelEdycjiFirmy model(r, false);
    TfrmEditFirma okno(model);
    okno.show();
    // Keys, clicks and focus are sent to a window that is really shown, so the test waits for that
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    // The ampersand marks the shortcut letter on the button; the name for screen readers must not
    // contain it.
    EXPECT_EQ(okno.bbtnDaneZNip->text(), "&Pobierz dane z NIP");
    EXPECT_EQ(okno.bbtnDaneZNip->accessibleName(), "Pobierz dane z NIP");
    QTest::keyClicks(okno.edtNIP, "5260001246");
    ui.odpowiedziPozycjiListy = {0};
    QTest::mouseClick(okno.bbtnDaneZNip, Qt::LeftButton);
    // The dialog asks for the current day, unlike the tests above, which pass a fixed date. The
    // fields are checked right after the click, so the download must be finished by the time the
    // click's handler returns.
    EXPECT_EQ(serwer.adresy, QStringList({"/api/search/nip/5260001246?date=" +
                                          QDate::currentDate().toString("yyyy-MM-dd")}));
    EXPECT_EQ(okno.edtNazwa1->text(), "ACME POLSKA SPÓŁKA Z OGRANICZONĄ");
    EXPECT_EQ(okno.edtNazwa2->text(), "ODPOWIEDZIALNOŚCIĄ");
    EXPECT_EQ(okno.edtUlica->text(), "UL. MARSZAŁKOWSKA");
    EXPECT_EQ(okno.edtNumerDomu->text(), "1/2");
    EXPECT_EQ(okno.edtKodPocztowy->text(), "00-001");
    EXPECT_EQ(okno.edtMiejscowosc->text(), "WARSZAWA");
    EXPECT_EQ(okno.gbPlatnosci->edtNrKonta->text(), "61 1090 1014 0000 0712 1981 2874");
    EXPECT_TRUE(okno.bbtnOK->isEnabled());
    EXPECT_TRUE(okno.isVisible()) << "the user confirms with OK";

    // Enter in a field is still the dialog's OK, not the register's button.
    okno.edtMiejscowosc->setFocus();
    QTest::keyClick(okno.edtMiejscowosc, Qt::Key_Return);
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    // Still the one request from the click: Enter did not start a second download.
    EXPECT_EQ(serwer.adresy.size(), 1);
    EXPECT_EQ(model.dane.NAZWA1, "ACME POLSKA SPÓŁKA Z OGRANICZONĄ");
    EXPECT_EQ(model.dane.MIEJSCOWOSC, "WARSZAWA");
    EXPECT_EQ(model.dane.platnosci->NRKONTA, "61 1090 1014 0000 0712 1981 2874");
}

// The recipient's NIP comes from the record and not from the keyboard, with the "PL" prefix that
// has to be removed before the register is asked.
TEST_F(OknaDanychZNip, DialogOdbiorcyIAnulowanie)
{
    RekordOdbiorcy r;
    r.KRAJ = "Polska";
    r.NIP = "PL5260001246";
    ModelEdycjiOdbiorcy model(r, false, false);
    TfrmEditKontrahent okno(model);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QTest::mouseClick(okno.bbtnDaneZNip, Qt::LeftButton);
    EXPECT_EQ(okno.edtNazwa1->text(), "ACME POLSKA SPÓŁKA Z OGRANICZONĄ");
    EXPECT_EQ(okno.edtUlica->text(), "UL. MARSZAŁKOWSKA");
    EXPECT_TRUE(ui.wyboryPozycji.isEmpty()) << "a recipient's accounts are not asked for";
    // Anuluj: nothing of it is handed back.
    QTest::mouseClick(okno.bbtnAnuluj, Qt::LeftButton);
    EXPECT_EQ(okno.result(), QDialog::Rejected);

    // A host setting that is not a host name: the public register.
    QFile ini(srodowisko().plikKonfiguracji());
    // Opening for writing empties the file, so the new line replaces the host from SetUp. The file
    // has to be closed before HostWykazuVat reads it, or the text could still be in the buffer.
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Ustawienia]\r\nHostWykazuVat=evil.example/x?y=\r\n");
    ini.close();
    EXPECT_EQ(HostWykazuVat(), "wl-api.mf.gov.pl");
}

// The setting becomes part of an https address, so it may hold nothing but a host name and an
// optional port; a path, a user name or a space would change the meaning of the address.
TEST(WykazPodatnikowVat, UstawienieHostaTylkoPoprawnaNazwa)
{
    // Labels between dots may not be empty or begin or end with a dash, and letters outside ASCII
    // are refused. A port must lie between 1 and 65535: 0, 65536 and a colon with nothing after it
    // all fail.
    const std::pair<const char*, bool> hosty[] = {
        {"wl-api.mf.gov.pl", true}, {"127.0.0.1:8443", true},  {"localhost", true},       {"a-b.pl:1", true},
        {"a..b", false},            {".pl", false},            {"pl.", false},            {"-a.pl", false},
        {"a-.pl", false},           {"a.pl:0", false},         {"a.pl:65536", false},     {"a.pl:", false},
        {"", false},                {"a b.pl", false},         {"user@a.pl", false},      {"a.pl/x", false},
        {"żółw.pl", false},         {"a.pl:80:80", false},
    };
    for (const auto& [host, poprawny] : hosty)
        EXPECT_EQ(PoprawnyHost(QString::fromUtf8(host)), poprawny) << host;
    // The two sides of the DNS limit of 63 characters for one label.
    EXPECT_TRUE(PoprawnyHost(QString(63, u'a') + ".pl"));
    EXPECT_FALSE(PoprawnyHost(QString(64, u'a') + ".pl"));
}

TEST_F(DaneZNip, ZnakiSterujaceZRejestruNieDochodzaDoFormularza)
{
    // NUL, SOH, ESC, a C1 control and a right-to-left override inside the
    // name and the address, as a hostile register could send them.
    const QString zly = QStringLiteral("ACME\u0000 \u0001POL\u001B[31mSKA\u0085 \u202EAKLÓPS\u202C Z O.O.");
    // The marks also stand where they could spoil the address split: one straight after the house
    // number and one inside the town. They must be gone for "1" and "WARSZAWA" to come out whole.
    serwer.odpowiedzi[kSciezka] = {200, podmiot(zly, QStringLiteral("UL. \u2066POLNA\u2069 1\u0007, 00-001 WAR\u202ESZAWA"),
                                                QString(), {kKonto1})};
    EXPECT_TRUE(pobierz(wykaz));
    const RekordFirmy& d = model.dane;
    // The marks are removed and not replaced by spaces. Of the escape sequence only ESC itself
    // goes, so the printable "[31m" stays in the name. The bar at the end shows that the second
    // line is empty.
    EXPECT_EQ(d.NAZWA1 + u'|' + d.NAZWA2, QStringLiteral("ACME POL[31mSKA AKLÓPS Z O.O.|"));
    EXPECT_EQ(d.ULICA, "UL. POLNA");
    EXPECT_EQ(d.NUMERDOMU, "1");
    EXPECT_EQ(d.MIEJSCOWOSC, "WARSZAWA");
    ASSERT_FALSE(ui.komunikaty.isEmpty());
    EXPECT_FALSE(ui.komunikaty[0].tekst.contains(QChar(0x202E))) << "the question shows it clean too";
}
