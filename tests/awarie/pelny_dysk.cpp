// "Archiwizacja" or "Dearchiwizacja" as the menu runs them, every question
// answered Yes, then the database opened again as the next start opens it.
// The test runs it in a mount namespace of its own whose small tmpfs fills.
//
// pelny_dysk archiwizacja|dearchiwizacja <data folder> <archive>
// prints "komunikaty: ..." (the messages shown), "ostatni: ..." (the last
// one), "archiwum: jest|brak" (a file at the archive's name) and "firmy: ..." (the
// companies of the database opened afterwards, or "firmy! <error>").
#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "app/Komunikaty.h"
#include "app/OtwarcieBazy.h"
#include "archive/ArchiwumDanych.h"
#include "BezDziennika.h"
#include "archive/DziennikUslugi.h"
#include "data/DM.h"
#include "data/FbKlient.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    if (argc < 4)
        return 2;
    const QString tryb = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString baza = folder + QStringLiteral("/kv.fdb");
    FalszywyUzytkownik ui;
    {
        std::unique_ptr<TDataModule1> dm;
        Bezpiecznie([&] { dm = std::make_unique<TDataModule1>(baza, BazaTestowa::uzytkownik(), BazaTestowa::haslo()); });
        if (dm) {
            for (int i = 0; i < 4; ++i)
                ui.odpowiedzi << kIdTak;
            ui.plikiDialogow << QString::fromLocal8Bit(argv[3]);
            BezDziennika dziennik;
            ArchiwumDanych archiwum(*dm, folder, dziennik, {});
            Bezpiecznie([&] {
                if (tryb == QStringLiteral("archiwizacja"))
                    archiwum.Archiwizuj(QDate(2026, 12, 1));
                else
                    archiwum.Dearchiwizuj();
            });
        }
    }
    std::printf("komunikaty: %s\n", qPrintable(ui.teksty().join(QStringLiteral(" | ")).simplified()));
    std::printf("ostatni: %s\n", qPrintable(ui.teksty().value(ui.teksty().size() - 1).simplified()));
    std::printf("archiwum: %s\n", QFileInfo::exists(QString::fromLocal8Bit(argv[3])) ? "jest" : "brak");
    try {
        ui.odpowiedzi.clear();
        const auto dm = OtworzBazeProgramu(baza, BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        FbZapytanie q(dm->IBTransaction1, QStringLiteral("select trim(NAZWA1) from FIRMA order by IDFIRMA"));
        q.otworz();
        QStringList firmy;
        while (q.nastepny())
            firmy << q.tekstPrzyciety(0);
        q.zamknij();
        std::printf("firmy: %s\n", qPrintable(firmy.join(QLatin1Char('|'))));
    } catch (const std::exception& e) {
        std::printf("firmy! %s\n", e.what());
    }
    std::fflush(stdout);
    FbKlient::zakoncz();
    return 0;
}
