/*
 * Gives the printing tests one fixture: a temporary folder, a test database, a fake user and
 * run-wide settings put back before each test. A test first adds its rows through dm, may assign a
 * statement from filtrowany to SqlListyNot(), and then calls lista(f), which loads the model that
 * the printing code works on.
 */
#pragma once

#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "app/Formaty.h"
#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "data/DataDnia.h"
#include "notes/FiltrNot.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/SqlListyNot.h"
#include "printing/Wydruki.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <memory>

// A work and program folder of their own, a fresh database, Polish number
// settings, the run-wide print state at its start values.
class DrukowanieTestowe : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UstawFormaty();
        Srodowisko s;
        s.folderProgramu = katalog.path() + "/";
        s.folderRoboczy = katalog.path();
        s.folderWydrukow = katalog.path() + "/Wydruki";
        QDir().mkpath(s.folderWydrukow);
        UstawSrodowisko(s);
        UstawUstawienia(Ustawienia{});
        SqlListyNot() = BazowySqlListyNot();
        filtrNot() = FiltrNot::domyslny(QDate::currentDate());
        WydrukBezposredni() = false;
        OryginalIKopia() = false;
    }
    void TearDown() override
    {
        // The statement, default locale and formats outlive the fixture, so they are reset for the
        // next test in the process.
        SqlListyNot() = BazowySqlListyNot();
        QLocale::setDefault(QLocale::c());
        UstawFormaty();
    }

    // The main window's model on the list of company f.
    ModelOknaGlownego& lista(int f)
    {
        ustawienia().IDFirma = f;
        // The previous model is destroyed here, so a reference from an earlier call must not be
        // used afterwards.
        model = std::make_unique<ModelOknaGlownego>(dm);
        model->WybierzFirmeNaStarcie();
        model->WczytajListeNot();
        return *model;
    }
    // A filtered statement as the filter builds it, without a text condition.
    static QString filtrowany(const QString& obciazylismy, const QDate& od, const QDate& doDnia)
    {
        // The first argument lands right after ">=", so a caller can append an upper bound, as in
        // "0 and nota.obciazylismy<=999999999". Both dates are inclusive.
        return GlowaSqlListyNot() + "      nota.obciazylismy>=" + obciazylismy + " and \r\n" +
               "      nota.uznalismy>=0 and nota.uznalismy<=999999999 and           \r\n" +
               "      nota.data>=" + QString::number(DzienBazy(od)) + " and nota.data<=" +
               QString::number(DzienBazy(doDnia)) + " and \r\n" + OgonSqlListyNot();
    }
    QString wydruk(const QString& nazwa) const { return srodowisko().folderWydrukow + "/" + nazwa; }
    void zapisz(const QString& sciezka, const QByteArray& tresc)
    {
        QFile f(sciezka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }

    QTemporaryDir katalog;
    BazaTestowa baza;
    // Declared after baza and before model: construction follows this order, and destruction runs
    // in reverse.
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    FalszywyUzytkownik ui;
    std::unique_ptr<ModelOknaGlownego> model;
};
