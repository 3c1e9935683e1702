/*
 * Builds the window around one ModelOknaGlownego and carries commands to it and state back. The
 * menus, buttons and context menu share one set of actions, whose handlers call the model directly
 * or through short-lived command objects. The model answers with signals, on which the window
 * reads the state again and copies it to the widgets. The constructor wires everything up and then
 * has a company chosen; the first show reads the list and registers for database events. Closing
 * saves the column layout and unregisters the events before zamkniete goes out.
 */
#include "program/Main.h"

#include "app/ImageList1.h"
#include "app/Komunikaty.h"
#include "app/Kontrolki.h"
#include "app/Srodowisko.h"
#include "app/UkladNaglowka.h"
#include "app/Uzytkownik.h"
#include "archive/DziennikMemo.h"
#include "data/DM.h"
#include "data/FbZdarzenia.h"
#include "notes/EdycjaNot.h"
#include "notes/FiltrowanieNot.h"
#include "notes/KomorkaListyNot.h"
#include "notes/ListaNot.h"
#include "notes/ModelListyNot.h"
#include "notes/ModelOknaGlownego.h"
#include "notes/PrzesuwaniePozycji.h"
#include "notes/SumyListy.h"
#include "printing/EksportCsv.h"
#include "printing/OsobaWystawiajaca.h"
#include "printing/Wydruki.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString kSekcjaSiatki = QStringLiteral("SiatkaNot");
// The note text keeps at least this much of the grid's width.
constexpr int kNajwezszaTresc = 100;
// Rows the smallest window still shows.
constexpr int kNajmniejWierszy = 3;
// How long a notice of an operation stays in the status bar.
constexpr int kCzasKomunikatuMs = 15000;
}

