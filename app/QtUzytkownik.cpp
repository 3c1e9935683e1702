#include "app/QtUzytkownik.h"

#include "printing/Dokumenty.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

int QtUzytkownik::komunikat(const QString& tytul, const QString& tekst, int flagi)
{
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    switch (flagi & 0xF0) {
    case 16: ikona = QMessageBox::Critical; break;
    case 32: ikona = QMessageBox::Question; break;
    case 48: ikona = QMessageBox::Warning; break;
    case 64: ikona = QMessageBox::Information; break;
    default: break;
    }
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox okno(ikona, tytul, t, QMessageBox::NoButton, QApplication::activeWindow());
    okno.setTextFormat(Qt::PlainText);
    QList<QAbstractButton*> przyciski;
    if ((flagi & 0x0F) == 4) {
        przyciski << okno.addButton(QMessageBox::Yes) << okno.addButton(QMessageBox::No);
    } else {
        przyciski << okno.addButton(QMessageBox::Ok);
        okno.setEscapeButton(przyciski.first());
    }
    // 256: the second button is the default one.
    const int domyslny = (flagi & 0x100) && przyciski.size() > 1 ? 1 : 0;
    okno.setDefaultButton(qobject_cast<QPushButton*>(przyciski[domyslny]));
    okno.exec();
    switch (okno.standardButton(okno.clickedButton())) {
    case QMessageBox::Yes: return 6;
    case QMessageBox::No: return 7;
    default: return 1;
    }
}

void QtUzytkownik::zajety(bool tak)
{
    if (tak)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

int QtUzytkownik::WybierzFirme()
{
    return 0;
}

int QtUzytkownik::WybierzOdbiorce(int, bool)
{
    return 0;
}

int QtUzytkownik::PytanieWyboru(const QString&, const QString&, const QString&, int)
{
    return 0;
}

QString QtUzytkownik::WybierzZListy(const QString&, const QString&, int, int)
{
    return {};
}

// Printing

int QtUzytkownik::PytanieDrukowania(const QString&)
{
    return -1;
}

bool QtUzytkownik::OtworzDokument(const QString& sciezka)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(sciezka));
}

bool QtUzytkownik::DrukujDokument(const QString& sciezka)
{
    return UruchomDruk(sciezka);
}
