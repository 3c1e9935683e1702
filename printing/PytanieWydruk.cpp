/*
 * Builds the print dialog in code and turns a click, an Alt key or Enter into a result number. The
 * choices that print, save or send go through zakoncz, which stores the number and accepts;
 * cancelling goes through reject and stores nothing. Wynik therefore counts only after the dialog
 * was accepted: after a cancel it still holds 0, the number of direct print. The check box does
 * not close the dialog and is read separately through OryginalIKopia.
 */
#include "printing/PytanieWydruk.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TfrmPytanieWydruk::TfrmPytanieWydruk(const QString& tekst, bool dlaNoty, bool oryginalIKopia, QWidget* rodzic)
    : QDialog(rodzic), dlaNoty_(dlaNoty)
{
    setObjectName(QStringLiteral("frmPytanieWydruk"));
    setWindowTitle(QStringLiteral("Drukowanie"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    // The selectors name the dialog's class and the label's object name, so the white background
    // and the larger font do not spread to the other widgets. Renaming either one drops its style.
    setStyleSheet(QStringLiteral("TfrmPytanieWydruk { background: white; } QLabel#lblTekst { font-size: 12pt; }"));

    // The widgets are created without a parent; the dialog becomes their owner when their layouts
    // join uklad.
    auto* obraz = new QLabel;
    obraz->setObjectName(QStringLiteral("Image1"));
    // The style's question icon stands in where the icon theme has no printer.
    const QIcon ikona = QIcon::fromTheme(QStringLiteral("document-print"),
                                         style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    obraz->setPixmap(ikona.pixmap(64, 64));
    obraz->setAlignment(Qt::AlignCenter);

    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lblTekst = new QLabel(t);
    lblTekst->setObjectName(QStringLiteral("lblTekst"));
    // Plain text keeps a "<" in the message from being read as markup.
    lblTekst->setTextFormat(Qt::PlainText);
    lblTekst->setAlignment(Qt::AlignCenter);
    lblTekst->setMinimumWidth(360);

    auto* gora = new QHBoxLayout;
    gora->addWidget(obraz);
    gora->addWidget(lblTekst, 1);

    // The buttons never take the focus: each way has its Alt key instead,
    // named in its tool tip, so the keyboard reaches every one of them.
    auto przycisk = [this](const QString& nazwa, const QString& tekstPrzycisku, int wynik,
                           const QKeySequence& klawisz = {}) {
        auto* b = new QToolButton;
        b->setObjectName(nazwa);
        b->setText(tekstPrzycisku);
        b->setAccessibleName(tekstPrzycisku);
        if (!klawisz.isEmpty()) {
            // Set after the text, because setText replaces the shortcut with the mnemonic of the
            // new text.
            b->setShortcut(klawisz);
            b->setToolTip(tekstPrzycisku + QStringLiteral(" (") + klawisz.toString(QKeySequence::NativeText) +
                          QStringLiteral(")"));
        }
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumSize(150, 34);
        // A negative number marks the cancel button: it rejects the dialog, so -1 never reaches
        // Wynik_.
        if (wynik >= 0)
            connect(b, &QToolButton::clicked, this, [this, wynik] { zakoncz(wynik); });
        else
            connect(b, &QToolButton::clicked, this, &QDialog::reject);
        return b;
    };
    sbPrzezEdytor = przycisk(QStringLiteral("sbPrzezEdytor"), QStringLiteral("Wydruk z podglądu"), 1,
                             QKeySequence(Qt::ALT | Qt::Key_P));
    sbBezposrednio = przycisk(QStringLiteral("sbBezposrednio"), QStringLiteral("Wydruk bezpośredni"), 0,
                              QKeySequence(Qt::ALT | Qt::Key_B));
    sbPdf = przycisk(QStringLiteral("sbPdf"), QStringLiteral("Zapisz PDF"), 2, QKeySequence(Qt::ALT | Qt::Key_Z));
    sbEmail = przycisk(QStringLiteral("sbEmail"), QStringLiteral("Wyślij e-mailem"), 3, QKeySequence(Qt::ALT | Qt::Key_E));
    SpeedButton2 = przycisk(QStringLiteral("SpeedButton2"), QStringLiteral("Anuluj - nie drukuj"), -1);
    auto* przyciski = new QHBoxLayout;
    // This is the order from left to right.
    for (QToolButton* b : {sbPrzezEdytor, sbBezposrednio, sbPdf, sbEmail, SpeedButton2})
        przyciski->addWidget(b);

    // Goes with whichever button is pressed; it may take the focus (Tab,
    // Space, Alt+O): Enter and Esc still reach the dialog.
    cbOryginalIKopia = new QCheckBox(QStringLiteral("&Oryginał i kopia"));
    cbOryginalIKopia->setObjectName(QStringLiteral("cbOryginalIKopia"));
    cbOryginalIKopia->setAccessibleName(QStringLiteral("Oryginał i kopia"));
    cbOryginalIKopia->setToolTip(QStringLiteral("Jeden dokument: oryginał i kopia noty, każda od nowej strony"));
    // The caller's wish counts only for a note; for the register the box starts cleared.
    cbOryginalIKopia->setChecked(dlaNoty && oryginalIKopia);
    if (!dlaNoty) {
        // The register has no copies and goes to no one.
        cbOryginalIKopia->hide();
        // A hidden button's shortcut does not fire, so Alt+E cannot return 3 for the register.
        sbEmail->hide();
    }

    auto* status = new QLabel(QStringLiteral("Uwaga: wydruk bezpośredni może nie działać w przypadku niektórych "
                                             "edytorów tekstu"));
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setFrameShape(QFrame::StyledPanel);
    status->setContentsMargins(4, 2, 4, 2);

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora, 1);
    uklad->addSpacing(8);
    uklad->addWidget(cbOryginalIKopia, 0, Qt::AlignHCenter);
    uklad->addLayout(przyciski);
    uklad->addSpacing(4);
    uklad->addWidget(status);
    // The layout holds the dialog at its preferred size, so it follows the length of the text and
    // leaves no gap for hidden widgets.
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    // The size must be settled before centring. An 800 x 300 dialog on a free area of 1920 x 1080
    // at the origin goes to 959 - 399 = 560 and 539 - 149 = 390.
    adjustSize();
    if (QScreen* ekran = QApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
}

bool TfrmPytanieWydruk::OryginalIKopia() const
{
    // cbOryginalIKopia is a public member, so the test of dlaNoty_ keeps the answer false for the
    // register even if other code checks the box.
    return dlaNoty_ && cbOryginalIKopia->isChecked();
}

void TfrmPytanieWydruk::zakoncz(int wynik)
{
    // Stored before accept, so that whatever reacts to the closing already reads the right number.
    Wynik_ = wynik;
    accept();
}

void TfrmPytanieWydruk::keyPressEvent(QKeyEvent* zdarzenie)
{
    // Key_Return is the main key, Key_Enter the one on the numeric keypad. Other keys go on to
    // QDialog, where Esc rejects.
    if (zdarzenie->key() == Qt::Key_Return || zdarzenie->key() == Qt::Key_Enter) {
        zakoncz(1);
        return;
    }
    QDialog::keyPressEvent(zdarzenie);
}
