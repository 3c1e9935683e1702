#include "Form2.h"

#include "app/Poswiadczenia.h"
#include "data/FbKlient.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QTranslator>

#include <unistd.h>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("pl.merivan.Wexon"));
    QIcon wlasna;
    for (int rozmiar : {16, 32, 48, 64})
        wlasna.addFile(QStringLiteral(":/aplikacja/%1/pl.merivan.Wexon.png").arg(rozmiar));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("pl.merivan.Wexon"), wlasna));
    // The window ends the program through finished(); an error box shown
    // before it appears must not end it early.
    app.setQuitOnLastWindowClosed(false);

    // Qt's own Polish texts, so the standard buttons read "Tak"/"Nie".
    QTranslator tlumaczenieQt;
    if (tlumaczenieQt.load(QStringLiteral("qtbase_pl"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&tlumaczenieQt);

    // Root (the menu's "Uruchom jako administrator") writes the line for
    // everyone but keeps no login: root's home is not the user's, and a
    // file of root's in a user's home is one the user cannot change.
    const QString plikPoswiadczen =
        ::geteuid() == 0 ? QString() : DomyslnyPlikPoswiadczen(QProcessEnvironment::systemEnvironment());
    int kod = 0;
    {
        TForm2 okno(QCoreApplication::applicationDirPath(), plikPoswiadczen);
        QObject::connect(&okno, &QDialog::finished, &app, &QCoreApplication::quit);
        okno.show();
        kod = app.exec();
    }
    // A check's client threads end before the process does.
    FbKlient::zakoncz();
    return kod;
}
