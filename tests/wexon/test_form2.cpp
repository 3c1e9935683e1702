/*
 * Drives the TForm2 window with clicks and keys and checks what it shows, writes and reports. The
 * window gets its folder, its login file and a message callback from the test; the callback
 * records each message and returns a preset answer, so no message box blocks the run. The fixture
 * puts an old fnet.cfg into a temporary folder, and the tests compare that file, the recorded
 * messages and the window's visibility with what they expect. Focus and key tests have to show and
 * activate the window first.
 */
#include "Aktywacja.h"
#include "Form2.h"

#include "app/Poswiadczenia.h"
#include "data/FbPolaczenie.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

// Readable failure output for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    *os << '"' << b.toStdString() << '"';
}

namespace {

// Table rows show up in test output by their name only.
template <typename Przypadek>
    requires requires(const Przypadek& p) { p.nazwa; }
void PrintTo(const Przypadek& p, std::ostream* os)
{
    *os << p.nazwa;
}

struct Pokazany {
    QString caption;
    QString text;
    int flags = 0;
};

// Takes the place of the user: it keeps the messages in the order they came and gives the answer
// chosen beforehand.
struct Rejestr {
    QList<Pokazany> pokazane;
    int odpowiedz = Komunikat::IdYes;

    KonfiguracjaStanowiska::Komunikator komunikator()
    {
        // The callback points back to this object and reads the answer when it is asked, so the
        // object must outlive the window, and the answer can be set at any time before the
        // question.
        return [this](const QString& caption, const QString& text, int flags) {
            pokazane.append({caption, text, flags});
            // The preset answer goes to yes/no questions alone; a message with another set of
            // buttons gets OK. So a test that answers No still has its plain messages confirmed.
            return (flags & Komunikat::MaskaPrzyciskow) == Komunikat::YesNo ? odpowiedz
                                                                             : Komunikat::IdOk;
        };
    }
};

void utworzPlik(const QString& sciezka, const QByteArray& zawartosc)
{
    // WriteOnly empties an existing file. A failed ASSERT here leaves this helper, not the test
    // that called it.
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    ASSERT_EQ(plik.write(zawartosc), zawartosc.size());
}

QByteArray odczytajPlik(const QString& sciezka)
{
    QFile plik(sciezka);
    // A file that cannot be opened reads as empty, so a test that cares whether the file exists
    // has to ask for that separately.
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

template <typename T>
T* kontrolka(const QWidget& okno, const char* nazwa)
{
    // Gives null when no child has both this name and this type, so a renamed control shows up as
    // a null pointer in the tests.
    return okno.findChild<T*>(QString::fromLatin1(nazwa));
}

// Keys and focus reach a window only when it is exposed and active, so both are waited for before
// a test types or clicks.
void pokazIAktywuj(QWidget& okno)
{
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    ASSERT_TRUE(uaktywnij(&okno));
}

// ---- message box flags ----------------------------------------------------

struct PrzypadekFlag {
    const char* nazwa;
    int flags;
    QMessageBox::Icon ikona;
    QMessageBox::StandardButtons przyciski;
    QMessageBox::StandardButton domyslny;
    QMessageBox::StandardButton escape;
};

class FlagiTest : public ::testing::TestWithParam<PrzypadekFlag> {};

TEST_P(FlagiTest, UstawiaIkonePrzyciskiIDomyslny)
{
    const auto& p = GetParam();
    QMessageBox box;
    // The box is only prepared, never executed, so its properties can be read without a modal
    // loop.
    TForm2::przygotujKomunikat(box, QStringLiteral("Tytuł"), QStringLiteral("Treść"), p.flags);

    EXPECT_EQ(box.windowTitle(), QStringLiteral("Tytuł"));
    EXPECT_EQ(box.text(), QStringLiteral("Treść"));
    EXPECT_EQ(box.icon(), p.ikona);
    EXPECT_EQ(box.standardButtons(), p.przyciski);
    // Asked first because a missing button would be null on both sides of the next comparison and
    // pass as equal.
    ASSERT_NE(box.button(p.domyslny), nullptr);
    EXPECT_EQ(box.defaultButton(), box.button(p.domyslny));
    EXPECT_EQ(box.escapeButton(), box.button(p.escape));
}

// The rows fix what the numbers mean to the window: 16 is an error and 64 an information, both
// with OK alone, while 292 is a question with Yes and No where No is both the default and the
// answer to Esc.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, FlagiTest,
    ::testing::Values(
        PrzypadekFlag{"StopOk", 16, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok,
                      QMessageBox::Ok},
        PrzypadekFlag{"PytanieTakNieDomyslnieNie", 292, QMessageBox::Question,
                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No},
        PrzypadekFlag{"InformacjaOk", 64, QMessageBox::Information, QMessageBox::Ok,
                      QMessageBox::Ok, QMessageBox::Ok}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// ---- the window -----------------------------------------------------------

class OknoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(katalog.isValid());
        utworzPlik(plik(), StaraZawartosc);
    }

    QString plik() const { return katalog.filePath(QStringLiteral("fnet.cfg")); }
    // Lies inside the temporary folder, so the login file of the person running the tests is not
    // touched. No test creates its folders by hand.
    QString plikLoginu() const { return katalog.filePath(QStringLiteral("config/Merivan/Kalvet.conf")); }

    const QByteArray StaraZawartosc = "10.0.0.5:/srv/dane";
    QTemporaryDir katalog;
    // The windows hold a callback into this object. They are locals of the test bodies and so are
    // gone before the fixture is destroyed.
    Rejestr rejestr;
};

TEST_F(OknoTest, WygladIDostepnosc)
{
    // The login is stored with the same line that SetUp put into fnet.cfg. With another line the
    // window would leave the user and password fields empty, and the table below would fail.
    ASSERT_EQ(ZapiszPoswiadczenia(plikLoginu(), ZapisanePoswiadczenia{"KALVET", "tajne", "10.0.0.5:/srv/dane", true}),
              "");
    TForm2 okno(katalog.path(), plikLoginu(), rejestr.komunikator());

    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Konfiguracja stanowiska sieciowego"));
    // Equal minimum and maximum mean that the window cannot be resized.
    EXPECT_EQ(okno.minimumSize(), okno.maximumSize());
    EXPECT_EQ(okno.size(), okno.minimumSize());

    struct Pole {
        const char* nazwa;
        QString etykieta;
        QString tekst;
    };
    const Pole pola[] = {
        {"edtIP", QStringLiteral("IP lub nazwa serwera"), QStringLiteral("10.0.0.5")},
        {"edtSciezka",
         QStringLiteral("Ścieżka dostępu do katalogu w którym na serwerze znajduje się baza"),
         QStringLiteral("/srv/dane")},
        {"edtUzytkownik", QStringLiteral("Użytkownik bazy"), QStringLiteral("KALVET")},
        {"edtHaslo", QStringLiteral("Hasło"), QStringLiteral("tajne")},
    };
    const auto etykiety = okno.findChildren<QLabel*>();
    for (const Pole& p : pola) {
        SCOPED_TRACE(p.nazwa);
        auto* edt = kontrolka<QLineEdit>(okno, p.nazwa);
        ASSERT_NE(edt, nullptr);
        EXPECT_EQ(edt->text(), p.tekst);
        EXPECT_EQ(edt->accessibleName(), p.etykieta);
        // The buddy is what ties a label to its field for keyboard shortcuts and focus, so the
        // label is looked up through it and its text compared afterwards.
        const auto etykieta = std::find_if(etykiety.begin(), etykiety.end(),
                                           [edt](QLabel* l) { return l->buddy() == edt; });
        ASSERT_NE(etykieta, etykiety.end());
        EXPECT_EQ((*etykieta)->text(), p.etykieta);
        // Typed text is never cut, even beyond Qt's default limit.
        const QString dlugi(40000, QLatin1Char('x'));
        // A QLineEdit takes 32767 characters by default, so 40000 would come back shortened if the
        // window had not raised the limit.
        edt->setText(dlugi);
        EXPECT_EQ(edt->text(), dlugi);
    }

    EXPECT_EQ(kontrolka<QLineEdit>(okno, "edtHaslo")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(kontrolka<QLineEdit>(okno, "edtUzytkownik")->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(kontrolka<QPushButton>(okno, "btnSprawdz")->text(), QStringLiteral("Sprawdź połączenie"));
    EXPECT_EQ(kontrolka<QPushButton>(okno, "btnLokalna")->text(), QStringLiteral("Baza lokalna"));
    // The window is not shown yet, when isVisible() would be false for every child; isVisibleTo()
    // tells whether the label would appear together with the window.
    EXPECT_FALSE(kontrolka<QLabel>(okno, "lblPrawa")->isVisibleTo(&okno)) << "nothing unusual to say";
    auto* zapisz = kontrolka<QPushButton>(okno, "bbtnZapisz");
    auto* anuluj = kontrolka<QPushButton>(okno, "bbtnAnuluj");
    ASSERT_NE(zapisz, nullptr);
    ASSERT_NE(anuluj, nullptr);
    EXPECT_EQ(zapisz->text(), QStringLiteral("Zapisz"));
    EXPECT_TRUE(zapisz->isDefault());
    EXPECT_TRUE(zapisz->font().bold());
    EXPECT_EQ(anuluj->text(), QStringLiteral("Anuluj"));
    EXPECT_FALSE(anuluj->font().bold());
    EXPECT_TRUE(rejestr.pokazane.isEmpty());

    pokazIAktywuj(okno);
    const QPoint srodekEkranu = okno.screen()->availableGeometry().center();
    // A centre in whole pixels can be off by one when a width or a height is even on one side and
    // odd on the other.
    EXPECT_LE((okno.geometry().center() - srodekEkranu).manhattanLength(), 1);

    kontrolka<QLineEdit>(okno, "edtIP")->setFocus();
    // Eight Tabs from the server field visit the other seven controls and come back to it, so the
    // order is checked as a closed ring.
    for (const char* nastepny : {"edtSciezka", "edtUzytkownik", "edtHaslo", "btnSprawdz", "btnLokalna", "bbtnZapisz",
                                 "bbtnAnuluj", "edtIP"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(nastepny));
    }
}

TEST_F(OknoTest, NieczytelnyPlikPokazujeBladAOknoMaPustePola)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A folder with the name of the file cannot be read as a file, whatever rights the user has. A
    // separate temporary folder is needed because the fixture's own already holds a real fnet.cfg.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("fnet.cfg")));

    TForm2 okno(folder.path(), plikLoginu(), rejestr.komunikator());

    // The message comes from the constructor, as the window has not been shown.
    ASSERT_EQ(rejestr.pokazane.size(), 1);
    EXPECT_EQ(rejestr.pokazane[0].caption, QStringLiteral("Błąd"));
    EXPECT_EQ(rejestr.pokazane[0].flags, 16);
    EXPECT_TRUE(kontrolka<QLineEdit>(okno, "edtIP")->text().isEmpty());
    EXPECT_TRUE(kontrolka<QLineEdit>(okno, "edtSciezka")->text().isEmpty());
}

enum class Akcja { KlikZapisz, EnterWPolu, KlikAnuluj, Escape };

struct PrzypadekPrzycisku {
    const char* nazwa;
    QString serwer;
    QString sciezka;
    Akcja akcja;
    // What the register answers to the yes/no question; it plays no part in the cases that end
    // before the question.
    int odpowiedz;
    bool zostajeOtwarte;
    QByteArray oczekiwanyPlik;  // empty: the file must stay as it was
    // The flags of the messages in the order they appear; empty when the window closes without a
    // word.
    QList<int> flagiKomunikatow;
};

class PrzyciskiTest : public OknoTest, public ::testing::WithParamInterface<PrzypadekPrzycisku> {};

TEST_P(PrzyciskiTest, PrzekazujeDoLogikiIZamykaGdyTrzeba)
{
    const auto& p = GetParam();
    rejestr.odpowiedz = p.odpowiedz;
    TForm2 okno(katalog.path(), plikLoginu(), rejestr.komunikator());
    pokazIAktywuj(okno);
    auto* edtIP = kontrolka<QLineEdit>(okno, "edtIP");
    auto* edtSciezka = kontrolka<QLineEdit>(okno, "edtSciezka");
    edtIP->setText(p.serwer);
    edtSciezka->setText(p.sciezka);
    // The login is filled in for every case, because an empty user or password would stop the
    // saving and hide what the server and path fields do.
    kontrolka<QLineEdit>(okno, "edtUzytkownik")->setText(QStringLiteral("KALVET"));
    kontrolka<QLineEdit>(okno, "edtHaslo")->setText(QStringLiteral("tajne"));

    switch (p.akcja) {
    case Akcja::KlikZapisz:
        QTest::mouseClick(kontrolka<QPushButton>(okno, "bbtnZapisz"), Qt::LeftButton);
        break;
    case Akcja::EnterWPolu:
        edtSciezka->setFocus();
        // Return in a text field presses the default button of the window, which is the save
        // button.
        QTest::keyClick(edtSciezka, Qt::Key_Return);
        break;
    case Akcja::KlikAnuluj:
        QTest::mouseClick(kontrolka<QPushButton>(okno, "bbtnAnuluj"), Qt::LeftButton);
        break;
    case Akcja::Escape:
        edtIP->setFocus();
        QTest::keyClick(edtIP, Qt::Key_Escape);
        break;
    }

    EXPECT_EQ(okno.isVisible(), p.zostajeOtwarte);
    EXPECT_EQ(odczytajPlik(plik()), p.oczekiwanyPlik.isEmpty() ? StaraZawartosc : p.oczekiwanyPlik);
    QList<int> flagi;
    for (const Pokazany& k : rejestr.pokazane)
        flagi.append(k.flags);
    EXPECT_EQ(flagi, p.flagiKomunikatow);
    // A window that stays open must keep what was typed, so that the user can correct it instead
    // of starting again.
    if (p.zostajeOtwarte) {
        EXPECT_EQ(edtIP->text(), p.serwer);
        EXPECT_EQ(edtSciezka->text(), p.sciezka);
    }
    // The login is stored with the line it was saved with, or not at all.
    const Poswiadczenia login = WczytajPoswiadczenia(plikLoginu(), QProcessEnvironment(), QString::fromUtf8(odczytajPlik(plik())));
    // With no login stored for the line, the user name falls back to sysdba. That is expected
    // wherever the file stayed as it was.
    EXPECT_EQ(login.uzytkownik, p.oczekiwanyPlik.isEmpty() ? "sysdba" : "KALVET");
}

// Saving asks first (292) and confirms afterwards (64), so No leaves 292 alone. A server of two
// spaces counts as empty and gives 16 before the question. "C:\Dane\" loses its last backslash,
// while "/d/" keeps its slash. Cancel and Esc close with no message.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, PrzyciskiTest,
    ::testing::Values(
        PrzypadekPrzycisku{"ZapiszTak", QStringLiteral("192.168.1.10"), QStringLiteral("C:\\Dane\\"),
                           Akcja::KlikZapisz, Komunikat::IdYes, false, "192.168.1.10:C:\\Dane",
                           {292, 64}},
        PrzypadekPrzycisku{"EnterNaciskaZapisz", QStringLiteral("srv"), QStringLiteral("/d/"),
                           Akcja::EnterWPolu, Komunikat::IdYes, false, "srv:/d/", {292, 64}},
        PrzypadekPrzycisku{"ZapiszNie", QStringLiteral("srv"), QStringLiteral("/d"),
                           Akcja::KlikZapisz, Komunikat::IdNo, false, {}, {292}},
        PrzypadekPrzycisku{"PustyPoleZostaje", QStringLiteral("  "), QStringLiteral("/d"),
                           Akcja::KlikZapisz, Komunikat::IdYes, true, {}, {16}},
        PrzypadekPrzycisku{"Anuluj", QStringLiteral("srv"), QStringLiteral("/d"),
                           Akcja::KlikAnuluj, Komunikat::IdYes, false, {}, {}},
        PrzypadekPrzycisku{"EscZamykaBezZapisu", QStringLiteral("srv"), QStringLiteral("/d"),
                           Akcja::Escape, Komunikat::IdYes, false, {}, {}}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(OknoTest, BazaLokalnaOprozniaLinieIZamyka)
{
    TForm2 okno(katalog.path(), plikLoginu(), rejestr.komunikator());
    pokazIAktywuj(okno);
    QTest::mouseClick(kontrolka<QPushButton>(okno, "btnLokalna"), Qt::LeftButton);

    EXPECT_FALSE(okno.isVisible());
    // Checked apart from the content, because the reading helper returns empty bytes for a missing
    // file too. The line is emptied and the file is kept.
    EXPECT_TRUE(QFileInfo::exists(plik()));
    EXPECT_EQ(odczytajPlik(plik()), QByteArray());
    QList<int> flagi;
    for (const Pokazany& k : rejestr.pokazane)
        flagi.append(k.flags);
    EXPECT_EQ(flagi, (QList<int>{292, 64}));
}

// The check runs while the window stays alive: the wait is shown, the
// values are held, the same button gives the wait up, and the answer comes
// as a message.
TEST_F(OknoTest, SprawdzenieCzekaWidocznieIDajeSiePrzerwac)
{
    // The limit is set on the class and not on one connection, so the old value is remembered and
    // put back at the end.
    const int dawnyLimit = FbPolaczenie::limitPolaczenia();
    FbPolaczenie::ustawLimitPolaczenia(2);
    // The system accepts connections for a listening socket, but nothing here ever replies, so a
    // client is left waiting until its limit runs out.
    QTcpServer milczacy;
    ASSERT_TRUE(milczacy.listen(QHostAddress::LocalHost));
    TForm2 okno(katalog.path(), plikLoginu(), rejestr.komunikator());
    pokazIAktywuj(okno);
    auto* sprawdz = kontrolka<QPushButton>(okno, "btnSprawdz");
    auto* stan = kontrolka<QLabel>(okno, "lblStan");
    kontrolka<QLineEdit>(okno, "edtUzytkownik")->setText(QStringLiteral("KALVET"));
    kontrolka<QLineEdit>(okno, "edtHaslo")->setText(QStringLiteral("tajne"));
    // Compares the whole window with one of its two states. While a check runs, the button offers
    // to stop it and the fields and the other two actions are locked; cancelling stays possible in
    // both states.
    const auto czeka = [&](bool trwa) {
        EXPECT_EQ(sprawdz->text(), trwa ? QStringLiteral("Przerwij sprawdzanie") : QStringLiteral("Sprawdź połączenie"));
        EXPECT_EQ(stan->text().startsWith(QStringLiteral("Sprawdzanie połączenia z serwerem")), trwa) << stan->text().toStdString();
        for (const char* nazwa : {"edtIP", "edtSciezka", "edtUzytkownik", "edtHaslo", "bbtnZapisz", "btnLokalna"})
            EXPECT_EQ(okno.findChild<QWidget*>(QString::fromLatin1(nazwa))->isEnabled(), !trwa) << nazwa;
        EXPECT_TRUE(kontrolka<QPushButton>(okno, "bbtnAnuluj")->isEnabled());
    };

    // A server that never answers, given up.
    kontrolka<QLineEdit>(okno, "edtIP")->setText(QStringLiteral("127.0.0.1/%1").arg(milczacy.serverPort()));
    QTest::mouseClick(sprawdz, Qt::LeftButton);
    czeka(true);
    // The second click on the same button gives the check up. The window must be usable again at
    // once, without waiting for the connection to time out.
    QTest::mouseClick(sprawdz, Qt::LeftButton);
    czeka(false);

    // Nobody on port 1: the answer after the one given up ends.
    kontrolka<QLineEdit>(okno, "edtIP")->setText(QStringLiteral("127.0.0.1/1"));
    QTest::mouseClick(sprawdz, Qt::LeftButton);
    czeka(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rejestr.pokazane.isEmpty(); }, 15000));
    // Leaves time for a late answer from the abandoned check; the count of one afterwards shows
    // that none was reported.
    QTest::qWait(100);
    ASSERT_EQ(rejestr.pokazane.size(), 1);
    EXPECT_EQ(rejestr.pokazane[0].caption, QStringLiteral("Sprawdzenie połączenia"));
    EXPECT_EQ(rejestr.pokazane[0].flags, 16);
    EXPECT_TRUE(rejestr.pokazane[0].text.startsWith(QStringLiteral("Brak połączenia z serwerem „127.0.0.1/1”")))
        << rejestr.pokazane[0].text.toStdString();
    czeka(false);
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(odczytajPlik(plik()), StaraZawartosc) << "a check writes nothing";
    FbPolaczenie::ustawLimitPolaczenia(dawnyLimit);
}

// A check with a field empty says so, as "Zapisz" does, and does not start.
TEST_F(OknoTest, SprawdzenieBezLoginuMowiOPustychPolach)
{
    TForm2 okno(katalog.path(), plikLoginu(), rejestr.komunikator());
    pokazIAktywuj(okno);
    // No login was stored, so the user and password fields start empty although the server and
    // path come from fnet.cfg. The refusal is expected during the click itself, with no wait.
    QTest::mouseClick(kontrolka<QPushButton>(okno, "btnSprawdz"), Qt::LeftButton);
    ASSERT_EQ(rejestr.pokazane.size(), 1);
    EXPECT_EQ(rejestr.pokazane[0].text, QStringLiteral("Wszystkie pola muszą być prawidłowo wypełnione"));
    EXPECT_EQ(kontrolka<QPushButton>(okno, "btnSprawdz")->text(), QStringLiteral("Sprawdź połączenie"));
}

}  // namespace