TfrmMain::TfrmMain(TDataModule1& dm, QWidget* rodzic)
    : QMainWindow(rodzic), dm_(dm), model_(std::make_unique<ModelOknaGlownego>(dm))
{
    setObjectName(QStringLiteral("frmMain"));
    const Wersja& w = srodowisko().wersja;
    setWindowTitle(QStringLiteral("Kalvet ") + w.WersjaSkrot() + QStringLiteral(" rev.") + w.Rewizja());

    // The actions come first because the icons, the context menu, the menu bar and the button row
    // below all take these same objects. Enabling or disabling one in pokazStan therefore reaches
    // each place where it is shown.
    actDodaj = NowaAkcja(this, QStringLiteral("actDodaj"), QStringLiteral("Dodaj"), QKeySequence(Qt::Key_Insert));
    actPopraw = NowaAkcja(this, QStringLiteral("actPopraw"), QStringLiteral("Popraw"), QKeySequence(Qt::Key_F5));
    actPokaz = NowaAkcja(this, QStringLiteral("actPokaz"), QStringLiteral("Pokaż"));
    actKasuj = NowaAkcja(this, QStringLiteral("actKasuj"), QStringLiteral("Kasuj"), QKeySequence(Qt::Key_Delete));
    actDrukuj = NowaAkcja(this, QStringLiteral("actDrukuj"), QStringLiteral("Drukuj"));
    actUp = NowaAkcja(this, QStringLiteral("actUp"), QStringLiteral("Przesuń do góry"));
    actDown = NowaAkcja(this, QStringLiteral("actDown"), QStringLiteral("Przesuń w dół"));
    actFiltr = NowaAkcja(this, QStringLiteral("actFiltr"), QStringLiteral("Filtruj"));
    actZmianaFirmy = NowaAkcja(this, QStringLiteral("actZmianaFirmy"), QStringLiteral("Zmiana firmy"));
    actRejestrNot = NowaAkcja(this, QStringLiteral("actRejestrNot"), QStringLiteral("Zestawienie not"));
    actKopiuj = NowaAkcja(this, QStringLiteral("actKopiuj"), QStringLiteral("Kopiuj notę"));
    mnuOdbiorcy = NowaAkcja(this, QStringLiteral("Odbiorcy1"), QStringLiteral("Odbiorcy"));
    mnuWierszPodwojny = NowaAkcja(this, QStringLiteral("Wierszpodwjny1"), QStringLiteral("Wiersz podwójny"));
    mnuWierszPodwojny->setCheckable(true);
    mnuPodrecznik =
        NowaAkcja(this, QStringLiteral("Podrcznik1"), QStringLiteral("Podręcznik"), QKeySequence(Qt::Key_F1));
    mnuStronaInternetowa =
        NowaAkcja(this, QStringLiteral("StronainternetowaMERIVAN1"), QStringLiteral("Strona internetowa MERIVAN"));
    mnuFolderWydrukow = NowaAkcja(this, QStringLiteral("Folderwydrukw1"), QStringLiteral("Folder wydruków"));
    Archiwizacja1 = NowaAkcja(this, QStringLiteral("Archiwizacja1"), QStringLiteral("Archiwizacja"));
    Dearchiwizacja1 = NowaAkcja(this, QStringLiteral("Dearchiwizacja1"), QStringLiteral("Dearchiwizacja"));
    mnuWyjscie = NowaAkcja(this, QStringLiteral("Wyjscie1"), QStringLiteral("&Wyjście"));
    ImageList1::Ustaw({{actDodaj, ImageList1::Dodaj}, {actPopraw, ImageList1::Popraw}, {actPokaz, ImageList1::Pokaz},
                       {actKasuj, ImageList1::Kasuj}, {actDrukuj, ImageList1::Drukuj}, {actUp, ImageList1::DoGory},
                       {actDown, ImageList1::WDol}, {actFiltr, ImageList1::Filtruj},
                       {actZmianaFirmy, ImageList1::ZmianaFirmy}, {actRejestrNot, ImageList1::RejestrNot},
                       {mnuOdbiorcy, ImageList1::Odbiorcy}, {mnuPodrecznik, ImageList1::Podrecznik},
                       {mnuStronaInternetowa, ImageList1::StronaInternetowa},
                       {mnuFolderWydrukow, ImageList1::FolderWydrukow}, {Archiwizacja1, ImageList1::Archiwizacja},
                       {Dearchiwizacja1, ImageList1::Dearchiwizacja}});
    // The next command puts away the notice of the previous one. Connected
    // before the commands themselves, so a notice a command gives stays.
    for (QAction* a : findChildren<QAction*>())
        connect(a, &QAction::triggered, this, [this] { pokazKomunikat({}); });

    connect(actZmianaFirmy, &QAction::triggered, this, [this] { Bezpiecznie([this] { model_->ZmianaFirmy(); }); });
    // The note list is not re-read after the recipients window.
    connect(mnuOdbiorcy, &QAction::triggered, this, [this] {
        Bezpiecznie([this] { uzytkownik().WybierzOdbiorce(model_->AktualnaFirma.IDFIRMA, false); });
    });
    // triggered carries the new check state and comes from a user's choice or trigger(), not from
    // setChecked. Showing the state in pokazStan therefore does not call back into the model.
    connect(mnuWierszPodwojny, &QAction::triggered, this,
            [this](bool zaznaczony) { model_->UstawWierszPodwojny(zaznaczony); });
    // Leaving by the menu, the button or Esc goes through close(), so that closeEvent can ask its
    // question and save the layout in one place.
    connect(mnuWyjscie, &QAction::triggered, this, &QWidget::close);
    // Note entry, reordering and the filter.
    connect(actDodaj, &QAction::triggered, this, [this] { Bezpiecznie([this] { EdycjaNot(*model_).actDodaj(); }); });
    connect(actPopraw, &QAction::triggered, this, [this] { Bezpiecznie([this] { EdycjaNot(*model_).actPopraw(); }); });
    connect(actPokaz, &QAction::triggered, this, [this] { Bezpiecznie([this] { EdycjaNot(*model_).actPokaz(); }); });
    connect(actKasuj, &QAction::triggered, this, [this] { Bezpiecznie([this] { EdycjaNot(*model_).actKasuj(); }); });
    connect(actKopiuj, &QAction::triggered, this,
            [this] { Bezpiecznie([this] { EdycjaNot(*model_).actKopiuj(QDate::currentDate()); }); });
    connect(actUp, &QAction::triggered, this, [this] { Bezpiecznie([this] { PrzesuwaniePozycji(*model_).actUp(); }); });
    connect(actDown, &QAction::triggered, this,
            [this] { Bezpiecznie([this] { PrzesuwaniePozycji(*model_).actDown(); }); });
    connect(actFiltr, &QAction::triggered, this, [this] { Bezpiecznie([this] { FiltrowanieNot(*model_).actFiltr(); }); });
    connect(actDrukuj, &QAction::triggered, this, [this] { Bezpiecznie([this] { Wydruki(dm_, *model_).actDrukuj(); }); });
    connect(actRejestrNot, &QAction::triggered, this,
            [this] { Bezpiecznie([this] { Wydruki(dm_, *model_).actRejestrNot(); }); });

    modelListy_ = new ModelListyNot(*model_, this);
    dbgNota_ = new QTableView;
    dbgNota_->setObjectName(QStringLiteral("dbgNota"));
    dbgNota_->setAccessibleName(QStringLiteral("Lista pozycji not"));
    dbgNota_->setModel(modelListy_);
    dbgNota_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One selected row matches the model's single current position, which the commands work on.
    dbgNota_->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgNota_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgNota_->setTextElideMode(Qt::ElideRight);
    komorka_ = new KomorkaListyNot(dbgNota_);
    dbgNota_->setItemDelegate(komorka_);
    // Tab leaves the grid for the buttons; the arrows move within it.
    dbgNota_->setTabKeyNavigation(false);
    dbgNota_->verticalHeader()->hide();
    // Rows cannot be dragged to another height: wysokoscWierszy sets them all through the default
    // section size.
    dbgNota_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    dbgNota_->horizontalHeader()->setSectionsMovable(true);
    // The note text takes all the width the window gains, wherever its
    // column stands.
    dbgNota_->horizontalHeader()->setSectionResizeMode(ModelListyNot::TRESC, QHeaderView::Stretch);
    dbgNota_->horizontalHeader()->setHighlightSections(false);
    QFont tytuly = dbgNota_->horizontalHeader()->font();
    tytuly.setBold(true);
    dbgNota_->horizontalHeader()->setFont(tytuly);
    // Room for titles of two bold lines and 8 pixels more: with a line spacing of 16 it is 2 * 16
    // + 8 = 40. najmniejszyRozmiarSiatki reads this minimum back for the height of the grid.
    dbgNota_->horizontalHeader()->setMinimumHeight(2 * QFontMetrics(tytuly).lineSpacing() + 8);
    // Starting widths only; the stored layout restored below may replace them.
    dbgNota_->setColumnWidth(ModelListyNot::sData, 90);
    dbgNota_->setColumnWidth(ModelListyNot::sNumer, 110);
    dbgNota_->setColumnWidth(ModelListyNot::NAZWA1, 220);
    dbgNota_->setColumnWidth(ModelListyNot::sObciazylismy, 120);
    dbgNota_->setColumnWidth(ModelListyNot::sUznalismy, 120);
    // Selection stays visible when the grid has no focus.
    QPalette paleta = dbgNota_->palette();
    paleta.setColor(QPalette::Inactive, QPalette::Highlight, paleta.color(QPalette::Active, QPalette::Highlight));
    paleta.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    paleta.color(QPalette::Active, QPalette::HighlightedText));
    dbgNota_->setPalette(paleta);
    // Restored after the starting widths, which would otherwise overwrite it, and before
    // sectionResized is connected, so that restoring does not run the handler for each column.
    PrzywrocUkladNaglowka(dbgNota_->horizontalHeader(), kSekcjaSiatki);
    // Columns without an entry in szerokoscKwot_ get 0 from value(), so the first test lets them
    // through at any width.
    connect(dbgNota_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int kolumna, int, int rozmiar) {
        // An amount column never gets narrower than its widest amount: a
        // cut or wrapped amount would read as another number.
        if (rozmiar < szerokoscKwot_.value(kolumna)) {
            // This sends sectionResized again from inside the handler. With a limit of 130 and a
            // drag to 100, the inner call gets 130, passes the test and updates the smallest size;
            // the outer call has then nothing left to do and returns.
            dbgNota_->setColumnWidth(kolumna, szerokoscKwot_.value(kolumna));
            return;
        }
        // The note text is stretched and counts in the smallest size with a fixed width, so its
        // own changes, which come with each resizing of the window, alter nothing there.
        if (kolumna != ModelListyNot::TRESC)
            najmniejszyRozmiarSiatki();
    });

    menuKontekstowe_ = new QMenu(this);
    menuKontekstowe_->addActions({actDodaj, actPopraw, actPokaz, actKopiuj});
    menuKontekstowe_->addSeparator();
    menuKontekstowe_->addAction(actKasuj);
    menuKontekstowe_->addSeparator();
    menuKontekstowe_->addActions({actUp, actDown});
    dbgNota_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the point in viewport coordinates, so it is the viewport that maps it.
    // Mapping from the grid itself would put the menu too high by the height of the header.
    connect(dbgNota_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { menuKontekstowe_->popup(dbgNota_->viewport()->mapToGlobal(p)); });

    // The dialog opens once the double-click is done with, not inside it.
    connect(dbgNota_, &QAbstractItemView::doubleClicked, this, &TfrmMain::otworzBiezacy, Qt::QueuedConnection);
    // The filter sees key presses before the grid does, so typed characters reach the model's
    // search instead of the view's own keyboard search.
    dbgNota_->installEventFilter(this);

    // setModel gives the view a new selection model, so this connection has to come after it;
    // another setModel later would leave the connection on the old one.
    connect(dbgNota_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& biezacy) {
                // An invalid index means that the grid has no current row; the model's position
                // then stays as it was.
                if (biezacy.isValid())
                    model_->ustawBiezacy(biezacy.row());
            });

    pnlWyborFirmy_ = new QLabel(QStringLiteral("Proszę wybrać firmę"));
    pnlWyborFirmy_->setObjectName(QStringLiteral("pnlWyborFirmy"));
    pnlWyborFirmy_->setAlignment(Qt::AlignCenter);
    pnlWyborFirmy_->setAutoFillBackground(true);
    QFont duza = pnlWyborFirmy_->font();
    duza.setPointSizeF(duza.pointSizeF() * 2.4);
    duza.setBold(true);
    pnlWyborFirmy_->setFont(duza);
    // The way to the first company is on the screen.
    auto* bbtnZmianaFirmy = new QPushButton(QStringLiteral("Zmiana firmy"), pnlWyborFirmy_);
    bbtnZmianaFirmy->setObjectName(QStringLiteral("bbtnZmianaFirmy"));
    bbtnZmianaFirmy->setAccessibleName(QStringLiteral("Zmiana firmy"));
    QFont przyciskFont = font();
    przyciskFont.setPointSizeF(przyciskFont.pointSizeF() * 1.3);
    bbtnZmianaFirmy->setFont(przyciskFont);
    bbtnZmianaFirmy->setMinimumSize(200, 40);
    bbtnZmianaFirmy->setIcon(actZmianaFirmy->icon());
    // The click triggers the action instead of calling the model, so the button takes the same
    // path as the menu entry, with the previous notice put away first.
    connect(bbtnZmianaFirmy, &QPushButton::clicked, actZmianaFirmy, &QAction::trigger);
    auto* ukladWyboru = new QVBoxLayout(pnlWyborFirmy_);
    ukladWyboru->addStretch(5);
    ukladWyboru->addWidget(bbtnZmianaFirmy, 0, Qt::AlignHCenter);
    ukladWyboru->addStretch(3);

    // Over the whole client area while a service runs (DziennikMemo).
    Memo1_ = new QPlainTextEdit(this);
    Memo1_->setObjectName(QStringLiteral("Memo1"));
    Memo1_->setAccessibleName(QStringLiteral("Dziennik archiwizacji"));
    Memo1_->setReadOnly(true);
    Memo1_->hide();

    auto* srodek = new QWidget;
    auto* siatkaUklad = new QGridLayout;
    siatkaUklad->setContentsMargins(0, 0, 0, 0);
    siatkaUklad->addWidget(dbgNota_, 0, 0);
    // Both widgets share one cell. The panel is added after the grid and fills its background, so
    // it covers the grid while no company is chosen; pokazStan needs to switch only the panel.
    siatkaUklad->addWidget(pnlWyborFirmy_, 0, 0);
    auto* uklad = new QVBoxLayout(srodek);
    uklad->setContentsMargins(4, 4, 4, 4);
    uklad->addLayout(siatkaUklad, 1);
    uklad->addWidget(zbudujPrzyciski());
    setCentralWidget(srodek);

    panelFiltru_ = new QLabel(QStringLiteral(" "));
    panelFiltru_->setObjectName(QStringLiteral("panelFiltru"));
    panelFiltru_->setAlignment(Qt::AlignCenter);
    panelFiltru_->setMinimumWidth(120);
    panelFirmy_ = new QLabel;
    panelFirmy_->setObjectName(QStringLiteral("panelFirmy"));
    // What was typed in the list, while a search is going on.
    panelSzukania_ = new QLabel;
    panelSzukania_->setObjectName(QStringLiteral("panelSzukania"));
    panelSzukania_->hide();
    statusBar()->addWidget(panelFiltru_);
    statusBar()->addWidget(panelSzukania_);
    statusBar()->addWidget(panelFirmy_, 1);
    // What the last operation did, e.g. where it saved a PDF: selectable,
    // so the path can be copied. Over the status bar across the whole
    // window, wrapped, so it shows whole (the status bar's panels leave it
    // little room); a long one never widens the window. For a while only.
    panelKomunikatu_ = new QLabel;
    panelKomunikatu_->setObjectName(QStringLiteral("panelKomunikatu"));
    panelKomunikatu_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panelKomunikatu_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    panelKomunikatu_->setWordWrap(true);
    panelKomunikatu_->setFrameShape(QFrame::StyledPanel);
    panelKomunikatu_->setMargin(3);
    panelKomunikatu_->hide();
    uklad->addWidget(panelKomunikatu_);
    czasKomunikatu_ = new QTimer(this);
    czasKomunikatu_->setObjectName(QStringLiteral("czasKomunikatu"));
    czasKomunikatu_->setSingleShot(true);
    czasKomunikatu_->setInterval(kCzasKomunikatuMs);
    connect(czasKomunikatu_, &QTimer::timeout, this, [this] { pokazKomunikat({}); });
    connect(model_.get(), &ModelOknaGlownego::komunikatStanu, this, &TfrmMain::pokazKomunikat);
    // An empty search text hides the panel, so the end of a search needs no signal of its own.
    connect(model_.get(), &ModelOknaGlownego::szukanaZmieniona, this, [this] {
        const QString& szukana = model_->lokSzukana();
        panelSzukania_->setText(QStringLiteral(" Szukane: ") + szukana);
        panelSzukania_->setVisible(!szukana.isEmpty());
    });
    // The count and the sums of the listed positions, at the right.
    auto* panelSum = new QLabel(SumyListy{}.tekst());
    panelSum->setObjectName(QStringLiteral("panelSum"));
    statusBar()->addPermanentWidget(panelSum);
    // This slot and the next one read model_->sumy(), so the sums must be ready before the model
    // emits listaWczytana.
    connect(model_.get(), &ModelOknaGlownego::listaWczytana, this, &TfrmMain::kolumnyKwotWCalosci);
    connect(model_.get(), &ModelOknaGlownego::listaWczytana, panelSum,
            [this, panelSum] { panelSum->setText(model_->sumy().tekst()); });
    // A refresh in the background that takes a while says so; the list
    // stays usable meanwhile.
    auto* panelOdczytu = new QLabel(QStringLiteral(" Odczyt listy… "));
    panelOdczytu->setObjectName(QStringLiteral("panelOdczytu"));
    auto* postepOdczytu = new QProgressBar;
    postepOdczytu->setObjectName(QStringLiteral("postepOdczytu"));
    postepOdczytu->setAccessibleName(QStringLiteral("Odczyt listy"));
    // Equal limits turn the bar into a busy indicator, as no share of the reading is known here.
    postepOdczytu->setRange(0, 0);
    postepOdczytu->setMaximumWidth(80);
    postepOdczytu->setMaximumHeight(panelOdczytu->sizeHint().height());
    statusBar()->addPermanentWidget(panelOdczytu);
    statusBar()->addPermanentWidget(postepOdczytu);
    panelOdczytu->hide();
    postepOdczytu->hide();
    connect(model_.get(), &ModelOknaGlownego::postepOdczytu, this, [panelOdczytu, postepOdczytu](bool trwa) {
        panelOdczytu->setVisible(trwa);
        postepOdczytu->setVisible(trwa);
    });

    zbudujMenu();
    zbudujArchiwumIPomoc();

    // Shortcuts work within their window by default, so Esc pressed in a separate dialog does not
    // close the main window.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    connect(model_.get(), &ModelOknaGlownego::stanZmieniony, this, &TfrmMain::pokazStan);
    connect(model_.get(), &ModelOknaGlownego::biezacyZmieniony, this, &TfrmMain::pokazBiezacy);

    EnterNaPrzyciskach(this);
    // Runs after the connections above, so that changes of state made by the choice already reach
    // the window. The pokazStan that follows fills the widgets even when no signal came.
    Bezpiecznie([this] { model_->WybierzFirmeNaStarcie(); });
    pokazStan();
}

