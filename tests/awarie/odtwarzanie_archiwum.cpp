// A restore of an archive as the "Dearchiwizacja" command runs it, every
// question answered Yes; the test kills this process at a random moment.
//
// odtwarzanie_archiwum <database> <data folder> <archive>: "start" once the
// database is open, "koniec" when the restore has ended.
#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "archive/ArchiwumDanych.h"
#include "BezDziennika.h"
#include "archive/DziennikUslugi.h"
#include "data/DM.h"
#include "data/FbKlient.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    if (argc < 4)
        return 2;
    try {
        TDataModule1 dm(QString::fromLocal8Bit(argv[1]), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        FalszywyUzytkownik ui;
        ui.odpowiedzi << kIdTak;
        ui.plikiDialogow << QString::fromLocal8Bit(argv[3]);
        BezDziennika dziennik;
        std::printf("start\n");
        std::fflush(stdout);
        ArchiwumDanych(dm, QString::fromLocal8Bit(argv[2]), dziennik, {}).Dearchiwizuj();
        std::printf("koniec %s\n", qPrintable(ui.teksty().join(QStringLiteral(" | "))));
        std::fflush(stdout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    FbKlient::zakoncz();
    return 0;
}
