#include "Aktywacja.h"
#include "BazaTestowa.h"
#include "Isql.h"

#include "app/Formaty.h"
#include "app/Komunikaty.h"
#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "app/PolecenieDruku.h"
#include "data/DM.h"
#include "data/DataDnia.h"
#include "notes/FiltrNot.h"
#include "notes/SqlListyNot.h"
#include "printing/Wydruki.h"
#include "program/Main.h"
#include "program/OknaProgramu.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The program's own windows, as the entry point composes them; only what
// would leave the test machine is kept: the documents it would open, and
// the message boxes, recorded instead of waiting for a click.
class OknaTestu : public OknaProgramu {
public:
    int komunikat(const QString& tytul, const QString& tekst, int) override
    {
        komunikaty << tytul + ": " + tekst;
        return kIdTak;
    }
    bool OtworzDokument(const QString& sciezka, const NiepowodzeniePulpitu&) override
    {
        otwarte << sciezka;
        return true;
    }
    QStringList komunikaty, otwarte;
};

// Keys go to the active window, as they do on the screen: shortcuts such as
// Insert act only there.
bool aktywuj(QWidget* okno)
{
    return uaktywnij(okno);
}

// The widget that takes the keys in a window: the application's focus when
// it lies there, else the window's own focus child.
QWidget* fokus(QWidget* okno)
{
    QWidget* f = QApplication::focusWidget();
    if (f && (f == okno || okno->isAncestorOf(f)))
        return f;
    return okno->focusWidget() ? okno->focusWidget() : okno;
}

void klawisz(QWidget* okno, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(fokus(okno), k, m);
}

// Each character a key of its own, to whichever field has the focus by
// then; the Polish letters, which have no key code of their own, by text.
void pisz(QWidget* okno, const QString& tekst)
{
    for (const QChar z : tekst) {
        if (z.unicode() < 128) {
            QTest::keyClick(fokus(okno), z.toLatin1());
            continue;
        }
        QTest::sendKeyEvent(QTest::Press, fokus(okno), Qt::Key_unknown, QString(z), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, fokus(okno), Qt::Key_unknown, QString(z), Qt::NoModifier);
    }
}

// Tab (or Shift+Tab) until the field has the focus; false when it never does.
bool tabDo(QWidget* okno, QWidget* cel, bool wstecz = false)
{
    for (int i = 0; i < 20 && fokus(okno) != cel; ++i)
        klawisz(okno, Qt::Key_Tab, wstecz ? Qt::ShiftModifier : Qt::NoModifier);
    return fokus(okno) == cel;
}

// Runs krok on the modal window of that name once it shows, from within
// the window's own loop. A window that never comes is a failure; a step
// that leaves it open gets it closed, so the run never hangs.
void wOknie(const QString& nazwa, std::function<void(QDialog*)> krok)
{
    auto* zegar = new QTimer;
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    QObject::connect(zegar, &QTimer::timeout, [=] {
        auto* okno = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (okno && okno->objectName() == nazwa && okno->isVisible()) {
            zegar->stop();
            zegar->deleteLater();
            EXPECT_TRUE(aktywuj(okno)) << nazwa.toStdString();
            krok(okno);
            if (okno->isVisible()) {
                ADD_FAILURE() << nazwa.toStdString() << " stayed open";
                okno->reject();
            }
            return;
        }
        if (QDateTime::currentMSecsSinceEpoch() - start > 30000) {
            zegar->stop();
            zegar->deleteLater();
            ADD_FAILURE() << "no window " << nazwa.toStdString() << ", open: "
                          << (okno ? okno->objectName().toStdString() : "none");
            if (okno)
                okno->reject();
        }
    });
    zegar->start(20);
}

QString bezTwardychSpacji(QString t)
{
    return t.replace(QChar(0x00A0), u' ');
}

// The positions with their company and recipient, read by isql-fb from the
// database file: FIRMA|ODBIORCA|NUMER|DATA|OBCIAZYLISMY|UZNALISMY|TRESC.
QStringList wierszeIsql(const QString& plik)
{
    return zapytanieIsql(plik, "select trim(f.NAZWA1) || '|' || trim(k.NAZWA1) || '|' || n.NUMER || '|' || n.DATA || '|' || "
                               "n.OBCIAZYLISMY || '|' || n.UZNALISMY || '|' || trim(n.TRESC) from NOTA n "
                               "join FIRMA f on f.IDFIRMA = n.IDFIRMA join KONTRAHENT k on k.IDKONTRAHENT = n.IDKONTRAHENT "
                               "order by n.IDNOTA;");
}

}  // namespace