TfrmMain::~TfrmMain()
{
    // model_ is a member and is destroyed before QObject's destructor deletes the child objects,
    // so objects that depend on it are removed here by hand. zdarzenia_ is null when the window
    // was never shown, and deleting null does nothing.
    delete zdarzenia_;
    // The grid's model reads the window's model: it goes first.
    dbgNota_->setModel(nullptr);
    delete modelListy_;
}

// Needs the actions already made by the constructor, which stay owned by the window. The two
// actions created here from a text belong to their menus and have no field, so pokazStan leaves
// them enabled.
void TfrmMain::zbudujMenu()
{
    QMenu* noty = menuBar()->addMenu(QStringLiteral("&Noty"));
    noty->addActions({actDodaj, actPopraw, actPokaz, actKopiuj});
    noty->addSeparator();
    noty->addAction(actKasuj);

    QMenu* listy = menuBar()->addMenu(QStringLiteral("Listy"));
    listy->addAction(mnuOdbiorcy);

    QMenu* ust = menuBar()->addMenu(QStringLiteral("&Ustawienia"));
    ust->addAction(actZmianaFirmy);
    ust->addSeparator();
    ust->addAction(mnuWierszPodwojny);
    ust->addSeparator();
    QAction* wystawil = ust->addAction(QStringLiteral("Osoba wystawiająca noty..."));
    wystawil->setObjectName(QStringLiteral("actOsobaWystawiajaca"));
    connect(wystawil, &QAction::triggered, this, [] { Bezpiecznie(UstawOsobeWystawiajaca); });

    QMenu* zest = menuBar()->addMenu(QStringLiteral("&Zestawienia"));
    zest->addAction(actRejestrNot);
    QAction* eksport = zest->addAction(QStringLiteral("Eksport do arkusza (CSV)"));
    eksport->setIcon(ImageList1::Ikona(ImageList1::EksportCsv));
    eksport->setObjectName(QStringLiteral("actEksportCsv"));
    connect(eksport, &QAction::triggered, this,
            [this] { Bezpiecznie([this] { EksportCsv(*model_).actEksportCsv(); }); });

    QMenu* pomoc = menuBar()->addMenu(QStringLiteral("&Pomoc"));
    pomoc->addActions({mnuPodrecznik, mnuStronaInternetowa});
    pomoc->addSeparator();
    pomoc->addAction(mnuFolderWydrukow);
    pomoc->addSeparator();
    pomoc->addActions({Archiwizacja1, Dearchiwizacja1});

    // A menu-bar entry that acts at once.
    menuBar()->addAction(mnuWyjscie);
}

