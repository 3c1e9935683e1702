/*
 * Builds the About window and routes the mouse events of its labels. The constructor creates the
 * controls, fills their texts from model_ once, lays them out and then makes the dialog the event
 * filter of five labels. After that, eventFilter turns double-clicks into calls on model_ and a
 * left click on the host label into opening the web site. The buttons work through signals
 * instead, ending in accept() or in PomocProgramu.
 */
#include "announcements/Oprogram.h"

#include "announcements/PomocProgramu.h"
#include "app/Komunikaty.h"
#include "app/Kontrolki.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The program's picture: a note sheet with the program's initial, drawn
// here so no image file is read.
QPixmap obrazProgramu()
{
    QPixmap p(72, 84);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(QColor(40, 80, 130), 2));
    m.setBrush(QColor(236, 244, 252));
    m.drawRoundedRect(QRectF(4, 4, 60, 76), 6, 6);
    m.setPen(QPen(QColor(150, 180, 210), 1.5));
    // Runs for y = 50, 57 and 64: three ruled lines under the letter, whose box ends at y = 48.
    for (int y = 50; y <= 70; y += 7)
        m.drawLine(14, y, 54, y);
    QFont f = m.font();
    f.setBold(true);
    f.setPixelSize(34);
    m.setFont(f);
    m.setPen(QColor(30, 90, 160));
    m.drawText(QRectF(4, 6, 60, 42), Qt::AlignCenter, QStringLiteral("K"));
    return p;
}

