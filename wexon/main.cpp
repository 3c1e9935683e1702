#include "Form2.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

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

    TForm2 okno(QCoreApplication::applicationDirPath());
    QObject::connect(&okno, &QDialog::finished, &app, &QCoreApplication::quit);
    okno.show();
    return app.exec();
}