// The returned bar has no parent yet; the caller must put it in a layout, which takes it over.
QWidget* TfrmMain::zbudujPrzyciski()
{
    auto* pasek = new QWidget;
    pasek->setObjectName(QStringLiteral("pnlPrzyciski"));
    auto* uklad = new QHBoxLayout(pasek);
    uklad->setContentsMargins(0, 4, 0, 0);
    // The lambda holds uklad by reference, so it may be used only inside this method. Buttons
    // appear in the order of the calls.
    auto przycisk = [&](QAction* a, const QString& nazwa) {
        QToolButton* b = PrzyciskAkcji(a, nazwa);
        // A mouse click leaves the focus where it was, so after a click the arrows and the search
        // still work in the grid; Tab can reach the buttons all the same.
        b->setFocusPolicy(Qt::TabFocus);
        uklad->addWidget(b);
        return b;
    };
    przycisk(actDodaj, QStringLiteral("bbtnDodaj"));
    przycisk(actPopraw, QStringLiteral("bbtnPopraw"));
    przycisk(actPokaz, QStringLiteral("bbtnPokaz"));
    przycisk(actKasuj, QStringLiteral("bbtnKasuj"));
    przycisk(actDrukuj, QStringLiteral("bbtnDrukuj"));
    przycisk(actFiltr, QStringLiteral("bbtnFiltruj"));
    uklad->addStretch(1);
    auto* wyjscie = new QToolButton;
    wyjscie->setObjectName(QStringLiteral("bbtnWyjscie"));
    wyjscie->setText(QStringLiteral("Wyjście"));
    // Only the button: the menu bar would show the picture instead of the text.
    wyjscie->setIcon(ImageList1::Ikona(ImageList1::Wyjscie));
    wyjscie->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    wyjscie->setMinimumWidth(90);
    connect(wyjscie, &QToolButton::clicked, this, &QWidget::close);
    uklad->addWidget(wyjscie);
    return pasek;
}