// Works on a copy, so the caller has to set the result on the label. Scaling needs a font sized in
// points, since pointSizeF() is -1 for one set in pixels.
QFont pogrubiona(QFont f, double skala = 1.0)
{
    f.setBold(true);
    if (skala != 1.0)
        f.setPointSizeF(f.pointSizeF() * skala);
    return f;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* rodzic) : QDialog(rodzic)
{
    setWindowTitle(QStringLiteral("O programie"));
    setObjectName(QStringLiteral("AboutBox"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    // Each control gets a parent here, and Qt deletes it with that parent; the label and button
    // members are plain pointers that must not be deleted separately.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panelInformacji"));
    panel->setFrameShape(QFrame::StyledPanel);

    auto* obraz = new QLabel(panel);
    obraz->setObjectName(QStringLiteral("ProgramIcon"));
    obraz->setPixmap(obrazProgramu());

    Firma = new QLabel(QStringLiteral("Velstro\nMERIVAN\nOprogramowanie dla firm"), panel);
    Firma->setObjectName(QStringLiteral("Firma"));
    Firma->setFont(pogrubiona(Firma->font()));
    Firma->setAlignment(Qt::AlignRight | Qt::AlignTop);

    ProductName = new QLabel(QStringLiteral("Kalvet"), panel);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->setFont(pogrubiona(ProductName->font(), 2.2));
    ProductName->setWordWrap(true);

    Version = new QLabel(model_.wersja(), panel);
    Version->setObjectName(QStringLiteral("Version"));

    auto* email = new QLabel(QStringLiteral("e-mail: ") + ModelOProgramie::email(), panel);
    email->setObjectName(QStringLiteral("lblEmail"));
    email->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* zaproszenie = new QLabel(QStringLiteral("Zapraszamy na naszą stronę"), panel);
    zaproszenie->setFont(pogrubiona(zaproszenie->font()));

    Label3 = new QLabel(model_.host(), panel);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont link = pogrubiona(Label3->font());
    link.setUnderline(true);
    Label3->setFont(link);
    Label3->setStyleSheet(QStringLiteral("color: blue;"));
    Label3->setCursor(Qt::PointingHandCursor);
    // Built the same way as AdresWWW() without a path, so the tip shows the address that a click
    // on this label opens.
    Label3->setToolTip(QStringLiteral("https://") + model_.host());

    // The bottom line carries no text: a double-click on it is the
    // service-mode switch.
    lblSerwis = new QLabel(panel);
    lblSerwis->setObjectName(QStringLiteral("lblSerwis"));
    lblSerwis->setFont(pogrubiona(lblSerwis->font()));
    // An empty label would have almost no height to click on. One line of the bold font set above
    // keeps the row reachable, and the expanding width below stretches it across the panel.
    lblSerwis->setMinimumHeight(lblSerwis->fontMetrics().height());
    lblSerwis->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* uklPanelu = new QGridLayout(panel);
    // The picture covers rows 0 and 1 of the left column, with Firma beside it. From row 2 down
    // the labels span both columns.
    uklPanelu->addWidget(obraz, 0, 0, 2, 1, Qt::AlignTop | Qt::AlignLeft);
    uklPanelu->addWidget(Firma, 0, 1, Qt::AlignRight | Qt::AlignTop);
    uklPanelu->addWidget(ProductName, 2, 0, 1, 2);
    uklPanelu->addWidget(Version, 3, 0, 1, 2);
    uklPanelu->addWidget(email, 4, 0, 1, 2);
    // Row 5 holds no widget; it is an 8 pixel gap above the invitation and the link.
    uklPanelu->setRowMinimumHeight(5, 8);
    uklPanelu->addWidget(zaproszenie, 6, 0, 1, 2);
    uklPanelu->addWidget(Label3, 7, 0, 1, 2);
    uklPanelu->addWidget(lblSerwis, 8, 0, 1, 2);
    // Spare width goes to column 1, which pushes Firma to the right edge and keeps the picture's
    // column narrow.
    uklPanelu->setColumnStretch(1, 1);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    btnStrona = new QPushButton(QStringLiteral("Strona internetowa programu"), this);
    btnStrona->setObjectName(QStringLiteral("btnStronaProgramu"));
    connect(btnStrona, &QPushButton::clicked, this, [] { Bezpiecznie(PomocProgramu::StronaProgramu); });
    btnKontakt = new QPushButton(QStringLiteral("Kontakt"), this);
    btnKontakt->setObjectName(QStringLiteral("btnKontakt"));
    connect(btnKontakt, &QPushButton::clicked, this, [] { Bezpiecznie(PomocProgramu::Kontakt); });

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(OKButton);
    przyciski->addWidget(btnStrona);
    przyciski->addWidget(btnKontakt);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(panel);
    uklad->addLayout(przyciski);
    // The window takes the size the layout asks for and cannot be resized, so a longer host or
    // version text widens it by itself.
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    // QLabel has no double-click signal, so the dialog watches the labels' events. A label missing
    // from this list never reaches the comparisons in eventFilter, whatever is written there.
    for (QLabel* l : {Firma, ProductName, Version, Label3, lblSerwis})
        l->installEventFilter(this);
    EnterNaPrzyciskach(this);
    OKButton->setFocus();
}

// Returning true ends the handling of an event, so neither the label nor its parents see it.
// Events not claimed here go on to QDialog.
bool TAboutBox::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (zdarzenie->type() == QEvent::MouseButtonDblClick) {
        if (obiekt == lblSerwis) {
            // WlaczTrybSerwisowy throws when its file cannot be written, and Qt does not support
            // exceptions leaving an event handler, so this call has to stay inside Bezpiecznie.
            Bezpiecznie([this] { model_.WlaczTrybSerwisowy(); });
            return true;
        }
        if (obiekt == ProductName || obiekt == Version || obiekt == Firma) {
            Bezpiecznie([this] { model_.PokazWersje(); });
            return true;
        }
    }
    // The link reacts to the release, as a button does. Releases of the other mouse buttons are
    // swallowed too, but open nothing.
    if (zdarzenie->type() == QEvent::MouseButtonRelease && obiekt == Label3) {
        if (static_cast<QMouseEvent*>(zdarzenie)->button() == Qt::LeftButton)
            Bezpiecznie(PomocProgramu::StronaInternetowa);
        return true;
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}
