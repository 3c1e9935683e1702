#include "app/Zmienne.h"

#include "app/Formaty.h"
#include "app/Komunikaty.h"
#include "app/Pliki.h"
#include "app/PlikiStartowe.h"
#include "app/Ustawienia.h"
#include "app/Uzytkownik.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

QByteArray czytajPlik(const QString& plik)
{
    QFile f(plik);
    if (QFileInfo(plik).isDir())
        throw std::runtime_error(
            QStringLiteral("Nie można odczytać pliku %1: to jest folder, a nie plik").arg(plik).toStdString());
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Nie można odczytać pliku %1: %2").arg(plik, f.errorString()).toStdString());
    QByteArray dane = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw std::runtime_error(
            QStringLiteral("Nie można odczytać pliku %1: %2").arg(plik, f.errorString()).toStdString());
    return dane;
}

// Deletes the files erasemb.cfg lists; a name that would reach outside the
// program folder is skipped.
void usunPlikiZListy(const QString& folderProgramu, const QStringList& nazwy)
{
    const QString korzen = QFileInfo(folderProgramu).canonicalFilePath();
    if (korzen.isEmpty())
        return;
    for (const QString& nazwa : nazwy) {
        const CelUsuniecia cel = CelUsunieciaZListy(folderProgramu, korzen, nazwa);
        if (cel.sciezka.isEmpty())
            continue;
        if (cel.dowiazanie) {
            // The link goes, never what it points to.
            QFile::remove(cel.sciezka);
            continue;
        }
        QFile plik(cel.sciezka);
        plik.setPermissions(plik.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
        plik.remove();
    }
}

// A data folder shared by a group (its group may write there) gets a
// database the whole group may read and write, whatever the umask of the
// user who happened to start first.
void dostepDlaGrupy(const QString& folderDanych, const QString& baza)
{
    if (!QFileInfo(folderDanych).permissions().testFlag(QFileDevice::WriteGroup))
        return;
    QFile plik(baza);
    plik.setPermissions(plik.permissions() | QFileDevice::ReadGroup | QFileDevice::WriteGroup);
}

}  // namespace

QString PierwszaLinia(const QString& plik)
{
    return PierwszaLiniaDanych(czytajPlik(plik));
}

WynikStartu InicjalizacjaStartowa(const Platforma& p)
{
    Srodowisko s;
    s.wersja = p.wersja;
    UstawFormaty();
    UstawUstawienia(Ustawienia{});
    if (p.stanPoczatkowy)
        p.stanPoczatkowy();

    s.folderProgramu = p.folderProgramu;
    if (!s.folderProgramu.endsWith(u'/'))
        s.folderProgramu += u'/';
    const QString parametr = p.argumenty.value(0);
    s.folderRoboczy = p.folderDomowy + QStringLiteral("/Merivan/Folder roboczy Kalvet");
    if (!parametr.isEmpty())
        s.folderRoboczy = QDir::cleanPath(QDir(p.folderBiezacy).absoluteFilePath(parametr));
    s.folderWydrukow = s.folderRoboczy + QStringLiteral("/Wydruki");
    UstawSrodowisko(s);

    if (s.folderProgramu.toUpper().contains(QStringLiteral("DYSTRYBUCJA"))) {
        uzytkownik().komunikat(QStringLiteral("UWAGA"),
                               QStringLiteral("Nie można uruchamiac programu z katalogu DYSTRYBUCJA ! Usuń CONFIG.INI"),
                               kFlagiOk);
        return WynikStartu::Przerwany;
    }

    if (parametr.compare(QStringLiteral("NC"), Qt::CaseInsensitive) != 0 && p.glebiaKolorow &&
        p.glebiaKolorow() < 8) {
        uzytkownik().komunikat(QStringLiteral("Nieprawidłowe ustawienie dla karty graficznej"),
                               QStringLiteral("Program może działać jedynie w trybie 256 kolorów (lub więcej).\r\n"
                                              "Proszę zmienić ustawienia karty graficznej i ponownie uruchomić program"),
                               kFlagiInformacja);
        return WynikStartu::Przerwany;
    }

    s.trybSerwisowy = QFileInfo::exists(s.folderProgramu + QStringLiteral("Serwis.txt"));

    // Only an installed program works on the machine's shared data, and it
    // learns so from its own folder: a build or a copy of the program never
    // touches an office's database because one happens to be installed.
    const QString wspolny = p.folderWspolny + QStringLiteral("/Merivan/Kalvet/Dane");
    const bool zainstalowany = QFileInfo(s.folderProgramu + kZnacznikDanychWspolnych).isFile();
    s.folderDanych = (zainstalowany && !p.folderWspolny.isEmpty() && QFileInfo(wspolny).isDir())
                         ? wspolny
                         : s.folderProgramu + QStringLiteral("dane");

    QStringList doUsuniecia;
    try {
        const QString fnet = s.folderProgramu + QStringLiteral("fnet.cfg");
        if (QFileInfo::exists(fnet))
            s.liniaSieciowa = PierwszaLinia(fnet);
        s.lokalizacjaBazy = JestPusty(s.liniaSieciowa) ? s.folderDanych : s.liniaSieciowa;
        const QString erasemb = s.folderProgramu + QStringLiteral("erasemb.cfg");
        if (s.stanowiskoSieciowe() && QFileInfo::exists(erasemb))
            doUsuniecia = LinieListyUsuwanych(czytajPlik(erasemb));
    } catch (const std::exception& e) {
        UstawSrodowisko(s);
        PokazBlad(QString::fromStdString(e.what()));
        return WynikStartu::Przerwany;
    }
    UstawSrodowisko(s);

    UtworzFolder(s.folderDanych);
    UtworzFolder(s.folderRoboczy);
    UtworzFolder(s.folderWydrukow);

    if (s.stanowiskoSieciowe()) {
        usunPlikiZListy(s.folderProgramu, doUsuniecia);
    } else {
        const QString baza = s.folderDanych + QStringLiteral("/kv.fdb");
        const QString szablon = s.folderProgramu + QStringLiteral("kv");
        // Any entry counts, a dangling link included (a disk not mounted):
        // the template never replaces it, the connection then names it.
        const QFileInfo wpis(baza);
        if (wpis.exists() || wpis.isSymLink()) {
            // The template goes only once the database is really there. A
            // link is an installation's, which keeps the template for the
            // next data folder: the link stays.
            if (wpis.exists() && !QFileInfo(szablon).isSymLink())
                QFile::remove(szablon);
        } else if (QFileInfo::exists(szablon)) {
            if (KopiujPlik(szablon, baza)) {
                dostepDlaGrupy(s.folderDanych, baza);
                InformacjaSerwisowa(QStringLiteral("Instalacja nowej bazy"));
            }
        } else {
            PokazBlad(QStringLiteral("Brak szablonu bazy. Proszę o kontakt z Velstro MERIVAN."));
        }
    }

    WczytajUstawienia();
    return WynikStartu::Zakonczony;
}
