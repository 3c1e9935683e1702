// The target of an archive as typed or picked in the save dialog, and a
// file of another program found there: a name that leads to the database
// (through links, "..", a hard link, a dangling link) or to any file that
// begins as a Firebird database is refused; the header is read within the
// file's own bytes.
//
// Input: one byte chooses what the typed name starts from, then the name;
// the same bytes are also the content of a file checked for the header.

#include "FolderTymczasowy.h"
#include "Fuzz.h"

#include "archive/CelArchiwum.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString gBaza;   // the database in use
QString gInna;   // another Firebird database
QString gPlik;   // the file the input's bytes are written to
QStringList gTymczasowe;

void zapisz(const QString& sciezka, const QByteArray& dane)
{
    QFile f(sciezka);
    SPRAWDZ(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    SPRAWDZ(f.write(dane) == dane.size());
}

// The first 20 bytes of a Firebird 3 database: a header page of 8 KB,
// on-disk structure 12 with the Firebird flag.
QByteArray naglowekBazy()
{
    QByteArray b(64, '\0');
    b[0] = 1;
    b[16] = 0x00;
    b[17] = 0x20;
    b[18] = 12;
    b[19] = static_cast<char>(0x80);
    return b;
}

// The file a name opens, as the system resolves it; the device and inode
// of it, or nothing when no file opens.
bool plikWSystemie(const QString& nazwa, struct stat& s)
{
    const int fd = ::open(QFile::encodeName(nazwa).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    const bool ok = ::fstat(fd, &s) == 0;
    ::close(fd);
    return ok;
}

bool tenSam(const struct stat& a, const QString& b)
{
    struct stat s {};
    return ::stat(QFile::encodeName(b).constData(), &s) == 0 && s.st_dev == a.st_dev && s.st_ino == a.st_ino;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CichyQt();
    // dane/kv.fdb in use, a hard link and links to it, a link to where the
    // restore's temporary file will be, another database, and a loop.
    const QString baza = FolderTymczasowy();
    QDir().mkpath(baza + QStringLiteral("/dane/pod"));
    QDir().mkpath(baza + QStringLiteral("/archiwa"));
    gBaza = baza + QStringLiteral("/dane/kv.fdb");
    gInna = baza + QStringLiteral("/archiwa/stara.fdb");
    gPlik = baza + QStringLiteral("/archiwa/wejscie.bin");
    gTymczasowe = {baza + QStringLiteral("/dane/kv.fdb.odtwarzana")};
    zapisz(gBaza, naglowekBazy());
    zapisz(gInna, naglowekBazy());
    zapisz(baza + QStringLiteral("/archiwa/kv.fbk"), "archiwum");
    SPRAWDZ(::link(QFile::encodeName(gBaza).constData(),
                   QFile::encodeName(baza + QStringLiteral("/archiwa/twarda")).constData()) == 0);
    QFile::link(gBaza, baza + QStringLiteral("/archiwa/lnk"));
    QFile::link(baza + QStringLiteral("/dane"), baza + QStringLiteral("/archiwa/dir"));
    QFile::link(gTymczasowe[0], baza + QStringLiteral("/archiwa/tymczasowa"));
    QFile::link(baza + QStringLiteral("/archiwa/petla2"), baza + QStringLiteral("/archiwa/petla1"));
    QFile::link(baza + QStringLiteral("/archiwa/petla1"), baza + QStringLiteral("/archiwa/petla2"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n)
{
    const QByteArray bajty = BajtyWejscia(d, n);

    // The input as a file found where an archive is to go: read within its
    // own bytes; anything shorter than the header is no database.
    zapisz(gPlik, bajty);
    const bool baza = JestBazaFirebird(gPlik);
    SPRAWDZ(!baza || (n >= 20 && d[0] == 1));
    SPRAWDZ(PowodOdmowyCelu(gPlik, gBaza, gTymczasowe).isEmpty() != baza);

    // The input as a typed name in the archive folder or from the top of
    // the sandbox; never a name with NUL (the dialog cannot give one).
    const uint8_t poczatek = Liczba<uint8_t>(d, n);
    QString nazwa = QString::fromUtf8(BajtyWejscia(d, n));
    if (nazwa.contains(QChar(0)))
        return 0;
    nazwa.prepend(FolderTymczasowy() + ((poczatek & 1) ? QStringLiteral("/") : QStringLiteral("/archiwa/")));
    const QString powod = PowodOdmowyCelu(nazwa, gBaza, gTymczasowe);
    SPRAWDZ(!SciezkaRzeczywista(nazwa).isEmpty());

    // What the system opens under the name, when it is the database in
    // use or another database, is refused.
    struct stat s {};
    if (plikWSystemie(nazwa, s) && (tenSam(s, gBaza) || tenSam(s, gInna)))
        SPRAWDZ(!powod.isEmpty());
    // A name that will become the restore's temporary file is refused too.
    if (QFileInfo(nazwa).absoluteFilePath() == QFileInfo(gTymczasowe[0]).absoluteFilePath() ||
        (QFileInfo(nazwa).isSymLink() && QFileInfo(nazwa).symLinkTarget() == gTymczasowe[0]))
        SPRAWDZ(!powod.isEmpty());
    return 0;
}