// Copies the whole state each time instead of tracking what changed, so it may run at any moment
// and repeatedly. It touches the actions, the grid and the panels, and so must not run before the
// constructor has built them.
void TfrmMain::pokazStan()
{
    const ModelOknaGlownego::Akcje& a = model_->akcje();
    actDodaj->setEnabled(a.dodaj);
    actPopraw->setEnabled(a.popraw);
    actPokaz->setEnabled(a.pokaz);
    actKasuj->setEnabled(a.kasuj);
    actDrukuj->setEnabled(a.drukuj);
    actUp->setEnabled(a.up);
    actDown->setEnabled(a.down);
    actKopiuj->setEnabled(a.kopiuj);
    // Recipients belong to a company: none to list or add without one.
    mnuOdbiorcy->setEnabled(!model_->brakFirmy());
    // setChecked does not emit triggered, so this does not come back to UstawWierszPodwojny.
    mnuWierszPodwojny->setChecked(model_->wierszPodwojny());
    wysokoscWierszy();
    panelFiltru_->setText(model_->panelFiltru());
    panelFirmy_->setText(model_->panelFirmy());
    pnlWyborFirmy_->setVisible(model_->brakFirmy());
}

void TfrmMain::wysokoscWierszy()
{
    // The cells draw as many lines as a row holds, never part of another.
    const int linie = model_->wierszPodwojny() ? 2 : 1;
    komorka_->ustawLinie(linie);
    // With a line spacing of 16 a single row is 16 + 6 = 22 pixels high and a double one 2 * 16 +
    // 6 = 38.
    const int wysokosc = linie * dbgNota_->fontMetrics().lineSpacing() + 6;
    // The minimum first: a default below the old minimum would be clamped.
    dbgNota_->verticalHeader()->setMinimumSectionSize(wysokosc);
    dbgNota_->verticalHeader()->setDefaultSectionSize(wysokosc);
    dbgNota_->viewport()->update();
    // The smallest height counts rows of the default size, so it is worked out only after that
    // size has been set.
    najmniejszyRozmiarSiatki();
}

