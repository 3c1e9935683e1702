#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "announcements/Oprogram.h"
#include "announcements/WyswietlKomunikat_Vok.h"
#include "app/Formaty.h"
#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "data/Kwerendy.h"
#include "dialogs/Ify_Vok.h"
#include "dialogs/ListaWyboru_Vok.h"
#include "notes/EditNota.h"
#include "notes/Filtr.h"
#include "notes/ModelEdycjiNoty.h"
#include "notes/ModelFiltru.h"
#include "notes/SqlListyNot.h"
#include "parties/EditFirma_Vok.h"
#include "parties/EditKontrahent_Vok.h"
#include "parties/Firma_Vok.h"
#include "parties/Kontrahent_Vok.h"
#include "parties/ModelEdycjiFirmy.h"
#include "parties/ModelEdycjiOdbiorcy.h"
#include "program/Main.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace {

// Every window of the program with buttons, each made afresh for one key.
class EnterWOknach : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UstawFormaty();
        Srodowisko s;
        s.folderRoboczy = roboczy.path();
        s.folderProgramu = roboczy.path() + "/";
        s.wersja = Wersja{2022, 1, 1, 0};
        UstawSrodowisko(s);
        UstawUstawienia(Ustawienia{});
        SqlListyNot() = BazowySqlListyNot();
        idFirmy = DodajFirme(dm, "Firma", "NN/MM/RRRR", true);
        DaneFirmy(dm, idFirmy, firma);
        firma.IDFIRMA = idFirmy;
        odbiorca = DodajOdbiorce(dm, idFirmy, "Odbiorca");
        DodajNote(dm, idFirmy, odbiorca, 45356, 1, 10000, 0, "Treść");
        ustawienia().IDFirma = idFirmy;
        QFile opisy(roboczy.path() + "/Opisy.txt");
        ASSERT_TRUE(opisy.open(QIODevice::WriteOnly));
        opisy.write("Za usługi\r\nZa towar\r\n");
        opisy.close();
        QFile komunikat(roboczy.path() + "/komunikat.rtf");
        ASSERT_TRUE(komunikat.open(QIODevice::WriteOnly));
        komunikat.write("Nowa wersja programu");
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        UstawFormaty();
    }

    struct Okno {
        const char* nazwa;
        std::function<std::unique_ptr<QWidget>()> utworz;
        const char* domyslny;  // the button Enter in a field presses; "" for none
    };

    QList<Okno> okna()
    {
        return {
            {"notatka",
             [this] {
                 auto m = std::make_shared<ModelEdycjiNoty>(
                     dm, firma, 1, false, PozycjaNoty{1, QDate(2024, 3, 5), odbiorca, 10000, 0, "A"});
                 return trzymaj(std::make_unique<TfrmEditNota>(*m), m);
             },
             "bbtnOK"},
            {"filtr",
             [this] {
                 auto m = std::make_shared<ModelFiltru>(dm, FiltrNot::domyslny(QDate(2024, 3, 31)), idFirmy);
                 return trzymaj(std::make_unique<TfrmFiltr>(*m), m);
             },
             "bbtnOK"},
            {"pytanie wyboru",
             [] {
                 auto o = std::make_unique<TfrmIfy>();
                 o->ustaw("Utworzyć:", "Dodawanie nowej noty lub pozycji", "Nową notę#Kolejną pozycję noty nr 1/03/2024",
                          14);
                 return std::unique_ptr<QWidget>(std::move(o));
             },
             "Button1"},
            {"lista wyboru",
             [this] {
                 return std::unique_ptr<QWidget>(
                     std::make_unique<TfrmListaWyboru>("Opisy", roboczy.path() + "/Opisy.txt", 600, 400));
             },
             "bbtnWybierz"},
            {"firmy", [this] { return std::unique_ptr<QWidget>(std::make_unique<TfrmFirma>(dm)); }, ""},
            {"odbiorcy",
             [this] { return std::unique_ptr<QWidget>(std::make_unique<TfrmKontrahent>(dm, idFirmy, true)); }, ""},
            {"firma",
             [] {
                 RekordFirmy r;
                 r.NAZWA1 = "Firma";
                 r.SYSTEMNUMERACJI = "NN";
                 auto m = std::make_shared<ModelEdycjiFirmy>(r, false);
                 return trzymaj(std::make_unique<TfrmEditFirma>(*m), m);
             },
             "bbtnOK"},
            {"odbiorca",
             [] {
                 RekordOdbiorcy r;
                 r.NAZWA1 = "Odbiorca";
                 r.Aktywny = true;
                 auto m = std::make_shared<ModelEdycjiOdbiorcy>(r, false, false);
                 return trzymaj(std::make_unique<TfrmEditKontrahent>(*m), m);
             },
             "bbtnOK"},
            {"o programie", [] { return std::unique_ptr<QWidget>(std::make_unique<TAboutBox>()); }, "OKButton"},
            {"komunikat",
             [this] {
                 return std::unique_ptr<QWidget>(
                     std::make_unique<TfrmWyswietlKomunikat>(roboczy.path() + "/komunikat.rtf"));
             },
             "BitBtn1"},
            {"okno główne", [this] { return std::unique_ptr<QWidget>(std::make_unique<TfrmMain>(dm)); }, ""},
        };
    }

    // The model of a dialog goes when the dialog has gone.
    template <class O, class M>
    static std::unique_ptr<QWidget> trzymaj(std::unique_ptr<O> okno, std::shared_ptr<M> model)
    {
        QObject::connect(okno.get(), &QObject::destroyed, [model] {});
        return std::unique_ptr<QWidget>(okno.release());
    }

    QTemporaryDir roboczy;
    BazaTestowa baza;
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    FalszywyUzytkownik ui;
    Firma firma;
    int idFirmy = 0, odbiorca = 0;
};

