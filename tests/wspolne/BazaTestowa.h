#pragma once

#include "DrukQt.h"

#include "data/FbWartosc.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class TDataModule1;

// A fresh database made from the built template in a temporary folder.
// The folder and file are open to the server's user, so the same file can
// be reached through a Firebird server as well.
class BazaTestowa {
public:
    // From the built template, or another one (szablon2026_1_1()).
    explicit BazaTestowa(const QString& zSzablonu = szablon());
    QString folder() const { return katalog_.path(); }
    QString plik() const { return katalog_.path() + QStringLiteral("/kv.fdb"); }
    // host:path for the server on 127.0.0.1
    QString przezSerwer() const { return QStringLiteral("127.0.0.1:") + plik(); }

    static QString szablon();
    // The template of version 2026.1.1, before the payment details.
    static QString szablon2026_1_1();
    static QString uzytkownik();
    static QString haslo();
    // True when the test run has a Firebird server on 127.0.0.1 (the test
    // command starts one and says so through KALVET_TEST_SERWER).
    static bool jestSerwer();

private:
    QTemporaryDir katalog_;
};

// Plain SQL on a database for the tests' own fixtures: runs and commits.
void WykonajSql(TDataModule1& dm, const QString& sql);
// An insert ... returning the new identifier, committed.
int WstawZwracajacId(TDataModule1& dm, const QString& sql, const QList<QPair<QString, FbWartosc>>& parametry);
int DodajFirme(TDataModule1& dm, const QString& nazwa, const QString& szablon = QStringLiteral("NN/MM/RRRR"),
               bool miesieczna = true);
int DodajOdbiorce(TDataModule1& dm, int idFirmy, const QString& nazwa);
int DodajNote(TDataModule1& dm, int idFirmy, int idOdbiorcy, int dzien, int numer, int64_t obciazylismy,
              int64_t uznalismy, const QString& tresc = {});
