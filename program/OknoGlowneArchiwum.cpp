// The main window's archive and restore, help links and last-archive
// panel: in a file of their own, so the window's own file stays about the
// note list.
#include "program/Main.h"

#include "announcements/PomocProgramu.h"
#include "app/Komunikaty.h"
#include "app/Srodowisko.h"
#include "archive/ArchiwumDanych.h"
#include "archive/DziennikMemo.h"
#include "archive/OstatnieArchiwum.h"
#include "data/FbZdarzenia.h"
#include "notes/ModelOknaGlownego.h"

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QStatusBar>

void TfrmMain::zbudujArchiwumIPomoc()
{
    dziennik_ = std::make_unique<DziennikMemo>(Memo1_);
    connect(Archiwizacja1, &QAction::triggered, this, [this] { uruchomArchiwum(false); });
    connect(Dearchiwizacja1, &QAction::triggered, this, [this] { uruchomArchiwum(true); });
    connect(mnuPodrecznik, &QAction::triggered, this, [] { Bezpiecznie(PomocProgramu::Podrecznik); });
    connect(mnuStronaInternetowa, &QAction::triggered, this, [] { Bezpiecznie(PomocProgramu::StronaInternetowa); });
    connect(mnuFolderWydrukow, &QAction::triggered, this, [] { Bezpiecznie(PomocProgramu::FolderWydrukow); });
    // A panel of its own: panel 0 stays the filter's.
    panelArchiwum_ = new QLabel;
    panelArchiwum_->setObjectName(QStringLiteral("panelArchiwum"));
    panelArchiwum_->setStyleSheet(QStringLiteral("QLabel { color: #8b0000; background-color: #ffe9a8; padding: 0 6px; }"));
    panelArchiwum_->hide();
    statusBar()->addPermanentWidget(panelArchiwum_);
}

void TfrmMain::uruchomArchiwum(bool odtworzenie)
{
    ArchiwumDanych::Okno okno;
    okno.przedZamknieciem = [this] {
        if (zdarzenia_)
            zdarzenia_->wyrejestruj();
    };
    okno.poOtwarciu = [this] {
        if (zdarzenia_)
            zdarzenia_->zarejestruj();
    };
    okno.WczytajListeNot = [this] { model_->WczytajListeNot(); };
    ArchiwumDanych archiwum(dm_, srodowisko().folderDanych, *dziennik_, okno);
    // The list's reading connection would count as another workstation's
    // and keep the file open: it goes for the service's time, and no
    // refresh opens it again meanwhile (a restore reads the list anew).
    model_->zwolnijOdczyt();
    model_->wstrzymajOdswiezanie(true);
    Bezpiecznie([&] {
        if (odtworzenie)
            archiwum.Dearchiwizuj();
        else
            archiwum.Archiwizuj();
    });
    model_->wstrzymajOdswiezanie(false);
    odswiezPanelArchiwum();
}

void TfrmMain::odswiezPanelArchiwum()
{
    QString tekst;
    try {
        tekst = PanelOstatniegoArchiwum(dm_, QDate::currentDate());
    } catch (const std::exception&) {
        // Without a connection the panel waits for the next look.
    }
    panelArchiwum_->setText(tekst);
    panelArchiwum_->setVisible(!tekst.isEmpty());
}
