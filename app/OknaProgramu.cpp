#include "app/OknaProgramu.h"

#include "announcements/Oprogram.h"
#include "notes/Main.h"

#include <QApplication>
#include <QFile>

QString OknaProgramu::zastosujStyl()
{
    QFile plik(QStringLiteral(":/styl/kalvet.qss"));
    if (!plik.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("Nie można zastosować stylu wizualnego: ") + plik.errorString();
    qApp->setStyleSheet(QString::fromUtf8(plik.readAll()));
    return {};
}

void OknaProgramu::pokazOProgramie()
{
    TAboutBox okno;
    okno.exec();
}

void OknaProgramu::uruchomOknoGlowne(TDataModule1& dm)
{
    TfrmMain okno(dm);
    QObject::connect(&okno, &TfrmMain::zamkniete, qApp, &QApplication::quit, Qt::QueuedConnection);
    okno.showMaximized();
    QApplication::exec();
}
