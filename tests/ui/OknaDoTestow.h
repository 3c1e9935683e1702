/*
 * Gives each test a temporary folder, a test database with a data module on it, one company, one
 * recipient, one note and two text files, then offers a list of recipes for windows. The recipes
 * read the ids, the company record and the file paths when they are called, so SetUp has to come
 * first. A test walks the list, calls a recipe whenever it needs a fresh window, and owns what it
 * gets back. Dialogs that work on a model have it tied to their own lifetime, which leaves the
 * caller one pointer to look after.
 */
#pragma once

#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"
#include "Form2.h"

#include "announcements/Oprogram.h"
#include "announcements/WyswietlKomunikat_Vok.h"
#include "app/Formaty.h"
#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "archive/DziennikMemo.h"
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
#include "printing/PytanieWydruk.h"
#include "program/Main.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Every window of the program, each made afresh by a call, over a database
// with a company, a recipient and a note.
class OknaDoTestow : public ::testing::Test {
protected:
    // The members are already built here, anew for each test. A failed ASSERT_TRUE leaves SetUp at
    // once and the test body is skipped, but TearDown still runs.
    void SetUp() override
    {
        // The default locale belongs to the whole process, hence the reset in TearDown.
        // UstawFormaty follows the change in both places, so whatever it takes from the locale is
        // current.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UstawFormaty();
        Srodowisko s;
        s.folderRoboczy = roboczy.path();
        s.folderProgramu = roboczy.path() + "/";
        s.wersja = Wersja{2022, 1, 1, 0};
        UstawSrodowisko(s);
        // The settings and the list's SQL live outside the fixture and would carry over from an
        // earlier test in the same process. This reset must stay ahead of the IDFirma assignment
        // below, which it would otherwise wipe out.
        UstawUstawienia(Ustawienia{});
        SqlListyNot() = BazowySqlListyNot();
        idFirmy = DodajFirme(dm, "Firma", "NN/MM/RRRR", true);
        DaneFirmy(dm, idFirmy, firma);
        // Written after DaneFirmy, so the record carries the new company's id whatever that call
        // put there.
        firma.IDFIRMA = idFirmy;
        odbiorca = DodajOdbiorce(dm, idFirmy, "Odbiorca");
        DodajNote(dm, idFirmy, odbiorca, 45356, 1, 10000, 0, "Treść");
        ustawienia().IDFirma = idFirmy;
        QFile opisy(roboczy.path() + "/Opisy.txt");
        ASSERT_TRUE(opisy.open(QIODevice::WriteOnly));
        opisy.write("Za usługi\r\nZa towar\r\n");
        // Closing flushes the buffered text to disk before a window reads it. The second file gets
        // the same from its destructor when SetUp returns.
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

    // Because domyslny may be null as well as empty, test the pointer before reading its first
    // character.
    struct Okno {
        const char* nazwa;
        std::function<std::unique_ptr<QWidget>()> utworz;
        // The button Enter in a field presses; "" for none; nullptr: a window
        // (or a state of one) the Enter test leaves out.
        const char* domyslny;
    };

    // Builds the recipes only, no window yet. Those that capture this point into the fixture, so
    // the list must not outlive the test.
    QList<Okno> okna()
    {
        return {
            {"notatka",
             [this] {
                 // The dialog is built on *m, while the local m ends with this lambda. Passing m
                 // to trzymaj as well keeps the model alive; returning the dialog alone could
                 // leave it with a destroyed one.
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
            {"firma z płatnościami",
             [] {
                 RekordFirmy r;
                 r.NAZWA1 = "Firma";
                 r.SYSTEMNUMERACJI = "NN";
                 // Assigning platnosci is the one difference from the record of the "firma" entry
                 // above, and it brings up another state of the same window.
                 r.platnosci = DanePlatnosci{};
                 auto m = std::make_shared<ModelEdycjiFirmy>(r, false);
                 return trzymaj(std::make_unique<TfrmEditFirma>(*m), m);
             },
             nullptr},
            {"odbiorca w trybie wyboru",
             [] {
                 RekordOdbiorcy r;
                 r.NAZWA1 = "Odbiorca";
                 r.Aktywny = true;
                 auto m = std::make_shared<ModelEdycjiOdbiorcy>(r, true, false);
                 return trzymaj(std::make_unique<TfrmEditKontrahent>(*m), m);
             },
             nullptr},
            {"pytanie o wydruk",
             [] { return std::unique_ptr<QWidget>(std::make_unique<TfrmPytanieWydruk>("Drukowanie noty", true)); },
             nullptr},
            {"archiwizacja",
             [this] {
                 // The log of a service over the main window.
                 auto o = std::make_unique<TfrmMain>(dm);
                 // The log works on the window's own Memo1, found by name. Making the window its
                 // parent hands over ownership, so the log is deleted with it and the raw pointer
                 // needs no delete.
                 auto* dziennik = new DziennikMemo(o->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")));
                 dziennik->setParent(o.get());
                 dziennik->pokaz();
                 dziennik->dopisz(QStringLiteral("gbak: writing data for table NOTA"));
                 return std::unique_ptr<QWidget>(std::move(o));
             },
             nullptr},
            {"Wexon", [this] { return std::unique_ptr<QWidget>(std::make_unique<TForm2>(roboczy.path() + "/", roboczy.path() + "/Merivan/Kalvet.conf")); },
             nullptr},
        };
    }

    // The model of a dialog goes when the dialog has gone.
    template <class O, class M>
    static std::unique_ptr<QWidget> trzymaj(std::unique_ptr<O> okno, std::shared_ptr<M> model)
    {
        // The lambda does nothing when called; its captured copy of the pointer is what counts. Qt
        // emits destroyed from the QObject destructor, after the dialog's own destructors have
        // run, so the model is still there for them. The connection then goes with its sender and
        // drops the copy.
        QObject::connect(okno.get(), &QObject::destroyed, [model] {});
        return std::unique_ptr<QWidget>(okno.release());
    }

    // The order of declaration counts: dm is built from baza.plik(), so baza must precede it.
    // Destruction runs backwards, so dm goes before baza, and the folder is removed after both.
    QTemporaryDir roboczy;
    BazaTestowa baza;
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    FalszywyUzytkownik ui;
    Firma firma;
    int idFirmy = 0, odbiorca = 0;
};
