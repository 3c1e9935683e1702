/*
 * Builds the window where the server, path, database user and password of a workstation are
 * edited, and hands its clicks to konfiguracja_. The constructor creates the widgets, fixes the
 * size and then fills the fields from the stored entry. Saving or choosing the local database
 * closes the window only when konfiguracja_ answers Close. A connection check goes to
 * sprawdzanie_, which answers through its gotowe signal; the inputs stay disabled until then or
 * until the user gives up. Messages go through a callback that defaults to a modal QMessageBox
 * built from the flags.
 */
#include "Form2.h"

#include "app/OknoKomunikatu.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <limits>
#include <utility>

namespace {

// The label must already carry its text, because that text is copied here as the field's
// accessible name. The field belongs to rodzic.
QLineEdit* poleTekstowe(QLabel* etykieta, const QString& nazwa, QWidget* rodzic)
{
    auto* pole = new QLineEdit(rodzic);
    pole->setObjectName(nazwa);
    // Server names and paths may be long; Qt's default cap is 32767.
    pole->setMaxLength(std::numeric_limits<int>::max());
    pole->setMinimumWidth(400);
    pole->setAccessibleName(etykieta->text());
    etykieta->setBuddy(pole);
    return pole;
}

}  // namespace

TForm2::TForm2(const QString& folderProgramu, const QString& plikPoswiadczen,
               KonfiguracjaStanowiska::Komunikator komunikator, QWidget* parent)
    : QDialog(parent),
      konfiguracja_(folderProgramu,
                    komunikator ? std::move(komunikator)
                                : KonfiguracjaStanowiska::Komunikator(
                                      [this](const QString& caption, const QString& text, int flags) {
                                          // Only the pointer is captured during construction; the
                                          // box is made when a message is really shown.
                                          return pokazKomunikat(this, caption, text, flags);
                                      }),
                    plikPoswiadczen)
{
    setWindowTitle(QStringLiteral("Konfiguracja stanowiska sieciowego"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    lblIP_ = new QLabel(QStringLiteral("IP lub nazwa serwera"), this);
    lblIP_->setObjectName(QStringLiteral("lblIP"));
    edtIP_ = poleTekstowe(lblIP_, QStringLiteral("edtIP"), this);

    lblSciezka_ = new QLabel(
        QStringLiteral("Ścieżka dostępu do katalogu w którym na serwerze znajduje się baza"), this);
    lblSciezka_->setObjectName(QStringLiteral("lblSciezka"));
    edtSciezka_ = poleTekstowe(lblSciezka_, QStringLiteral("edtSciezka"), this);

    lblUzytkownik_ = new QLabel(QStringLiteral("Użytkownik bazy"), this);
    lblUzytkownik_->setObjectName(QStringLiteral("lblUzytkownik"));
    edtUzytkownik_ = poleTekstowe(lblUzytkownik_, QStringLiteral("edtUzytkownik"), this);

    lblHaslo_ = new QLabel(QStringLiteral("Hasło"), this);
    lblHaslo_->setObjectName(QStringLiteral("lblHaslo"));
    edtHaslo_ = poleTekstowe(lblHaslo_, QStringLiteral("edtHaslo"), this);
    edtHaslo_->setEchoMode(QLineEdit::Password);

    lblPrawa_ = new QLabel(konfiguracja_.uwaga(), this);
    lblPrawa_->setObjectName(QStringLiteral("lblPrawa"));
    lblPrawa_->setWordWrap(true);
    // A hidden widget gets no room in the layout, so the size fixed below allows for the note only
    // when there is one.
    lblPrawa_->setVisible(!lblPrawa_->text().isEmpty());

    // One line kept for the wait, so the fixed window need not grow.
    lblStan_ = new QLabel(this);
    lblStan_->setObjectName(QStringLiteral("lblStan"));
    lblStan_->setMinimumHeight(lblStan_->fontMetrics().height());

    btnSprawdz_ = new QPushButton(QStringLiteral("Sprawdź połączenie"), this);
    btnSprawdz_->setObjectName(QStringLiteral("btnSprawdz"));
    // Wide enough for its other caption while a check runs.
    btnSprawdz_->setText(QStringLiteral("Przerwij sprawdzanie"));
    btnSprawdz_->setMinimumWidth(btnSprawdz_->sizeHint().width());
    btnSprawdz_->setText(QStringLiteral("Sprawdź połączenie"));
    btnLokalna_ = new QPushButton(QStringLiteral("Baza lokalna"), this);
    btnLokalna_->setObjectName(QStringLiteral("btnLokalna"));

    bbtnZapisz_ = new QPushButton(QStringLiteral("Zapisz"), this);
    bbtnZapisz_->setObjectName(QStringLiteral("bbtnZapisz"));
    QFont pogrubiona = bbtnZapisz_->font();
    pogrubiona.setBold(true);
    bbtnZapisz_->setFont(pogrubiona);
    // Enter pressed in a text field triggers this button.
    bbtnZapisz_->setDefault(true);

    bbtnAnuluj_ = new QPushButton(QStringLiteral("Anuluj"), this);
    bbtnAnuluj_->setObjectName(QStringLiteral("bbtnAnuluj"));

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(btnSprawdz_);
    przyciski->addWidget(btnLokalna_);
    przyciski->addStretch();
    przyciski->addWidget(bbtnZapisz_);
    przyciski->addWidget(bbtnAnuluj_);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(lblIP_);
    uklad->addWidget(edtIP_);
    uklad->addSpacing(8);
    uklad->addWidget(lblSciezka_);
    uklad->addWidget(edtSciezka_);
    uklad->addSpacing(8);
    uklad->addWidget(lblUzytkownik_);
    uklad->addWidget(edtUzytkownik_);
    uklad->addSpacing(8);
    uklad->addWidget(lblHaslo_);
    uklad->addWidget(edtHaslo_);
    uklad->addSpacing(8);
    uklad->addWidget(lblPrawa_);
    uklad->addWidget(lblStan_);
    uklad->addSpacing(4);
    // The row was created without a parent; adding it here gives it to uklad.
    uklad->addLayout(przyciski);

    // Each call links one pair, so the pairs must overlap to form a single chain: the fields from
    // top to bottom, then the buttons from left to right.
    setTabOrder(edtIP_, edtSciezka_);
    setTabOrder(edtSciezka_, edtUzytkownik_);
    setTabOrder(edtUzytkownik_, edtHaslo_);
    setTabOrder(edtHaslo_, btnSprawdz_);
    setTabOrder(btnSprawdz_, btnLokalna_);
    setTabOrder(btnLokalna_, bbtnZapisz_);
    setTabOrder(bbtnZapisz_, bbtnAnuluj_);

    connect(bbtnZapisz_, &QPushButton::clicked, this, &TForm2::zapiszKlik);
    connect(bbtnAnuluj_, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnLokalna_, &QPushButton::clicked, this, &TForm2::bazaLokalnaKlik);
    connect(btnSprawdz_, &QPushButton::clicked, this, &TForm2::sprawdzKlik);
    // The signal is emitted on this window's thread, so sprawdzone() may touch the widgets
    // directly.
    connect(&sprawdzanie_, &SprawdzanieWTle::gotowe, this, &TForm2::sprawdzone);

    // The order matters: the layout is brought up to date, the size is fixed from its hint, and
    // wysrodkuj() then reads that size.
    uklad->activate();
    setFixedSize(sizeHint());
    wysrodkuj();

    // An unreadable file is reported from inside this call, so a modal box may open before the
    // window is shown. A missing file leaves the server and path empty.
    const KonfiguracjaStanowiska::Wpis wpis = konfiguracja_.wczytaj();
    edtIP_->setText(wpis.serwer);
    edtSciezka_->setText(wpis.sciezka);
    edtUzytkownik_->setText(wpis.uzytkownik);
    edtHaslo_->setText(wpis.haslo);
    edtIP_->setFocus();
}

// The texts are taken as typed, without trimming; konfiguracja_ does the validation.
KonfiguracjaStanowiska::Wpis TForm2::wpis() const
{
    return {edtIP_->text(), edtSciezka_->text(), edtUzytkownik_->text(), edtHaslo_->text()};
}

// Centres the window in the part of the primary screen free of panels. For a 1920x1040 area at 0,0
// and a 500x400 window the client area starts at 710,320. Without a screen the position is left
// alone.
void TForm2::wysrodkuj()
{
    const QScreen* ekran = QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    // setGeometry places the client area; move() would place the frame,
    // whose size is not known before the window is shown.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    ekran->availableGeometry()));
}

void TForm2::zapiszKlik()
{
    // Close also comes back when the user answers No to the question, so an accepted dialog does
    // not prove that anything was written.
    if (konfiguracja_.zapisz(wpis()) == KonfiguracjaStanowiska::Wynik::Close)
        accept();
}

void TForm2::bazaLokalnaKlik()
{
    // Here a No gives StayOpen, unlike in zapiszKlik(). The contents of the fields play no part.
    if (konfiguracja_.bazaLokalna() == KonfiguracjaStanowiska::Wynik::Close)
        accept();
}

void TForm2::sprawdzKlik()
{
    // The same button gives the wait up.
    if (sprawdzanie_.trwa()) {
        // porzuc() emits no signal, so the controls have to be restored here. A check already
        // under way runs on in its thread and its result is dropped.
        sprawdzanie_.porzuc();
        ustawSprawdzanie(false);
        return;
    }
    // The user has already been told what is wrong, and no control has been disabled yet.
    if (!konfiguracja_.moznaSprawdzic(wpis()))
        return;
    lblStan_->setText(KonfiguracjaStanowiska::tekstOczekiwania(wpis()));
    ustawSprawdzanie(true);
    sprawdzanie_.zlec(wpis());
}

void TForm2::sprawdzone(const KonfiguracjaStanowiska::Sprawdzenie& wynik)
{
    // The controls come back first, since pokazWynik() may block in a modal box while the busy
    // cursor and the waiting text would remain.
    ustawSprawdzanie(false);
    konfiguracja_.pokazWynik(wynik);
}

void TForm2::ustawSprawdzanie(bool trwa)
{
    // The check button and Anuluj are left out on purpose: they stay usable, to give up the wait
    // or close the window. The casts give the list one common element type.
    for (QWidget* w : {static_cast<QWidget*>(edtIP_), static_cast<QWidget*>(edtSciezka_),
                       static_cast<QWidget*>(edtUzytkownik_), static_cast<QWidget*>(edtHaslo_),
                       static_cast<QWidget*>(btnLokalna_), static_cast<QWidget*>(bbtnZapisz_)})
        w->setEnabled(!trwa);
    btnSprawdz_->setText(trwa ? QStringLiteral("Przerwij sprawdzanie") : QStringLiteral("Sprawdź połączenie"));
    if (trwa) {
        setCursor(Qt::BusyCursor);
    } else {
        unsetCursor();
        lblStan_->clear();
    }
}

// Each mask picks one part of flags. IkonaPytanie | YesNo | DomyslnyDrugi is 32 + 4 + 256 = 292:
// the icon part 32 gives Question, the button part 4 gives Yes and No, and the default part 256
// makes No the default.
void TForm2::przygotujKomunikat(QMessageBox& box, const QString& caption, const QString& text,
                                int flags)
{
    box.setWindowTitle(caption);
    UstawTekstKomunikatu(box, text);

    switch (flags & Komunikat::MaskaIkony) {
    case Komunikat::IkonaStop: box.setIcon(QMessageBox::Critical); break;
    case Komunikat::IkonaPytanie: box.setIcon(QMessageBox::Question); break;
    case Komunikat::IkonaUwaga: box.setIcon(QMessageBox::Warning); break;
    case Komunikat::IkonaInformacja: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }

    // Buttons in the order the default-button flag counts them.
    QList<QMessageBox::StandardButton> kolejnosc;
    switch (flags & Komunikat::MaskaPrzyciskow) {
    case Komunikat::OkCancel: kolejnosc = {QMessageBox::Ok, QMessageBox::Cancel}; break;
    case Komunikat::YesNoCancel:
        kolejnosc = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        break;
    case Komunikat::YesNo: kolejnosc = {QMessageBox::Yes, QMessageBox::No}; break;
    default: kolejnosc = {QMessageBox::Ok}; break;
    }

    QMessageBox::StandardButtons przyciski;
    for (QMessageBox::StandardButton b : kolejnosc)
        przyciski |= b;
    // The buttons must exist before the default and escape buttons are chosen, as QMessageBox
    // looks both up among those it holds.
    box.setStandardButtons(przyciski);

    // The shift turns 0, 256 and 512 into list positions 0, 1 and 2. A position past the end falls
    // back to the first button: DomyslnyTrzeci with YesNo gives 2, hence Yes.
    const qsizetype domyslny = (flags & Komunikat::MaskaDomyslnego) >> 8;
    box.setDefaultButton(kolejnosc.value(domyslny, kolejnosc.first()));

    // Esc means the most cautious answer available.
    if (przyciski & QMessageBox::Cancel)
        box.setEscapeButton(QMessageBox::Cancel);
    else if (przyciski & QMessageBox::No)
        box.setEscapeButton(QMessageBox::No);
    else
        box.setEscapeButton(QMessageBox::Ok);
}

int TForm2::pokazKomunikat(QWidget* parent, const QString& caption, const QString& text, int flags)
{
    QMessageBox box(parent);
    przygotujKomunikat(box, caption, text, flags);
    box.exec();
    QAbstractButton* kliknieto = box.clickedButton();
    // Esc counts as a click on the escape button set above, so it returns No for a YesNo box. With
    // no clicked button the answer is IdOk.
    switch (kliknieto ? box.standardButton(kliknieto) : QMessageBox::NoButton) {
    case QMessageBox::Yes: return Komunikat::IdYes;
    case QMessageBox::No: return Komunikat::IdNo;
    case QMessageBox::Cancel: return Komunikat::IdCancel;
    default: return Komunikat::IdOk;
    }
}
