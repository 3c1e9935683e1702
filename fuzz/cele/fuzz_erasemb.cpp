// erasemb.cfg as an update or a person wrote it: its lines, and for each
// line the file the start-up would delete. Nothing is deleted here; what
// would go is checked against the system's own resolution of the path:
// a regular file or a link, in the program folder or below it.

#include "FolderTymczasowy.h"
#include "Fuzz.h"

#include "app/PlikiStartowe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <libgen.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString gProgram;  // the program folder, with its "/"
QString gKorzen;   // the same with its links resolved

void plik(const QString& sciezka)
{
    QFile f(sciezka);
    SPRAWDZ(f.open(QIODevice::WriteOnly));
    f.write("x");
}

// The folder a path names, as the system resolves it.
QByteArray folderWSystemie(const QByteArray& sciezka)
{
    QByteArray kopia = sciezka;
    const char* folder = ::dirname(kopia.data());
    char wynik[PATH_MAX];
    return ::realpath(folder, wynik) ? QByteArray(wynik) : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CichyQt();
    // prog/ with files, a subfolder, links out of it and a dangling link;
    // poza/ beside it holds what must never be reached.
    const QString baza = FolderTymczasowy();
    gProgram = baza + QStringLiteral("/prog/");
    QDir().mkpath(gProgram + QStringLiteral("pod/glebiej"));
    QDir().mkpath(baza + QStringLiteral("/poza"));
    plik(gProgram + QStringLiteral("stary.dll"));
    plik(gProgram + QStringLiteral("pod/stary2.dll"));
    plik(gProgram + QStringLiteral("pod/glebiej/c.txt"));
    plik(gProgram + QStringLiteral("Zażółć gęślą.txt"));
    plik(baza + QStringLiteral("/poza/ofiara"));
    QFile::link(baza + QStringLiteral("/poza"), gProgram + QStringLiteral("dirlnk"));
    QFile::link(baza + QStringLiteral("/poza/ofiara"), gProgram + QStringLiteral("lnk"));
    QFile::link(baza + QStringLiteral("/nic"), gProgram + QStringLiteral("pusty"));
    gKorzen = QFileInfo(gProgram).canonicalFilePath();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n)
{
    const QStringList linie = LinieListyUsuwanych(BajtyWejscia(d, n));
    for (const QString& l : linie)
        SPRAWDZ(!l.contains(u'\n') && !l.endsWith(u'\r'));
    int sprawdzone = 0;
    for (const QString& nazwa : linie) {
        if (++sprawdzone > 64)
            break;
        const CelUsuniecia cel = CelUsunieciaZListy(gProgram, gKorzen, nazwa);
        if (cel.sciezka.isEmpty())
            continue;
        const QByteArray sciezka = QFile::encodeName(cel.sciezka);
        // The name the system gets is the whole name.
        SPRAWDZ(std::strlen(sciezka.constData()) == static_cast<size_t>(sciezka.size()));
        const QByteArray folder = folderWSystemie(sciezka);
        const QByteArray korzen = QFile::encodeName(gKorzen);
        SPRAWDZ(folder == korzen || folder.startsWith(korzen + '/'));
        struct stat s {};
        SPRAWDZ(::lstat(sciezka.constData(), &s) == 0);
        SPRAWDZ(cel.dowiazanie ? S_ISLNK(s.st_mode) : S_ISREG(s.st_mode));
    }
    return 0;
}
