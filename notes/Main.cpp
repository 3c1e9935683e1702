/*
 * Sets up a main window that shows a centred prompt to choose a company, and asks for confirmation
 * before it closes. zamkniete is emitted only after a yes, so a listener can take it as a
 * confirmed exit.
 */
#include "notes/Main.h"

#include "app/Komunikaty.h"
#include "app/Srodowisko.h"
#include "app/Uzytkownik.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStatusBar>

TfrmMain::TfrmMain(TDataModule1& dm, QWidget* rodzic) : QMainWindow(rodzic), dm_(dm)
{
    const Wersja& w = srodowisko().wersja;
    setWindowTitle(QStringLiteral("Kalvet ") + w.WersjaSkrot() + QStringLiteral(" rev.") + w.Rewizja());
    setObjectName(QStringLiteral("frmMain"));
    auto* panel = new QLabel(QStringLiteral("Proszę wybrać firmę"), this);
    panel->setAlignment(Qt::AlignCenter);
    setCentralWidget(panel);
    statusBar()->showMessage(QStringLiteral(" BRAK WYBRANEJ FIRMY"));
}

void TfrmMain::closeEvent(QCloseEvent* zdarzenie)
{
    const int odp = uzytkownik().komunikat(QStringLiteral("Wyjście z programu"),
                                           QStringLiteral("Czy na pewno opuścić program ?"), kFlagiPytanie);
    // Anything other than an explicit yes counts as no: ignoring the event keeps the window open.
    if (odp != kIdTak) {
        zdarzenie->ignore();
        return;
    }
    zdarzenie->accept();
    emit zamkniete();
}
