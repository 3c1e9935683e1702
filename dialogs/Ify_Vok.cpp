/*
 * Builds a modal question with a description and a column of answer buttons, and returns the
 * number of the one pressed. The constructor creates every button row hidden; ustaw then fills and
 * shows as many as there are answers. A click stores its number in Wynik and accepts the dialog,
 * and PytanieWyboru reads it after exec.
 */
#include "dialogs/Ify_Vok.h"

#include "app/Kontrolki.h"
#include "dialogs/OdpowiedziWyboru.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmIfy::TfrmIfy(QWidget* rodzic) : QDialog(rodzic)
{
    setObjectName(QStringLiteral("frmIfy"));
    setAutoFillBackground(true);
    QPalette tlo = palette();
    tlo.setColor(QPalette::Window, Qt::white);
    setPalette(tlo);
    setStyleSheet(QStringLiteral("#frmIfy { background: white; }"));

    auto* ramka = new QFrame;
    ramka->setObjectName(QStringLiteral("pnlOpis"));
    ramka->setFrameShape(QFrame::Box);
    ramka->setFixedSize(380, 90);
    ramka->setStyleSheet(QStringLiteral("#pnlOpis { background: #ffffe1; border: 1px solid #8a8a8a; }"));
    Label1 = new QLabel(ramka);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    // Plain text keeps Qt from treating angle brackets in a description as markup.
    Label1->setTextFormat(Qt::PlainText);
    Label1->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    // Placed by hand inside the 380 by 90 frame, leaving margins of 6 at the sides and 4 above and
    // below. A change of the frame's size needs new numbers here.
    Label1->setGeometry(6, 4, 368, 82);

    auto* uklad = new QVBoxLayout(this);
    // The window follows its layout's size hint, so it shrinks to the rows shown and cannot be
    // resized by the user.
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    uklad->setContentsMargins(10, 10, 10, 0);
    uklad->setSpacing(4);
    uklad->addWidget(ramka);
    // kPrzyciskowWyboru must not exceed 12, the length of the pnl and Button arrays.
    for (int k = 0; k < kPrzyciskowWyboru; ++k) {
        pnl[k] = new QWidget;
        pnl[k]->setObjectName(QStringLiteral("pnl%1").arg(k + 1));
        auto* wiersz = new QVBoxLayout(pnl[k]);
        wiersz->setContentsMargins(0, 0, 0, 0);
        Button[k] = new QPushButton;
        Button[k]->setObjectName(QStringLiteral("Button%1").arg(k + 1));
        Button[k]->setFixedWidth(380);
        Button[k]->setMinimumHeight(30);
        QFont gruba = Button[k]->font();
        gruba.setBold(true);
        Button[k]->setFont(gruba);
        wiersz->addWidget(Button[k]);
        uklad->addWidget(pnl[k]);
        pnl[k]->hide();
        // k is captured by value, as the loop variable is gone when the click comes; the third
        // button has k = 2 and gives 3.
        connect(Button[k], &QPushButton::clicked, this, [this, k] {
            Wynik = k + 1;
            accept();
        });
    }
    // The narrow empty strip under the buttons.
    uklad->addSpacing(10);
    EnterNaPrzyciskach(this);
}

void TfrmIfy::ustaw(const QString& opis, const QString& tytul, const QString& odpowiedzi, int rozmiarCzcionki)
{
    setWindowTitle(tytul);
    Label1->setText(opis);
    QFont f = font();
    // A size of zero or less keeps the dialog's own font size.
    if (rozmiarCzcionki > 0)
        f.setPointSize(rozmiarCzcionki);
    Label1->setFont(f);
    const QStringList podpisy = OdpowiedziWyboru(odpowiedzi);
    // Rows without an answer are hidden again, and answers beyond the last button are not shown.
    for (int k = 0; k < kPrzyciskowWyboru; ++k) {
        const bool jest = k < podpisy.size();
        pnl[k]->setVisible(jest);
        if (jest) {
            // "&" is a plain character in an answer, not a mnemonic.
            QString podpis = podpisy[k];
            podpis.replace(u'&', QStringLiteral("&&"));
            Button[k]->setText(podpis);
            Button[k]->setAccessibleName(podpisy[k]);
        }
    }
    Button[0]->setDefault(true);
    Button[0]->setFocus();
}

int TfrmIfy::PytanieWyboru(const QString& opis, const QString& tytul, const QString& odpowiedzi, int rozmiarCzcionki,
                           QWidget* rodzic)
{
    TfrmIfy okno(rodzic);
    okno.ustaw(opis, tytul, odpowiedzi, rozmiarCzcionki);
    // Closing the window or pressing Esc rejects the dialog and gives 0, which no button returns.
    return okno.exec() == QDialog::Accepted ? okno.Wynik : 0;
}
