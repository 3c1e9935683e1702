#include "app/PlikiStartowe.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString PierwszaLiniaDanych(const QByteArray& dane)
{
    qsizetype koniec = dane.size();
    for (qsizetype i = 0; i < dane.size(); ++i) {
        if (dane[i] == '\n' || dane[i] == '\r') {
            koniec = i;
            break;
        }
    }
    return QString::fromUtf8(dane.left(koniec));
}

QStringList LinieListyUsuwanych(const QByteArray& dane)
{
    // CR alone ends a line too (old Mac files, a CR doubled by two
    // conversions): none may stay in a name, which would then miss its file.
    static const QRegularExpression konce(QStringLiteral("\r\n|\n|\r"));
    QStringList wynik = QString::fromUtf8(dane).split(konce);
    if (!wynik.isEmpty() && wynik.last().isEmpty())
        wynik.removeLast();
    return wynik;
}

CelUsuniecia CelUsunieciaZListy(const QString& folderProgramu, const QString& korzen, QString nazwa)
{
    nazwa.replace(u'\\', u'/');
    if (nazwa.trimmed().isEmpty() || QDir::isAbsolutePath(nazwa))
        return {};
    const QString sciezka = QDir::cleanPath(folderProgramu + nazwa);
    const QFileInfo info(sciezka);
    // The folder of the file is compared after its links are resolved, so
    // a linked folder cannot lead outside.
    const QString folder = QFileInfo(info.path()).canonicalFilePath();
    if (folder != korzen && !folder.startsWith(korzen + u'/'))
        return {};
    if (info.isSymLink())
        return {sciezka, true};
    if (!info.isFile())
        return {};
    return {sciezka, false};
}
