#include "archive/CelArchiwum.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <sys/stat.h>

namespace {

// Two names of one file: a hard link, or the same file seen through
// another mount.
bool tenSamPlik(const QString& a, const QString& b)
{
    struct stat sa {}, sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

QString SciezkaRzeczywista(const QString& plik)
{
    QString sciezka = QFileInfo(plik).absoluteFilePath();
    // A link to nothing (yet) still leads somewhere: to where it points.
    for (int krok = 0; krok < 40; ++krok) {
        const QFileInfo fi(sciezka);
        if (fi.exists())
            return fi.canonicalFilePath();
        if (!fi.isSymLink())
            break;
        sciezka = fi.symLinkTarget();
    }
    const QFileInfo fi(sciezka);
    const QString folder = QFileInfo(fi.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? fi.absolutePath() : folder) + QLatin1Char('/') + fi.fileName();
}

bool JestBazaFirebird(const QString& plik)
{
    // A pipe or a device is never opened: reading one could block.
    if (!QFileInfo(plik).isFile())
        return false;
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // The header page: its page header (type in byte 0) is 16 bytes long,
    // then the page size and the on-disk structure version, both 16 bits
    // in the machine's order (little-endian where this program runs).
    const QByteArray naglowek = f.read(20);
    if (naglowek.size() < 20 || static_cast<unsigned char>(naglowek[0]) != 1)
        return false;
    const auto* p = reinterpret_cast<const uchar*>(naglowek.constData());
    const quint16 strona = qFromLittleEndian<quint16>(p + 16);
    const quint16 ods = qFromLittleEndian<quint16>(p + 18);
    const bool rozmiarStrony = strona >= 1024 && strona <= 32768 && (strona & (strona - 1)) == 0;
    // The Firebird flag (0x8000) and a major version from Firebird 1 on.
    const bool wersja = (ods & 0x8000) != 0 && (ods & 0x7FFF) >= 10 && (ods & 0x7FFF) <= 31;
    return rozmiarStrony && wersja;
}

QString PowodOdmowyCelu(const QString& plik, const QString& baza, const QStringList& tymczasowe)
{
    const QString cel = SciezkaRzeczywista(plik);
    if (cel == SciezkaRzeczywista(baza) || tenSamPlik(cel, baza))
        return QStringLiteral("Wybrany plik jest bazą danych programu: %1").arg(cel);
    for (const QString& t : tymczasowe)
        if (cel == SciezkaRzeczywista(t) || tenSamPlik(cel, t))
            return QStringLiteral("Wybrany plik jest plikiem tymczasowym dearchiwizacji: %1").arg(cel);
    if (QFileInfo(cel).isFile()) {
        QFile f(cel);
        // A file that cannot be read cannot be told apart from a database.
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("Nie można sprawdzić wybranego pliku %1: %2").arg(cel, f.errorString());
        if (JestBazaFirebird(cel))
            return QStringLiteral("Wybrany plik jest bazą danych Firebird: %1").arg(cel);
    }
    return {};
}
