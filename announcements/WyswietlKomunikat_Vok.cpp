/*
 * Shows one announcement in a modal window of fixed size. The member model_ loads the file before
 * the constructor body runs, so the title and HTML are ready when the controls are built. Link
 * clicks and the "Przeczytane" button go back to the model, while the other button only closes the
 * window and leaves the announcement pending.
 */
#include "announcements/WyswietlKomunikat_Vok.h"

#include "app/Kontrolki.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

TfrmWyswietlKomunikat::TfrmWyswietlKomunikat(const QString& plikKomunikatu, QWidget* rodzic)
    : QDialog(rodzic), model_(plikKomunikatu)
{
    setObjectName(QStringLiteral("frmWyswietlKomunikat"));
    setWindowTitle(model_.tytul());
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    RxRichEdit1 = new QTextBrowser(this);
    RxRichEdit1->setObjectName(QStringLiteral("RxRichEdit1"));
    RxRichEdit1->setAccessibleName(QStringLiteral("Treść komunikatu"));
    // Links go through the model, which lets only web and mail addresses
    // reach the desktop.
    RxRichEdit1->setOpenLinks(false);
    RxRichEdit1->setOpenExternalLinks(false);
    RxRichEdit1->setStyleSheet(QStringLiteral("QTextBrowser { background-color: rgb(236, 234, 138); color: black; }"));
    RxRichEdit1->setHtml(model_.html());
    // The text may be edited in the window (nothing is ever saved); the
    // links stay clickable.
    RxRichEdit1->setReadOnly(false);
    // Must come after setReadOnly(), which sets the interaction flags itself and would drop the
    // mouse access to links.
    RxRichEdit1->setTextInteractionFlags(Qt::TextEditorInteraction | Qt::LinksAccessibleByMouse);
    connect(RxRichEdit1, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { model_.KliknietoLink(url); });

    BitBtn1 = new QPushButton(QStringLiteral("Zamknij to okno"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    BitBtn2 = new QPushButton(QStringLiteral("Przeczytane - nie pokazuj więcej tego komunikatu"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    // The question is asked while this window is still open; accept() follows once it is answered.
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        model_.Przeczytane();
        accept();
    });

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(BitBtn1);
    przyciski->addStretch(1);
    przyciski->addWidget(BitBtn2);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(RxRichEdit1, 1);
    uklad->addLayout(przyciski);
    setFixedSize(760, 520);
    EnterNaPrzyciskach(this);
    // The focus starts on the button that keeps the announcement, so a stray Enter does not lead
    // to its removal.
    BitBtn1->setFocus();
}
