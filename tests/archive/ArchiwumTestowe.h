/*
 * Gives the tests two independent views of the same notes: through the program's own connection in
 * dm, and from outside through the isql and gbak processes. A test opens dm first, fills it,
 * queues answers in ui and then calls archiwum(), which ties the connection, the log and the
 * callbacks together. What happened is read back from ui, dziennik and zdarzenia, which keep
 * growing until a test clears them.
 */
#pragma once

// The fixture of the archive and restore tests: a fresh database, the
// scripted seam, a recorded log view and the main window's part played by
// callbacks.

#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "app/Komunikaty.h"
#include "app/Srodowisko.h"
#include "archive/ArchiwumDanych.h"
#include "archive/DziennikUslugi.h"
#include "data/DM.h"
#include "data/FbPolaczenie.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Records every log line but folds a run of lines into one event. Showing the log, writing three
// lines and hiding it gives pokaz, linia, ukryj, so tests can compare the order without knowing
// how many lines the service writes.
class ZapisDziennika : public DziennikUslugi {
public:
    void pokaz() override { zdarzenia << "pokaz"; }
    void dopisz(const QString& linia) override
    {
        linie << linia;
        if (zdarzenia.isEmpty() || zdarzenia.last() != "linia")
            zdarzenia << "linia";
    }
    void ukryj() override { zdarzenia << "ukryj"; }
    QStringList linie;
    QStringList zdarzenia;
};

// isql-fb with list output: "COLUMN value" lines. Without a database the
// script names its own (create database).
inline QString isql(const QString& baza, const QString& sql)
{
    QProcess p;
    QStringList argumenty{"-q", "-ch", "UTF8", "-user", BazaTestowa::uzytkownik(), "-password", BazaTestowa::haslo()};
    if (!baza.isEmpty())
        argumenty << baza;
    p.start(QStringLiteral(KALVET_ISQL), argumenty);
    p.waitForStarted();
    p.write(("set list on;\n" + sql + "\n").toUtf8());
    // The end of input is what makes isql finish. Without it the wait below would last the full 60
    // seconds.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    // Error output is appended to the normal output, so a failed statement shows up in the text
    // that the tests print on failure.
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

inline QString notyWBazie(const QString& baza)
{
    // Gives a single row: the number of notes, and their texts joined with a bar. Tests look for
    // the count after ILE and for fragments of the texts.
    return isql(baza, "select count(*) as ILE, list(trim(TRESC), '|') as TRESCI from (select TRESC from NOTA order by "
                      "IDNOTA);");
}

inline bool gbak(const QStringList& argumenty)
{
    QProcess p;
    p.start(QStringLiteral("gbak"), QStringList{"-user", BazaTestowa::uzytkownik(), "-password", BazaTestowa::haslo()} +
                                        argumenty);
    p.waitForFinished(120000);
    // The exit code means something only after a normal exit, so a crash has to be ruled out
    // first.
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A file that cannot be opened gives the same empty result as an empty file.
inline QByteArray zawartosc(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool zapisz(const QString& plik, const QByteArray& dane)
{
    QFile f(plik);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dane) == dane.size();
}

// The two routes of the services: the embedded engine, and the server on
// 127.0.0.1 that holds the file when the program connects.
enum class Trasa { Wbudowana, Serwer };

inline const char* nazwaTrasy(Trasa t)
{
    return t == Trasa::Serwer ? "through the server" : "embedded";
}

class Archiwum : public ::testing::Test {
protected:
    void SetUp() override
    {
        Srodowisko s;
        s.folderRoboczy = roboczy.path();
        s.folderDanych = baza.folder();
        s.lokalizacjaBazy = baza.folder();
        UstawSrodowisko(s);
    }
    void otworzDm(const QString& nazwa)
    {
        dm = std::make_unique<TDataModule1>(nazwa, BazaTestowa::uzytkownik(), BazaTestowa::haslo());
    }
    // The program's plain path, served by the embedded engine or, while the
    // server holds the file, by the server.
    void otworzDm(Trasa trasa)
    {
        if (trasa == Trasa::Serwer) {
            FbPolaczenie inne;
            inne.otworz(baza.przezSerwer(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
            // The second connection must still be open while dm connects, since that is what makes
            // the server hold the file. It is released at the end of this block, when dm already
            // has its own connection.
            otworzDm(baza.plik());
        } else {
            otworzDm(baza.plik());
        }
    }
    void wypelnij(const QString& tresc)
    {
        const int f = DodajFirme(*dm, QStringLiteral("Archiwalna Łódź"));
        DodajNote(*dm, f, DodajOdbiorce(*dm, f, "Odbiorca"), 45356, 7, 12345000, 0, tresc);
    }
    // Borrows the company and the recipient of an existing note, so wypelnij() has to come first;
    // on an empty table the assertion ends the helper and nothing is added.
    void dodajNote(const QString& tresc)
    {
        FbZapytanie q(dm->IBTransaction1, "select first 1 IDFIRMA, IDKONTRAHENT from NOTA");
        q.otworz();
        ASSERT_TRUE(q.nastepny());
        const int f = static_cast<int>(q.calkowita(0));
        const int k = static_cast<int>(q.calkowita(1));
        q.zamknij();
        DodajNote(*dm, f, k, 45357, 8, 10000, 0, tresc);
    }
    // Notes as the program's own connection sees them now.
    QStringList tresciNot()
    {
        QStringList t;
        FbZapytanie q(dm->IBTransaction1, "select TRESC from NOTA order by IDNOTA");
        q.otworz();
        while (q.nastepny())
            t << q.tekstPrzyciety(0);
        q.zamknij();
        dm->IBTransaction1.zatwierdz();
        return t;
    }
    // Builds a new object on each call. It dereferences dm, so a connection must have been made,
    // and its callbacks point back to this fixture.
    ArchiwumDanych archiwum()
    {
        ArchiwumDanych::Okno okno;
        okno.przedZamknieciem = [this] {
            zdarzenia << "wyrejestruj";
            if (archiwumPo)
                archiwumPo();
        };
        // Looks at the connection at the moment of the call, so the recorded event tells whether
        // the reopening had really succeeded.
        okno.poOtwarciu = [this] { zdarzenia << (dm->IBDatabase1.otwarte() ? "zarejestruj" : "bez polaczenia"); };
        okno.WczytajListeNot = [this] { zdarzenia << "WczytajListeNot"; };
        return ArchiwumDanych(*dm, baza.folder(), dziennik, okno);
    }
    QString tymczasowa() const { return baza.folder() + "/kv.fdb_"; }

    QTemporaryDir roboczy;
    BazaTestowa baza;
    // Members are destroyed in reverse order, so the connection goes before the database and the
    // folders above it. Tests also reset it early, to release the file before another process
    // reads it.
    std::unique_ptr<TDataModule1> dm;
    FalszywyUzytkownik ui;
    ZapisDziennika dziennik;
    QStringList zdarzenia;
    std::function<void()> archiwumPo;  // runs once the connection is closed
};

inline const QString kPytanie = QStringLiteral("Uwaga: aktualne dane zostaną usunięte. Czy wykonać dearchiwizację ?");
inline const QString kNiepowodzenie = QStringLiteral("Dearchiwizacja zakończona niepowodzeniem!");
