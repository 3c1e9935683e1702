// A workstation typing notes as fast as it can: each position goes through
// the main window's logic ("Dodaj", the note dialog, OK), and once it is
// committed its line is written and flushed to stdout. The test kills this
// process at a random moment and compares the lines with the database.
//
// wstawianie_not <database> : "NUMER|OBCIAZYLISMY|TRESC" per position.
#include "StanMarca2024.h"
#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "app/Formaty.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "data/FbKlient.h"
#include "notes/EdycjaNot.h"
#include "notes/FiltrNot.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/SqlListyNot.h"
#include "PozycjaAwarii.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    if (argc < 2)
        return 2;
    UstawStanNot();
    try {
        TDataModule1 dm(QString::fromLocal8Bit(argv[1]), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        const int firma = DodajFirme(dm, QStringLiteral("Firma"), QStringLiteral("NN/MM/RRRR"), true);
        const int odbiorca = DodajOdbiorce(dm, firma, QStringLiteral("Odbiorca"));
        ustawienia().IDFirma = firma;
        FalszywyUzytkownik ui;
        ModelOknaGlownego model(dm);
        model.WybierzFirmeNaStarcie();
        model.WczytajListeNot();
        std::printf("gotowe\n");
        std::fflush(stdout);
        for (int numer = 1; numer <= kNajwiecejPozycjiAwarii; ++numer) {
            ui.odpowiedziWyboru << 1;  // "Nową notę"
            ui.odpowiedziPozycji << [&](PozycjaNoty& p) {
                p.Numer = numer;
                p.IDKontrahent = odbiorca;
                p.Obciazylismy = KwotaPozycjiAwarii(numer);
                p.Tresc = TrescPozycjiAwarii(numer);
                return true;
            };
            EdycjaNot(model).actDodaj();
            if (!ui.teksty().isEmpty() || model.lista().liczba() != numer) {
                std::fprintf(stderr, "%s\n", qPrintable(ui.teksty().join(QStringLiteral(" | "))));
                return 1;
            }
            std::printf("%s\n", qPrintable(WierszPozycjiAwarii(numer)));
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    FbKlient::zakoncz();
    return 0;
}
