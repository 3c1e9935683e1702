/*
 * Opens the program's windows and hands their answers back to the caller. uruchomOknoGlowne runs
 * the main window and the event loop, and keeps dm_ pointing at the data module for just that
 * time. Methods that need the database test dm_ first; without it they return 0 or pass the call
 * to QtUzytkownik. The request to end from KoniecNaSygnal closes the main window without a
 * question and dismisses the about box.
 */
#include "program/OknaProgramu.h"

#include "announcements/AdresyWWW.h"
#include "announcements/Oprogram.h"
#include "announcements/PobieranieKomunikatow.h"
#include "announcements/WyswietlKomunikat_Vok.h"
#include "app/KoniecNaSygnal.h"
#include "app/Komunikaty.h"
#include "app/Srodowisko.h"
#include "dialogs/Ify_Vok.h"
#include "dialogs/ListaWyboru_Vok.h"
#include "notes/EditNota.h"
#include "notes/Filtr.h"
#include "program/Main.h"
#include "parties/EditFirma_Vok.h"
#include "parties/EditKontrahent_Vok.h"
#include "parties/Firma_Vok.h"
#include "parties/Kontrahent_Vok.h"
#include "printing/PytanieWydruk.h"

#include <QApplication>
#include <QFile>
#include <QScreen>

// A free function outside any namespace, because Q_INIT_RESOURCE declares an external function and
// would not link from inside one.
static void zasobyStylu()
{
    // The resource lives in a static library: nothing else pulls it in.
    Q_INIT_RESOURCE(kalvet);
}

// An empty result means that the style is set; otherwise the text gives the reason and the
// application's style sheet stays as it was.
QString OknaProgramu::zastosujStyl()
{
    // Has to come before the file is opened, or the path in the resources would not be found.
    zasobyStylu();
    QFile plik(QStringLiteral(":/styl/kalvet.qss"));
    if (!plik.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("Nie można zastosować stylu wizualnego: ") + plik.errorString();
    qApp->setStyleSheet(QString::fromUtf8(plik.readAll()));
    return {};
}

void OknaProgramu::pokazOProgramie()
{
    TAboutBox okno;
    // Ends exec() when the program is asked to stop; otherwise the open box would hold up the end.
    QObject::connect(&KoniecNaSygnal::instancja(), &KoniecNaSygnal::koniec, &okno, &QDialog::reject);
    okno.exec();
}

void OknaProgramu::uruchomOknoGlowne(TDataModule1& dm)
{
    // Asked to end before the window was made: the end goes on as usual.
    if (KoniecNaSygnal::instancja().zadany())
        return;
    dm_ = &dm;
    TfrmMain okno(dm);
    QObject::connect(&KoniecNaSygnal::instancja(), &KoniecNaSygnal::koniec, &okno, &TfrmMain::zamknijBezPytania);
    // zamkniete is emitted from inside closeEvent. Queued, the quit waits until that handler has
    // returned and the event loop is running.
    QObject::connect(&okno, &TfrmMain::zamkniete, qApp, &QApplication::quit, Qt::QueuedConnection);
    // The announcements of the start, once the window stands on the screen.
    QObject::connect(&okno, &TfrmMain::pierwszePokazanie, &okno, [] {
        Bezpiecznie([] { PobieranieKomunikatow(srodowisko().folderRoboczy, HostWWW()).Uruchom(); });
    }, Qt::QueuedConnection);
    // Without a window manager "maximized" means nothing: the screen's size.
    if (QScreen* ekran = okno.screen())
        okno.setGeometry(ekran->availableGeometry());
    okno.showMaximized();
    QApplication::exec();
    // From here on the dialogs that need the database behave as without a connection, so none of
    // them uses a data module that the caller may already be destroying.
    dm_ = nullptr;
}

int OknaProgramu::WybierzFirme()
{
    // No connection, no list to choose from.
    if (!dm_)
        return 0;
    return TfrmFirma::WybierzFirme(*dm_, QApplication::activeWindow());
}

int OknaProgramu::WybierzOdbiorce(int idFirmy, bool wybor)
{
    if (!dm_)
        return 0;
    return TfrmKontrahent::WybierzOdbiorce(*dm_, idFirmy, wybor, QApplication::activeWindow());
}

int OknaProgramu::PytanieWyboru(const QString& opis, const QString& tytul, const QString& odpowiedzi,
                                int rozmiarCzcionki)
{
    // This question and the list below work without the database, so they do not test dm_.
    return TfrmIfy::PytanieWyboru(opis, tytul, odpowiedzi, rozmiarCzcionki, QApplication::activeWindow());
}

QString OknaProgramu::WybierzZListy(const QString& tytul, const QString& plik, int szerokosc, int wysokosc)
{
    return TfrmListaWyboru::WybierzZListy(tytul, plik, szerokosc, wysokosc, QApplication::activeWindow());
}

// Companies, recipients and the picklist.
bool OknaProgramu::EdytujFirme(RekordFirmy& dane, bool podglad, const ZapisDialogu<RekordFirmy>& zapisz)
{
    return TfrmEditFirma::EdytujFirme(dane, podglad, zapisz, QApplication::activeWindow());
}

bool OknaProgramu::EdytujOdbiorce(RekordOdbiorcy& dane, bool ukryjAktywny, bool podglad,
                                  const ZapisDialogu<RekordOdbiorcy>& zapisz)
{
    return TfrmEditKontrahent::EdytujOdbiorce(dane, ukryjAktywny, podglad, zapisz, QApplication::activeWindow());
}

// Archive, announcements and help.

void OknaProgramu::PokazKomunikat(const QString& plikKomunikatu)
{
    TfrmWyswietlKomunikat okno(plikKomunikatu, QApplication::activeWindow());
    okno.exec();
}

// Note entry and the note filter.
bool OknaProgramu::EdytujPozycje(const Firma& firma, int tryb, bool podglad, PozycjaNoty& pozycja,
                                 const ZapisDialogu<PozycjaNoty>& zapisz)
{
    if (!dm_)
        return QtUzytkownik::EdytujPozycje(firma, tryb, podglad, pozycja, zapisz);
    return TfrmEditNota::EdytujPozycje(*dm_, firma, tryb, podglad, pozycja, zapisz);
}

int OknaProgramu::EdytujFiltr(FiltrNot& filtr, int idFirmy)
{
    if (!dm_)
        return QtUzytkownik::EdytujFiltr(filtr, idFirmy);
    return TfrmFiltr::EdytujFiltr(*dm_, filtr, idFirmy);
}

// Printing

int OknaProgramu::PytanieDrukowania(const QString& tekst, bool dlaNoty, bool& oryginalIKopia)
{
    TfrmPytanieWydruk okno(tekst, dlaNoty, oryginalIKopia, QApplication::activeWindow());
    // A cancelled dialog gives -1 and leaves oryginalIKopia as the caller passed it; only an
    // accepted one writes the new choice back.
    if (okno.exec() != QDialog::Accepted)
        return -1;
    oryginalIKopia = okno.OryginalIKopia();
    return okno.Wynik();
}
