/*
 * Puts the program's questions to the user through Qt's modal dialogs and hands documents,
 * addresses and mail over to the desktop. A dialog runs over the active window and its result
 * becomes a plain value; a cancelled file choice, text entry or list choice gives an empty string,
 * false or -1. Printing, mail and opening go through UruchomDruk or ProgramPulpitu::uruchom, which
 * receive the caller's failure callback. Requests that need the program's own windows return fixed
 * neutral values and leave their reference arguments untouched.
 */
#include "app/QtUzytkownik.h"

#include "app/OknoKomunikatu.h"
#include "app/ProgramPulpitu.h"
#include "app/UruchomienieDruku.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

int QtUzytkownik::komunikat(const QString& tytul, const QString& tekst, int flagi)
{
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    // The flags pack three choices into separate bits: 0xF0 selects the icon, 0x0F the buttons and
    // 0x100 the default button. For 292 (0x124) the masks give 32, a question icon, then 4, Yes
    // and No, and the 0x100 bit makes No the default. An icon value not listed here leaves the box
    // without one.
    switch (flagi & 0xF0) {
    case 16: ikona = QMessageBox::Critical; break;
    case 32: ikona = QMessageBox::Question; break;
    case 48: ikona = QMessageBox::Warning; break;
    case 64: ikona = QMessageBox::Information; break;
    default: break;
    }
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox okno(ikona, tytul, QString(), QMessageBox::NoButton, QApplication::activeWindow());
    UstawTekstKomunikatu(okno, t);
    QList<QAbstractButton*> przyciski;
    if ((flagi & 0x0F) == 4) {
        przyciski << okno.addButton(QMessageBox::Yes) << okno.addButton(QMessageBox::No);
    } else {
        przyciski << okno.addButton(QMessageBox::Ok);
        // Escape then counts as OK. With Yes and No, Qt itself takes the only button in the No
        // role for Escape, so the answer is 7.
        okno.setEscapeButton(przyciski.first());
    }
    // 256: the second button is the default one.
    const int domyslny = (flagi & 0x100) && przyciski.size() > 1 ? 1 : 0;
    okno.setDefaultButton(qobject_cast<QPushButton*>(przyciski[domyslny]));
    okno.exec();
    // Callers get 6 for Yes, 7 for No and 1 for everything else, so a box with a lone OK answers 1
    // however it was closed.
    switch (okno.standardButton(okno.clickedButton())) {
    case QMessageBox::Yes: return 6;
    case QMessageBox::No: return 7;
    default: return 1;
    }
}