void TfrmMain::kolumnyKwotWCalosci()
{
    // The widest text of a column is that of its largest or its most
    // negative amount, found with the sums.
    const SumyListy& sumy = model_->sumy();
    // Both ends of the range are measured, because a minus sign can make the lowest amount wider
    // than the highest. Zero is measured as well, so the limit is at least the width of a zero
    // amount, whatever the range holds.
    const auto szerokosc = [this](int64_t a, int64_t b) {
        int s = 0;
        for (const QString& t : {KwotaListy(a), KwotaListy(b), KwotaListy(0)})
            s = qMax(s, komorka_->szerokoscDlaTekstu(t, dbgNota_));
        return s;
    };
    // The limits are stored before any column is widened: setColumnWidth runs the sectionResized
    // handler, which must compare with the limits of this list and not with those of the previous
    // one.
    szerokoscKwot_[ModelListyNot::sObciazylismy] = szerokosc(sumy.obciazylismyOd, sumy.obciazylismyDo);
    szerokoscKwot_[ModelListyNot::sUznalismy] = szerokosc(sumy.uznalismyOd, sumy.uznalismyDo);
    // Columns only grow here. One of 120 pixels that needs 150 goes to 150; if the next list needs
    // 90, the column stays at 150, but the user may now drag it down to 90.
    for (int k : {ModelListyNot::sObciazylismy, ModelListyNot::sUznalismy})
        if (dbgNota_->columnWidth(k) < szerokoscKwot_.value(k))
            dbgNota_->setColumnWidth(k, szerokoscKwot_.value(k));
}

