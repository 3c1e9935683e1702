// One command of the program on a work and program folder the test made
// read-only (a read-only bind mount in a mount namespace of its own).
//
// tylko_odczyt <folder> <database> ustawienia|lista|wydruk|komunikaty
// prints "komunikaty: ..." (the messages shown, " | " between them).
#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "announcements/PobieranieKomunikatow.h"
#include "app/Formaty.h"
#include "app/Komunikaty.h"
#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "data/FbKlient.h"
#include "dialogs/ModelListyWyboru.h"
#include "notes/FiltrNot.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/SqlListyNot.h"
#include "printing/Wydruki.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

// Sets up the program's global state for the given folder, runs one command with scripted answers
// in place of a user, then prints what was shown and opened. The settings, the list query and the
// filter are globals, so they are set before the command reads them. A command name that matches
// no branch runs nothing and still exits with 0 and empty reports.
int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    if (argc < 4)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString polecenie = QString::fromLocal8Bit(argv[3]);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormaty();
    Srodowisko s;
    s.folderProgramu = folder + QStringLiteral("/");
    s.folderRoboczy = folder;
    s.folderWydrukow = folder + QStringLiteral("/Wydruki");
    UstawSrodowisko(s);
    UstawUstawienia(Ustawienia{});
    SqlListyNot() = BazowySqlListyNot();
    filtrNot() = FiltrNot::domyslny(QDate(2024, 3, 31));
    // Declared outside the guarded call because its collected messages are read after the command
    // ends.
    FalszywyUzytkownik ui;
    Bezpiecznie([&] {
        if (polecenie == QStringLiteral("ustawienia")) {
            ustawienia().IDFirma = 7;
            std::printf("zapisane: %d\n", ZapiszUstawienia() ? 1 : 0);
        } else if (polecenie == QStringLiteral("lista")) {
            ModelListyWyboru lista(folder + QStringLiteral("/Tresci.txt"));
            // The answer is queued first, since Nowy() asks for the text while it runs.
            ui.odpowiedziTekstu << QStringLiteral("Nowa pozycja");
            lista.Nowy();
        } else if (polecenie == QStringLiteral("komunikaty")) {
            // Nothing listens there: the download fails at once.
            PobieranieKomunikatow(folder, QStringLiteral("127.0.0.1:9")).Uruchom();
        } else if (polecenie == QStringLiteral("wydruk")) {
            TDataModule1 dm(QString::fromLocal8Bit(argv[2]), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
            ustawienia().IDFirma = DodajFirme(dm, QStringLiteral("Firma"));
            // 45356 is 5 March 2024, in the same month as the date given to the default filter.
            DodajNote(dm, ustawienia().IDFirma, DodajOdbiorce(dm, ustawienia().IDFirma, QStringLiteral("Odbiorca")),
                      45356, 1, 10000, 0, QStringLiteral("Pozycja"));
            ModelOknaGlownego model(dm);
            model.WybierzFirmeNaStarcie();
            model.WczytajListeNot();
            WydrukBezposredni() = false;
            ui.odpowiedziDrukowania = {1};
            // The inner guard handles a printing failure while dm and model still exist; the outer
            // one would act only after both were destroyed.
            Bezpiecznie([&] { Wydruki(dm, model).actDrukuj(); });
        }
    });
    // The test reads one line per label, so simplified() folds line breaks: "A\nB" prints as "A
    // B".
    std::printf("komunikaty: %s\n", qPrintable(ui.teksty().join(QStringLiteral(" | ")).simplified()));
    std::printf("otwarte: %s\n", qPrintable(ui.otwarteDokumenty.join(QStringLiteral(" | "))));
    std::fflush(stdout);
    // Comes after the lambda, whose end has already destroyed dm.
    FbKlient::zakoncz();
    return 0;
}
