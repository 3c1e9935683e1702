#include "app/FolderBlokad.h"
#include "app/KoniecNaSygnal.h"
#include "notes/StanPoczatkowyNot.h"
#include "program/OknaProgramu.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

bool jestEkran()
{
    const QByteArray platforma = qgetenv("QT_QPA_PLATFORM");
    return !platforma.isEmpty() || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The embedded engine's lock folder: the users of the shared data folder
// share the installation's; a user outside the firebird group, which owns
// /tmp/firebird, otherwise gets one of its own.
void folderBlokad()
{
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return;
    const QString grupowy = QStringLiteral("/run/kalvet");
    const bool administrator = ::geteuid() == 0;
    const QString folder = FolderBlokad(grupowy, QStringLiteral("/tmp/firebird"),
                                        QDir::homePath() + QStringLiteral("/.cache/Merivan/firebird"), administrator);
    if (!folder.isEmpty())
        qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
    // Set before the engine is first used: it reads its root once.
    const QString korzen =
        KorzenSilnika(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath(), folder, grupowy);
    if (!korzen.isEmpty() && !qEnvironmentVariableIsSet("FIREBIRD"))
        qputenv("FIREBIRD", QFile::encodeName(korzen));
    if (administrator && !folder.isEmpty() && folder != grupowy)
        std::fprintf(stderr,
                     "Kalvet: uruchomiony jako root używa własnego folderu blokad bazy (%s), nie %s: "
                     "pliki blokad roota odcięłyby od bazy grupę kalvet. Dopóki ten Kalvet ma otwartą "
                     "bazę lokalną, inni użytkownicy jej nie otworzą.\n",
                     qPrintable(folder), qPrintable(grupowy));
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!jestEkran()) {
        std::fprintf(stderr, "Kalvet: brak ekranu (DISPLAY/WAYLAND_DISPLAY nie ustawione); "
                             "bez ekranu uruchom pod Xvfb (pakiet xvfb): xvfb-run -a %s\n", argv[0]);
        return 1;
    }
    folderBlokad();
    QApplication aplikacja(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalvet"));
    // The menu entry's name and icon, also where the theme has no icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("pl.merivan.Kalvet"));
    QIcon wlasna;
    for (int rozmiar : {16, 32, 48, 64, 128})
        wlasna.addFile(QStringLiteral(":/aplikacja/%1x%1/apps/pl.merivan.Kalvet.png").arg(rozmiar));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("pl.merivan.Kalvet"), wlasna));
    // The main window ends the program itself, after its exit question.
    QApplication::setQuitOnLastWindowClosed(false);
    KoniecNaSygnal::instancja();
    ZabezpieczWyjscie();

    // Qt's own dialogs and buttons in Polish: "Tak", "Nie", "Anuluj".
    QTranslator tlumaczenie;
    if (tlumaczenie.load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&tlumaczenie);

    OknaProgramu okna;
    UstawUzytkownika(&okna);

    Platforma platforma;
    platforma.argumenty = QApplication::arguments().mid(1);
    platforma.folderProgramu = QApplication::applicationDirPath() + u'/';
    platforma.folderDomowy = QDir::homePath();
    platforma.folderWspolny = QStringLiteral("/var/lib");
    platforma.folderBiezacy = QDir::currentPath();
    platforma.stanPoczatkowy = UstawStanPoczatkowyNot;
    platforma.glebiaKolorow = [] {
        QScreen* ekran = QGuiApplication::primaryScreen();
        return ekran ? ekran->depth() : 32;
    };

    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const int kod = UruchomKalvet(platforma, okna, [&env](const QString& liniaSieciowa) {
        return WczytajPoswiadczenia(DomyslnyPlikPoswiadczen(env), env, liniaSieciowa);
    });
    WyjscieNormalne();
    return kod;
}
