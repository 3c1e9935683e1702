/*
 * Gives the note tests one starting state and a short way to read the loaded list back. SetUp adds
 * the company and its recipients and selects that company in the settings; a test that needs notes
 * at the start inserts them and then calls start(), which picks the company and loads the list.
 */
#pragma once

#include "StanMarca2024.h"
#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "app/Formaty.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "data/DataDnia.h"
#include "data/FbZapytanie.h"
#include "notes/FiltrNot.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/SqlListyNot.h"

#include <gtest/gtest.h>

#include <QLocale>

// A fresh database with one company (monthly numbering, NN/MM/RRRR), two
// recipients, the main window's model and the scripted seam.
class UkladNot : public ::testing::Test {
protected:
    void SetUp() override
    {
        UstawStanNot();
        firma = DodajFirme(dm, "Firma testowa", "NN/MM/RRRR", true);
        odbiorca = DodajOdbiorce(dm, firma, "Odbiorca");
        drugi = DodajOdbiorce(dm, firma, "Drugi odbiorca");
        ustawienia().IDFirma = firma;
    }
    void TearDown() override
    {
        // The default locale is shared by the whole process, so one changed in a test would
        // otherwise reach the next.
        QLocale::setDefault(QLocale::system());
        UstawFormaty();
    }
    void start()
    {
        model.WybierzFirmeNaStarcie();
        model.WczytajListeNot();
    }
    // Contents of the list in order: "NUMER/day:TRESC".
    QStringList lista() const
    {
        QStringList w;
        for (int i = 0; i < model.lista().liczba(); ++i)
            w << QStringLiteral("%1/%2:%3")
                     .arg(model.lista().wiersz(i).NUMER)
                     .arg(model.lista().wiersz(i).DATA)
                     .arg(model.lista().TRESC(i));
        return w;
    }
    QList<int> idNot() const
    {
        QList<int> w;
        for (int i = 0; i < model.lista().liczba(); ++i)
            w << model.lista().wiersz(i).IDNOTA;
        return w;
    }

    // Order matters: dm opens the file of baza, and model works on dm. Destruction runs the other
    // way round.
    BazaTestowa baza;
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    FalszywyUzytkownik ui;
    ModelOknaGlownego model{dm};
    int firma = 0, odbiorca = 0, drugi = 0;
};

// Days counted from 30 December 1899, which is day 0.
constexpr int k5Marca2024 = 45356;
