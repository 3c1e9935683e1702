#include "announcements/Oprogram.h"

#include "app/Srodowisko.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget* rodzic) : QDialog(rodzic)
{
    setWindowTitle(QStringLiteral("O programie"));
    setObjectName(QStringLiteral("AboutBox"));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panelInformacji"));
    panel->setFrameShape(QFrame::StyledPanel);

    auto* firma = new QLabel(QStringLiteral("Velstro\nMERIVAN\nOprogramowanie dla firm"), panel);
    firma->setObjectName(QStringLiteral("Firma"));
    QFont pogrubiona = firma->font();
    pogrubiona.setBold(true);
    firma->setFont(pogrubiona);
    firma->setAlignment(Qt::AlignRight | Qt::AlignTop);

    auto* produkt = new QLabel(QStringLiteral("Kalvet"), panel);
    produkt->setObjectName(QStringLiteral("ProductName"));
    QFont duza = pogrubiona;
    duza.setPointSizeF(duza.pointSizeF() * 2.2);
    produkt->setFont(duza);
    produkt->setWordWrap(true);

    const Wersja& w = srodowisko().wersja;
    auto* wersja = new QLabel(w.WersjaSkrot() + QStringLiteral(" rev.") + w.Rewizja(), panel);
    wersja->setObjectName(QStringLiteral("Version"));

    auto* opis = new QLabel(QStringLiteral("Ewidencja i wystawianie not księgowych"), panel);

    auto* uklPanelu = new QVBoxLayout(panel);
    auto* gora = new QHBoxLayout;
    gora->addWidget(produkt, 1);
    gora->addWidget(firma);
    uklPanelu->addLayout(gora);
    uklPanelu->addWidget(wersja);
    uklPanelu->addWidget(opis);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(ok);
    przyciski->addStretch(1);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(panel);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    ok->setFocus();
}