bool przyciskWOknie(QAbstractButton* b)
{
    return !qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b) && (b->focusPolicy() & Qt::TabFocus)
           && b->isVisibleTo(b->window()) && b->isEnabled();
}

bool poleWOknie(QWidget* w)
{
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(w->window()) || !w->isEnabled())
        return false;
    if (qobject_cast<QTableView*>(w))
        return false;  // Enter in the list windows' grids chooses by their own rule
    if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
        return false;  // the spin box's own line, the spin box stands for it
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QCheckBox*>(w)
           || qobject_cast<QRadioButton*>(w) || qobject_cast<QAbstractItemView*>(w)
           || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
}

// Shows a fresh window, gives the named control the focus and presses
// Enter there; returns the buttons that were clicked.
QStringList enterNa(const std::function<std::unique_ptr<QWidget>()>& utworz, const QString& nazwa, QWidget** pole = nullptr,
                    std::unique_ptr<QWidget>* trzymane = nullptr)
{
    std::unique_ptr<QWidget> okno = utworz();
    okno->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    QApplication::setActiveWindow(okno.get());
    QStringList klikniete;
    for (QAbstractButton* b : okno->findChildren<QAbstractButton*>())
        QObject::connect(b, &QAbstractButton::clicked, [&klikniete, b] { klikniete << b->objectName(); });
    QWidget* w = okno->findChild<QWidget*>(nazwa);
    EXPECT_NE(w, nullptr) << nazwa.toStdString();
    if (!w)
        return {};
    w->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), w) << nazwa.toStdString();
    QTest::keyClick(w, Qt::Key_Return);
    if (pole)
        *pole = w;
    if (trzymane)
        *trzymane = std::move(okno);
    return klikniete;
}

}  // namespace

TEST_F(EnterWOknach, EnterNaPrzyciskuWciskaGoAWPoluWciskaOK)
{
    for (const Okno& o : okna()) {
        SCOPED_TRACE(o.nazwa);
        QStringList przyciski, pola;
        {
            std::unique_ptr<QWidget> wzor = o.utworz();
            for (QAbstractButton* b : wzor->findChildren<QAbstractButton*>())
                if (przyciskWOknie(b)) {
                    EXPECT_FALSE(b->objectName().isEmpty()) << b->text().toStdString();
                    przyciski << b->objectName();
                }
            for (QWidget* w : wzor->findChildren<QWidget*>())
                if (poleWOknie(w) && !w->objectName().isEmpty())
                    pola << w->objectName();
        }
        EXPECT_FALSE(przyciski.isEmpty());
        for (const QString& p : przyciski)
            EXPECT_EQ(enterNa(o.utworz, p), QStringList{p}) << "Enter on " << p.toStdString();

        for (const QString& p : pola) {
            QWidget* pole = nullptr;
            std::unique_ptr<QWidget> okno;
            const QStringList klikniete = enterNa(o.utworz, p, &pole, &okno);
            if (qobject_cast<QPlainTextEdit*>(pole) || qobject_cast<QTextEdit*>(pole)) {
                // A multi-line text takes Enter as its line break.
                EXPECT_EQ(klikniete, QStringList()) << "Enter in " << p.toStdString();
                const QString tekst = qobject_cast<QPlainTextEdit*>(pole)
                                          ? qobject_cast<QPlainTextEdit*>(pole)->toPlainText()
                                          : qobject_cast<QTextEdit*>(pole)->toPlainText();
                EXPECT_TRUE(tekst.contains(u'\n') || tekst.contains(QChar::ParagraphSeparator)) << p.toStdString();
                continue;
            }
            const QStringList oczekiwane = *o.domyslny ? QStringList{QString::fromLatin1(o.domyslny)} : QStringList();
            EXPECT_EQ(klikniete, oczekiwane) << "Enter in " << p.toStdString();
        }
    }
}