// A new office's first hour on a fresh database, through the main window
// the program itself opens: the first company, a recipient added while the
// program runs, that recipient's first note typed with the keyboard only,
// a further position of it, and the note saved as a PDF.
TEST(SciezkaNowegoBiura, PierwszaFirmaOdbiorcaNotaKlawiaturaIPdf)
{
    if (ProgramLibreOffice().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: the note cannot be saved as a PDF";
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the PDF";

    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormaty();
    QTemporaryDir katalog;
    Srodowisko s;
    s.folderProgramu = katalog.path() + "/";
    s.folderRoboczy = katalog.path();
    s.folderWydrukow = katalog.path() + "/Wydruki";
    s.wersja = Wersja{2026, 1, 1, 0};
    ASSERT_TRUE(QDir().mkpath(s.folderWydrukow));
    UstawSrodowisko(s);
    UstawUstawienia(Ustawienia{});
    SqlListyNot() = BazowySqlListyNot();
    filtrNot() = FiltrNot::domyslny(QDate::currentDate());
    WydrukBezposredni() = false;
    OryginalIKopia() = false;
    for (const char* plik : {"szablonnota.rtf", "szablonrejestr.rtf"})
        ASSERT_TRUE(QFile::copy(QString(KALVET_SZABLONY_WYDRUKOW) + "/" + plik, katalog.path() + "/" + plik));
    // A LibreOffice profile of its own: parallel runs never share one.
    qputenv("XDG_CACHE_HOME", (katalog.path() + "/cache").toUtf8());

    BazaTestowa baza;
    auto dm = std::make_unique<TDataModule1>(baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    OknaTestu okna;
    UstawUzytkownika(&okna);

    const QString odbiorca = QStringLiteral("Żabka Łódź Sp. z o.o.");
    const QString firma = QStringLiteral("Biuro Rachunkowe Źdźbło");
    QString pdfWStanie;

    auto sciezka = [&](TfrmMain* okno) {
        // 1. No company yet: "Zmiana firmy" from the panel over the list,
        //    the companies window, Insert, the company typed in.
        auto* zmiana = okno->findChild<QAbstractButton*>("bbtnZmianaFirmy");
        ASSERT_NE(zmiana, nullptr);
        ASSERT_TRUE(zmiana->isVisible());
        wOknie("frmFirma", [&](QDialog* firmy) {
            wOknie("frmEditFirma", [&](QDialog* edycja) {
                pisz(edycja, firma);
                klawisz(edycja, Qt::Key_Tab);
                klawisz(edycja, Qt::Key_Tab);
                pisz(edycja, "Piotrkowska");
                klawisz(edycja, Qt::Key_Tab);
                pisz(edycja, "12a");
                klawisz(edycja, Qt::Key_Tab);
                pisz(edycja, "90-001");
                klawisz(edycja, Qt::Key_Tab);
                pisz(edycja, "Łódź");
                auto* szablon = edycja->findChild<QWidget*>("edtSystemNumeracji");
                ASSERT_TRUE(tabDo(edycja, szablon));
                klawisz(edycja, Qt::Key_A, Qt::ControlModifier);
                pisz(edycja, "NN/MM/RRRR");
                // Enter in a field presses OK.
                klawisz(edycja, Qt::Key_Return);
            });
            klawisz(firmy, Qt::Key_Insert);
            ASSERT_TRUE(aktywuj(firmy));
            auto* siatka = firmy->findChild<QTableView*>("dbgFirma");
            ASSERT_NE(siatka, nullptr);
            EXPECT_EQ(siatka->model()->rowCount(), 1);
            // Enter on the new company chooses it.
            siatka->setFocus();
            klawisz(firmy, Qt::Key_Return);
        });
        zmiana->setFocus();
        ASSERT_TRUE(aktywuj(okno));
        klawisz(okno, Qt::Key_Space);
        ASSERT_FALSE(zmiana->isVisible()) << "a company is selected";
        EXPECT_EQ(okno->findChild<QWidget*>("panelFirmy")->property("text").toString(), " " + firma);

        // 2. The recipient, added from Listy → Odbiorcy while the program runs.
        ASSERT_TRUE(okno->mnuOdbiorcy->isEnabled());
        wOknie("frmKontrahent", [&](QDialog* odbiorcy) {
            wOknie("frmEditKontrahent", [&](QDialog* edycja) {
                pisz(edycja, odbiorca);
                klawisz(edycja, Qt::Key_Tab);
                klawisz(edycja, Qt::Key_Tab);
                pisz(edycja, "Zielona");
                klawisz(edycja, Qt::Key_Tab);
                pisz(edycja, "3");
                klawisz(edycja, Qt::Key_Tab);
                pisz(edycja, "91-100");
                klawisz(edycja, Qt::Key_Tab);
                pisz(edycja, "Łódź");
                klawisz(edycja, Qt::Key_Return);
            });
            klawisz(odbiorcy, Qt::Key_Insert);
            ASSERT_TRUE(aktywuj(odbiorcy));
            auto* wyjscie = odbiorcy->findChild<QAbstractButton*>("bbtnWyjscie");
            ASSERT_NE(wyjscie, nullptr);
            wyjscie->setFocus();
            klawisz(odbiorcy, Qt::Key_Return);
        });
        okno->mnuOdbiorcy->trigger();

        // 3. The note, typed only with the keyboard: Insert on the list,
        //    the recipient from "Lista", the date with dots, Tab and
        //    Shift+Tab, an amount with a comma, Enter on OK.
        wOknie("frmEditNota", [&](QDialog* nota) {
            auto* lista = nota->findChild<QWidget*>("bbtnListaKontrahent");
            auto* data = nota->findChild<QWidget*>("dedtData");
            auto* obciazylismy = nota->findChild<QWidget*>("rxceObciazylismy");
            auto* tresc = nota->findChild<QWidget*>("memTresc");
            auto* ok = nota->findChild<QWidget*>("bbtnOK");
            ASSERT_TRUE(tabDo(nota, lista));
            wOknie("frmKontrahent", [&](QDialog* wybor) {
                // The one recipient is current: Enter chooses it.
                klawisz(wybor, Qt::Key_Return);
            });
            klawisz(nota, Qt::Key_Return);
            // Without a window manager nobody gives the dialog back its
            // activation when the chooser closes.
            ASSERT_TRUE(aktywuj(nota));
            EXPECT_EQ(nota->findChild<QWidget*>("edtKontrahent")->property("text").toString().trimmed(), odbiorca);
            ASSERT_TRUE(tabDo(nota, data));
            pisz(nota, "05.11.2026");
            EXPECT_EQ(fokus(nota), data) << "the dots stay in the date";
            klawisz(nota, Qt::Key_Tab);
            ASSERT_EQ(fokus(nota), obciazylismy);
            pisz(nota, "1234,56");
            // Back with Shift+Tab: the whole date is typed over.
            klawisz(nota, Qt::Key_Tab, Qt::ShiftModifier);
            ASSERT_EQ(fokus(nota), data);
            pisz(nota, "05.11.2026");
            ASSERT_TRUE(tabDo(nota, tresc));
            pisz(nota, "Usługi księgowe za październik");
            QStringList uwagi;
            for (QWidget* u : nota->findChildren<QWidget*>(QRegularExpression("^lblUwaga")))
                if (u->isVisible())
                    uwagi << u->property("text").toString();
            EXPECT_TRUE(ok->isEnabled()) << uwagi.join(" | ").toStdString();
            ASSERT_TRUE(tabDo(nota, ok)) << fokus(nota)->objectName().toStdString();
            klawisz(nota, Qt::Key_Return);
        });
        ASSERT_TRUE(aktywuj(okno));
        ASSERT_TRUE(okno->actDodaj->isEnabled());
        okno->siatka()->setFocus();
        klawisz(okno, Qt::Key_Insert);
        ASSERT_EQ(okno->siatka()->model()->rowCount(), 1);

        // 4. A further position of that note: Insert, then the second choice.
        QString kolejna;
        wOknie("frmIfy", [&](QDialog* pytanie) {
            for (int i = 0; i < 6; ++i) {
                auto* b = qobject_cast<QAbstractButton*>(fokus(pytanie));
                if (b && b->text().startsWith("Kolejną pozycję noty nr"))
                    break;
                klawisz(pytanie, Qt::Key_Tab);
            }
            auto* b = qobject_cast<QAbstractButton*>(fokus(pytanie));
            kolejna = b ? b->text() : QString();
            wOknie("frmEditNota", [&](QDialog* nota) {
                auto* obciazylismy = nota->findChild<QWidget*>("rxceObciazylismy");
                auto* tresc = nota->findChild<QWidget*>("memTresc");
                ASSERT_TRUE(tabDo(nota, obciazylismy));
                pisz(nota, "99,9");
                ASSERT_TRUE(tabDo(nota, tresc));
                pisz(nota, "Opłata za wyciąg");
                // Enter in the amount field presses OK.
                ASSERT_TRUE(tabDo(nota, obciazylismy, true));
                klawisz(nota, Qt::Key_Return);
            });
            klawisz(pytanie, Qt::Key_Return);
        });
        ASSERT_TRUE(aktywuj(okno));
        okno->siatka()->setFocus();
        klawisz(okno, Qt::Key_Insert);
        EXPECT_EQ(kolejna, "Kolejną pozycję noty nr 1/11/2026");
        ASSERT_EQ(okno->siatka()->model()->rowCount(), 2);

        // 5. Drukuj → "Zapisz PDF".
        wOknie("frmPytanieWydruk", [&](QDialog* pytanie) {
            auto* pdf = pytanie->findChild<QAbstractButton*>("sbPdf");
            ASSERT_NE(pdf, nullptr);
            EXPECT_EQ(pdf->text(), "Zapisz PDF");
            // Its buttons take no focus: Alt+Z.
            klawisz(pytanie, Qt::Key_Z, Qt::AltModifier);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !pytanie->isVisible(); })) << "Alt+Z closed the question";
        });
        ASSERT_TRUE(aktywuj(okno));
        auto* drukuj = okno->findChild<QWidget*>("bbtnDrukuj");
        ASSERT_TRUE(tabDo(okno, drukuj));
        klawisz(okno, Qt::Key_Return);
        pdfWStanie = okno->findChild<QWidget*>("panelKomunikatu")->property("text").toString();
    };

    QTimer::singleShot(0, [&] {
        TfrmMain* okno = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<TfrmMain*>(w))
                okno = m;
        if (!okno) {
            ADD_FAILURE() << "no main window";
            QApplication::quit();
            return;
        }
        if (aktywuj(okno))
            sciezka(okno);
        else
            ADD_FAILURE() << "the main window is not active";
        okno->zamknijBezPytania();
    });
    okna.uruchomOknoGlowne(*dm);
    // The embedded engine lets isql-fb in once the program's connection is gone.
    dm.reset();
    UstawUzytkownika(nullptr);
    qunsetenv("XDG_CACHE_HOME");

    // The choice of the company is confirmed; nothing else is said.
    EXPECT_EQ(okna.komunikaty, QStringList{" INFORMACJA: Wybrano firmę: " + firma});
    const QString pdf = s.folderWydrukow + "/" + "Nota_1_11_2026_" ;
    ASSERT_EQ(okna.otwarte.size(), 1);
    const QString plik = okna.otwarte[0];
    EXPECT_TRUE(plik.startsWith(pdf)) << plik.toStdString();
    EXPECT_EQ(pdfWStanie, "Zapisano PDF: " + plik);

    const int dzien = DzienBazy(QDate(2026, 11, 5));
    const QString wspolne = firma + "|" + odbiorca + "|1|" + QString::number(dzien) + "|";
    EXPECT_EQ(wierszeIsql(baza.plik()).join("\n").toStdString(),
              QStringList({wspolne + "1234.5600|0.0000|Usługi księgowe za październik",
                           wspolne + "99.9000|0.0000|Opłata za wyciąg"}).join("\n").toStdString());

    QProcess tekst;
    tekst.start("pdftotext", {"-enc", "UTF-8", "-layout", plik, "-"});
    ASSERT_TRUE(tekst.waitForFinished(60000));
    const QString t = bezTwardychSpacji(QString::fromUtf8(tekst.readAllStandardOutput()));
    for (const QString& c : {odbiorca, QString("nr 1/11/2026"), QString("05.11.2026"), QString("1 234,56"),
                             QString("99,90"), QString("Do zapłaty: 1 334,46 zł"),
                             QString("Usługi księgowe za październik"), QString("Opłata za wyciąg")})
        EXPECT_TRUE(t.contains(c)) << c.toStdString() << "\n---\n" << t.toStdString();
}
