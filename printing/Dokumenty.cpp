/*
 * Decides whether a document may be overwritten, and runs LibreOffice to convert documents.
 * PlikZablokowany looks first at the editor's lock beside the document and then at the right to
 * write the file; it answers with a bool and never throws a reason of its own.
 * KonwertujLibreOffice starts a child process, blocks the caller until it ends, and reports each
 * failure as BladWydruku. A clean exit is not enough for it: a result must also exist for each
 * input.
 */
#include "printing/Dokumenty.h"

#include "app/PolecenieDruku.h"
#include "printing/BladWydruku.h"
#include "printing/BlokadaEdytora.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

bool PlikZablokowany(const QString& plik, QString* powod)
{
    // A left behind lock must also be deleted for the document to count as free: if remove fails,
    // the document is still reported as locked. The order of && keeps a live editor's lock from
    // being deleted.
    const BlokadaEdytora blokada = BlokadaEdytora::sprawdz(plik);
    // The lock of an editor that crashed guards nothing: it goes.
    if (blokada.istnieje() && !(blokada.porzucona() && QFile::remove(blokada.plik()))) {
        if (powod) {
            *powod = blokada.host().isEmpty()
                         ? QStringLiteral("Dokument jest otwarty w edytorze (plik blokady %1).").arg(blokada.plik())
                         : QStringLiteral("Dokument jest otwarty w edytorze (plik blokady %1, użytkownik %2, komputer "
                                          "%3).")
                               .arg(blokada.plik(), blokada.uzytkownik(), blokada.host());
        }
        return true;
    }
    // A document that does not exist yet is not blocked, so a new file can be written.
    const QFileInfo info(plik);
    if (info.exists() && !info.isWritable()) {
        if (powod)
            *powod = QStringLiteral("Brak prawa zapisu do pliku %1.").arg(plik);
        return true;
    }
    return false;
}

void KonwertujLibreOffice(const QStringList& pliki, const QString& format, const QString& folder,
                          const QString& profil)
{
    const QString program = ProgramLibreOffice();
    if (program.isEmpty())
        throw BladWydruku(QStringLiteral("Brak programu LibreOffice (soffice): nie można przekształcić wydruku."));
    QString folderProfilu = profil;
    if (folderProfilu.isEmpty())
        folderProfilu = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                        QStringLiteral("/kalvet/libreoffice");
    // UserInstallation takes a URL, not a path. The arguments go to the process as a list, without
    // a shell, so spaces in file names need no quoting.
    QStringList argumenty{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(folderProfilu).toString(),
                          QStringLiteral("--headless"),
                          QStringLiteral("--norestore"),
                          QStringLiteral("--convert-to"),
                          format,
                          QStringLiteral("--outdir"),
                          folder};
    argumenty += pliki;
    QProcess proces;
    // Error output joins standard output, so the one readAll below collects both for the messages.
    proces.setProcessChannelMode(QProcess::MergedChannels);
    proces.start(program, argumenty);
    if (!proces.waitForStarted(10000))
        throw BladWydruku(QStringLiteral("Nie można uruchomić programu LibreOffice:\r\n") + proces.errorString());
    // A first start builds the profile; a large register takes a while.
    if (!proces.waitForFinished(180000)) {
        // The wait after kill lets the process really end before proces is destroyed.
        proces.kill();
        proces.waitForFinished(5000);
        throw BladWydruku(QStringLiteral("Program LibreOffice nie zakończył przekształcenia w wyznaczonym czasie."));
    }
    const QString wyjscie = QString::fromLocal8Bit(proces.readAll()).trimmed();
    // The exit code means something only after a normal exit, so the status is tested first.
    if (proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0)
        throw BladWydruku(QStringLiteral("Program LibreOffice zakończył się błędem:\r\n") + wyjscie);
    // The part before the colon is the extension: "txt:Text" gives "txt", "pdf" stays "pdf".
    const QString rozszerzenie = format.section(u':', 0, 0);
    for (const QString& p : pliki) {
        // Only the last extension is replaced: "nota.1.rtf" is expected as "nota.1.pdf".
        const QString wynik = folder + u'/' + QFileInfo(p).completeBaseName() + u'.' + rozszerzenie;
        if (!QFileInfo::exists(wynik))
            throw BladWydruku(QStringLiteral("Program LibreOffice nie utworzył pliku %1:\r\n%2").arg(wynik, wyjscie));
    }
}