void TfrmMain::najmniejszyRozmiarSiatki()
{
    // The smallest window shows every column whole, the note text with
    // some room, and a few rows: from there on each pixel the window gains
    // goes to the note text. A column made very wide by hand may still
    // need the scroll bar rather than a window wider than the screen.
    const QHeaderView* naglowek = dbgNota_->horizontalHeader();
    // Starts from the fixed share of the note text, which the loop skips. The five starting widths
    // give 100 + 90 + 110 + 220 + 120 + 120 = 760 before the frame and the scroll bar are added.
    int szerokosc = kNajwezszaTresc;
    for (int k = 0; k < naglowek->count(); ++k)
        if (k != ModelListyNot::TRESC && !naglowek->isSectionHidden(k))
            szerokosc += naglowek->sectionSize(k);
    const int ramka = 2 * dbgNota_->frameWidth();
    szerokosc += ramka + dbgNota_->verticalScrollBar()->sizeHint().width();
    // With 1366 pixels available the width is held to 1346. Without a screen no limit applies.
    if (const QScreen* ekran = screen())
        szerokosc = qMin(szerokosc, ekran->availableGeometry().width() - 20);
    // With a header of 40, rows of 22 and a frame of 1 pixel on each side the height is 2 + 40 + 3
    // * 22 = 108.
    const int wysokosc = ramka + naglowek->minimumHeight()
                         + kNajmniejWierszy * dbgNota_->verticalHeader()->defaultSectionSize();
    dbgNota_->setMinimumSize(szerokosc, wysokosc);
}

// Carries the position from the model to the grid, while the currentRowChanged handler carries it
// the other way. If the grid's current row moves here, the same row is handed back to
// ustawBiezacy, so repeating a value there must not start a new round of signals.
void TfrmMain::pokazBiezacy()
{
    PokazBiezacyWSiatce(dbgNota_, model_->biezacy(), 0);
}