void QtUzytkownik::zajety(bool tak)
{
    // Qt keeps override cursors on a stack: each call with true needs its own call with false, or
    // the wait pointer stays on.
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

// Archive, announcements and help.

namespace {

// "Opis|*.ext" as Qt writes a filter: "Opis (*.ext)".
QString filtrQt(const QString& filtr)
{
    // "Kopia|*.zip" becomes "Kopia (*.zip)". A text without exactly one bar is passed on
    // unchanged, so a filter already in Qt's form works too.
    const QStringList czesci = filtr.split(u'|');
    if (czesci.size() != 2)
        return filtr;
    return czesci[0] + QStringLiteral(" (") + czesci[1] + u')';
}

QString zRozszerzeniem(QString plik, const QString& rozszerzenie)
{
    // The extension comes without its dot, which is added here: "kopia" with "zip" gives
    // "kopia.zip". A name that has some suffix keeps it, so "kopia.old" stays as it is, and an
    // empty name stays empty.
    if (!plik.isEmpty() && !rozszerzenie.isEmpty() && QFileInfo(plik).suffix().isEmpty())
        plik += u'.' + rozszerzenie;
    return plik;
}

}  // namespace

QString QtUzytkownik::PlikDoZapisu(const QString& tytul, const QString& filtr, const QString& rozszerzenie,
                                   const QString& proponowanaNazwa)
{
    QFileDialog okno(QApplication::activeWindow(), tytul);
    okno.setAcceptMode(QFileDialog::AcceptSave);
    okno.setFileMode(QFileDialog::AnyFile);
    okno.setNameFilter(filtrQt(filtr));
    // The dialog adds this suffix to a typed name that has none; zRozszerzeniem below catches a
    // name that still comes back bare.
    okno.setDefaultSuffix(rozszerzenie);
    // The user's own folder, not wherever the program was started from.
    okno.setDirectory(QDir::homePath());
    okno.selectFile(proponowanaNazwa);
    // Qt's own dialog asks before overwriting; the platform's may not.
    okno.setOption(QFileDialog::DontUseNativeDialog);
    if (okno.exec() != QDialog::Accepted || okno.selectedFiles().isEmpty())
        return {};
    return zRozszerzeniem(okno.selectedFiles().first(), rozszerzenie);
}

QString QtUzytkownik::PlikDoOtwarcia(const QString& tytul, const QString& filtr, const QString& rozszerzenie)
{
    QFileDialog okno(QApplication::activeWindow(), tytul);
    okno.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name need not exist: the restore reports what it finds.
    okno.setFileMode(QFileDialog::AnyFile);
    okno.setNameFilter(filtrQt(filtr));
    okno.setDefaultSuffix(rozszerzenie);
    okno.setDirectory(QDir::homePath());
    okno.setOption(QFileDialog::DontUseNativeDialog);
    if (okno.exec() != QDialog::Accepted || okno.selectedFiles().isEmpty())
        return {};
    return okno.selectedFiles().first();
}

// The announcement window is one of the program's own: the composition root
// opens it.
void QtUzytkownik::PokazKomunikat(const QString&)
{
}

// Note entry and the note filter.
bool QtUzytkownik::EdytujPozycje(const Firma&, int, bool, PozycjaNoty&, const ZapisDialogu<PozycjaNoty>&)
{
    return false;
}

// Companies, recipients and the picklist.
bool QtUzytkownik::EdytujFirme(RekordFirmy&, bool, const ZapisDialogu<RekordFirmy>&)
{
    return false;
}

int QtUzytkownik::EdytujFiltr(FiltrNot&, int)
{
    return 0;
}

// Printing

int QtUzytkownik::PytanieDrukowania(const QString&, bool, bool&)
{
    // -1 is the "no choice" answer here, unlike the 0 of the other integer requests.
    return -1;
}

bool QtUzytkownik::DrukujDokument(const QString& sciezka, const NiepowodzeniePulpitu& gdyNiepowodzenie)
{
    // The printer list is passed as a function, not as a value, because UruchomDruk asks for it
    // only when no print command is set.
    return UruchomDruk(
        sciezka, [] { return QPrinterInfo::availablePrinterNames(); }, gdyNiepowodzenie);
}

bool QtUzytkownik::EdytujOdbiorce(RekordOdbiorcy&, bool, bool, const ZapisDialogu<RekordOdbiorcy>&)
{
    return false;
}

bool QtUzytkownik::WprowadzTekst(const QString& tytul, const QString& etykieta, QString& tekst)
{
    QInputDialog okno(QApplication::activeWindow());
    okno.setWindowTitle(tytul);
    okno.setLabelText(etykieta);
    okno.setTextValue(tekst);
    okno.setInputMode(QInputDialog::TextInput);
    okno.setOkButtonText(QStringLiteral("OK"));
    okno.setCancelButtonText(QStringLiteral("Anuluj"));
    if (okno.exec() != QDialog::Accepted)
        return false;
    // The argument is both the initial text and the result. It changes only after OK, so a cancel
    // keeps the caller's text; an empty text confirmed with OK still counts as an answer.
    tekst = okno.textValue();
    return true;
}

int QtUzytkownik::WybierzPozycje(const QString& tytul, const QString& etykieta, const QStringList& pozycje)
{
    QInputDialog okno(QApplication::activeWindow());
    okno.setWindowTitle(tytul);
    okno.setLabelText(etykieta);
    okno.setComboBoxItems(pozycje);
    okno.setComboBoxEditable(false);
    okno.setOkButtonText(QStringLiteral("OK"));
    okno.setCancelButtonText(QStringLiteral("Anuluj"));
    if (okno.exec() != QDialog::Accepted)
        return -1;
    // The index is found by text, so equal entries cannot be told apart: choosing the third of
    // "A", "B", "A" gives 0.
    return static_cast<int>(pozycje.indexOf(okno.textValue()));
}

bool QtUzytkownik::WyslijEmail(const QString& zalacznik, const QString& temat,
                               const NiepowodzeniePulpitu& gdyNiepowodzenie)
{
    const QString xdg = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    // The lookup gives an empty path when the program is not on the search path. The callback may
    // be an empty function, and calling one would throw, hence the test before it.
    if (xdg.isEmpty()) {
        if (gdyNiepowodzenie)
            gdyNiepowodzenie(QStringLiteral("Brak programu xdg-email (pakiet xdg-utils), który przekazuje wiadomość "
                                            "do programu pocztowego."));
        return false;
    }
    // The subject holds Polish letters: --utf8 says how they are written.
    return ProgramPulpitu::uruchom(xdg,
                                   {QStringLiteral("--utf8"), QStringLiteral("--subject"), temat,
                                    QStringLiteral("--attach"), QFileInfo(zalacznik).absoluteFilePath()},
                                   QStringLiteral("Na tym komputerze nie ma ustawionego programu pocztowego."),
                                   gdyNiepowodzenie);
}

bool QtUzytkownik::OtworzDokument(const QString& sciezkaLubUrl, const NiepowodzeniePulpitu& gdyNiepowodzenie)
{
    // Reports the reason, if anyone listens, and gives false, so that each refusal below is a
    // single return statement.
    const auto odmowa = [&gdyNiepowodzenie](const QString& powod) {
        if (gdyNiepowodzenie)
            gdyNiepowodzenie(powod);
        return false;
    };
    // A path that exists is a local file or folder; anything else is taken
    // as an address, and only the desktop's own schemes for documents are
    // opened.
    QUrl adres;
    // Both forms of the target are filled in by each branch that goes on: this one for xdg-open,
    // adres for Qt's desktop services.
    QString argument;
    const QFileInfo info(sciezkaLubUrl);
    if (info.exists()) {
        // Absolute: a name beginning with "-" would be read as an option.
        argument = info.absoluteFilePath();
        adres = QUrl::fromLocalFile(argument);
    } else if (QDir::isAbsolutePath(sciezkaLubUrl)) {
        // Without this branch a missing absolute path would be parsed as an address and refused
        // with the message about schemes, which would mislead the user.
        return odmowa(QStringLiteral("Taki plik lub folder nie istnieje."));
    } else {
        // Strict mode rejects a malformed address instead of repairing it. A relative name that
        // does not exist, such as "brak.pdf", has an empty scheme and is refused below.
        adres = QUrl(sciezkaLubUrl, QUrl::StrictMode);
        const QString schemat = adres.scheme().toLower();
        if (!adres.isValid() || (schemat != QStringLiteral("http") && schemat != QStringLiteral("https") &&
                                 schemat != QStringLiteral("mailto")))
            return odmowa(QStringLiteral("Program otwiera tylko adresy http, https i mailto."));
        // Encoded in full, the address goes to xdg-open as one plain argument; it starts with its
        // scheme, so it cannot be read as an option.
        argument = adres.toString(QUrl::FullyEncoded);
    }
    // Qt's desktop services start xdg-open and report only that it started,
    // not whether anything could open the target: its exit code says that.
    const QString xdg = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdg.isEmpty())
        return ProgramPulpitu::uruchom(
            xdg, {argument},
            QStringLiteral("Na tym komputerze nie ma programu, który otwiera ten rodzaj pliku lub adresu."),
            gdyNiepowodzenie);
    // Reached only when xdg-open is not found. True then means that Qt accepted the request; a
    // later failure does not reach the callback.
    if (!QDesktopServices::openUrl(adres))
        return odmowa(QStringLiteral("Brak programu xdg-open (pakiet xdg-utils) ani innego programu pulpitu, który "
                                     "otwiera pliki i adresy."));
    return true;
}
