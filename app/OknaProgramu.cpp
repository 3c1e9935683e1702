/*
 * Shows the program's real windows and runs the main event loop. uruchomOknoGlowne keeps the data
 * module in dm_ for as long as that loop runs, and the note and filter editors use it from there;
 * outside that time they fall back to QtUzytkownik. The choice dialogs pass straight on to
 * QtUzytkownik, while the others are built on the stack and run modally.
 */
#include "app/OknaProgramu.h"

#include "announcements/AdresyWWW.h"
#include "announcements/Oprogram.h"
#include "announcements/PobieranieKomunikatow.h"
#include "app/Komunikaty.h"
#include "app/Srodowisko.h"
#include "announcements/WyswietlKomunikat_Vok.h"
#include "notes/EditNota.h"
#include "notes/Filtr.h"
#include "notes/Main.h"
#include "printing/PytanieWydruk.h"

#include <QApplication>
#include <QFile>
#include <QScreen>

static void zasobyStylu()
{
    // The resource lives in a static library: nothing else pulls it in.
    Q_INIT_RESOURCE(kalvet);
}

QString OknaProgramu::zastosujStyl()
{
    zasobyStylu();
    QFile plik(QStringLiteral(":/styl/kalvet.qss"));
    // The result is an error text, and an empty string means the style was applied.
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
    dm_ = &dm;
    TfrmMain okno(dm);
    // The queued call lets the window finish its own closing before the loop ends. It also waits
    // for the loop if the signal comes before exec(), when a direct quit would have nothing to
    // end.
    QObject::connect(&okno, &TfrmMain::zamkniete, qApp, &QApplication::quit, Qt::QueuedConnection);
    // The announcements of the start, once the window stands on the screen.
    QObject::connect(&okno, &TfrmMain::pierwszePokazanie, &okno, [] {
        // Bezpiecznie stands inside the slot because an exception must not travel through Qt's
        // event loop.
        Bezpiecznie([] { PobieranieKomunikatow(srodowisko().folderRoboczy, HostWWW()).Uruchom(); });
    }, Qt::QueuedConnection);
    // Without a window manager "maximized" means nothing: the screen's size.
    if (QScreen* ekran = okno.screen())
        okno.setGeometry(ekran->availableGeometry());
    okno.showMaximized();
    QApplication::exec();
    // Cleared before the window is destroyed on return, so later edit calls do not reach a data
    // module the caller may already have released.
    dm_ = nullptr;
}

int OknaProgramu::WybierzFirme()
{
    return QtUzytkownik::WybierzFirme();
}

int OknaProgramu::WybierzOdbiorce(int idFirmy, bool wybor)
{
    return QtUzytkownik::WybierzOdbiorce(idFirmy, wybor);
}

int OknaProgramu::PytanieWyboru(const QString& opis, const QString& tytul, const QString& odpowiedzi,
                                int rozmiarCzcionki)
{
    return QtUzytkownik::PytanieWyboru(opis, tytul, odpowiedzi, rozmiarCzcionki);
}

QString OknaProgramu::WybierzZListy(const QString& tytul, const QString& plik, int szerokosc, int wysokosc)
{
    return QtUzytkownik::WybierzZListy(tytul, plik, szerokosc, wysokosc);
}

// Archive, announcements and help.

void OknaProgramu::PokazKomunikat(const QString& plikKomunikatu)
{
    // The active window becomes the parent, so the dialog stands over it; with none active it is a
    // top-level window.
    TfrmWyswietlKomunikat okno(plikKomunikatu, QApplication::activeWindow());
    okno.exec();
}

// Note entry and the note filter.
bool OknaProgramu::EdytujPozycje(const Firma& firma, int tryb, bool podglad, PozycjaNoty& pozycja)
{
    if (!dm_)
        return QtUzytkownik::EdytujPozycje(firma, tryb, podglad, pozycja);
    return TfrmEditNota::EdytujPozycje(*dm_, firma, tryb, podglad, pozycja);
}

int OknaProgramu::EdytujFiltr(FiltrNot& filtr, int idFirmy)
{
    if (!dm_)
        return QtUzytkownik::EdytujFiltr(filtr, idFirmy);
    return TfrmFiltr::EdytujFiltr(*dm_, filtr, idFirmy);
}

// Printing

int OknaProgramu::PytanieDrukowania(const QString& tekst)
{
    TfrmPytanieWydruk okno(tekst, QApplication::activeWindow());
    // Wynik() is read only after acceptance; closing or cancelling the question gives -1.
    return okno.exec() == QDialog::Accepted ? okno.Wynik() : -1;
}