void TfrmMain::otworzBiezacy()
{
    // A negative position means that no row is current, as with an empty list.
    if (model_->biezacy() < 0)
        return;
    // Triggering the action keeps its whole path: the old notice is put away and the command runs
    // inside Bezpiecznie. The enabled state set by pokazStan decides between the two, and with
    // both disabled nothing happens.
    if (actPopraw->isEnabled())
        actPopraw->trigger();
    else if (actPokaz->isEnabled())
        actPokaz->trigger();
}

void TfrmMain::pokazKomunikat(const QString& tekst)
{
    panelKomunikatu_->setText(tekst);
    panelKomunikatu_->setToolTip(tekst);
    panelKomunikatu_->setVisible(!tekst.isEmpty());
    // start() on a running timer begins the count anew, so each notice gets its full time: one
    // that comes 10 seconds after another stays until second 25, not 15. An empty text stops the
    // timer, as nothing is left to hide.
    if (tekst.isEmpty())
        czasKomunikatu_->stop();
    else
        czasKomunikatu_->start();
}

bool TfrmMain::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == dbgNota_ && zdarzenie->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(zdarzenie);
        const int klawisz = k->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            // Returning true ends the handling of the key here, so the grid does not act on it as
            // well.
            otworzBiezacy();
            return true;
        }
        if (klawisz == Qt::Key_Backspace) {
            model_->CofnijWSiatce();
            return true;
        }
        // A character typed goes to the search, also one typed with AltGr
        // (Ctrl+Alt on some systems); Ctrl or Alt alone makes a shortcut.
        const QString tekst = k->text();
        const Qt::KeyboardModifiers m = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        // A letter typed as Ctrl+Alt has both flags in m, which equals neither flag alone, so it
        // goes to the search; Ctrl+C has only one and goes on to the grid. Arrows give no text,
        // and control characters such as Tab are not printable, so they pass on too.
        if (tekst.size() == 1 && tekst[0].isPrint() && m != Qt::ControlModifier && m != Qt::AltModifier) {
            model_->ZnakWSiatce(tekst[0]);
            return true;
        }
    }
    return QMainWindow::eventFilter(obiekt, zdarzenie);
}

void TfrmMain::showEvent(QShowEvent* zdarzenie)
{
    QMainWindow::showEvent(zdarzenie);
    // A window can be shown again, for example after being hidden, but the list is read and the
    // event registered only the first time.
    if (pokazane_)
        return;
    pokazane_ = true;
    if (srodowisko().stanowiskoSieciowe()) {
        Archiwizacja1->setVisible(false);
        Dearchiwizacja1->setVisible(false);
    }
    Bezpiecznie([this] { model_->WczytajListeNot(); });
    Bezpiecznie([this] {
        // The field is set before zarejestruj is called, so closeEvent and the destructor can
        // reach the object even if registering throws. The signal is connected first too, so that
        // no event arrives without a receiver.
        zdarzenia_ = new FbZdarzenia(dm_.IBDatabase1, QStringLiteral("OdswiezNota"));
        connect(zdarzenia_, &FbZdarzenia::zdarzenie, this, [this] { Bezpiecznie([this] { model_->OdswiezNota(); }); });
        zdarzenia_->zarejestruj();
    });
    odswiezPanelArchiwum();
    // Emitted while showEvent is still running; a receiver that opens a dialog should connect with
    // a queued connection, so that showing the window can finish first.
    emit pierwszePokazanie();
}

void TfrmMain::zamknijBezPytania()
{
    // Set before close(), because close() calls closeEvent directly and the flag is read there.
    bezPytania_ = true;
    close();
}

void TfrmMain::closeEvent(QCloseEvent* zdarzenie)
{
    // A window already closing is tested first, so a second request asks nothing and is ignored.
    // bezPytania_ comes before the question, so an ending session does not wait for an answer.
    if (zamykane_ || (!bezPytania_ && !model_->PotwierdzWyjscie())) {
        zdarzenie->ignore();
        return;
    }
    // Set only after the question has been passed: a refusal leaves the flag false, and the user
    // can try to close again.
    zamykane_ = true;
    // The layout has to be saved while the grid still has its model, because the destructor takes
    // the model away and the header loses its columns with it.
    ZapiszUkladNaglowka(dbgNota_->horizontalHeader(), kSekcjaSiatki);
    // Null when the window is closed without ever having been shown.
    if (zdarzenia_)
        zdarzenia_->wyrejestruj();
    zdarzenie->accept();
    emit zamkniete();
}
