/*
 * Reads the lock file an editor keeps beside an open document and decides whether it was left
 * behind. sprawdz finds the file, splits its line with PolaBlokady and compares the user and host
 * with the current ones; only when both match does it look for a process that has the document
 * open. Whenever something cannot be determined, the lock counts as live, so a document in use is
 * not taken for a free one.
 */
#include "printing/BlokadaEdytora.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr qint64 kMaksDlugoscBlokady = 4096;

}  // namespace

// The fields of the lock's line: "," between them, ";" after the last one,
// "\" before either of them (or itself) inside a field. Empty when the line
// is not closed.
QStringList BlokadaEdytora::PolaBlokady(const QString& linia)
{
    QStringList pola;
    QString pole;
    for (qsizetype i = 0; i < linia.size(); ++i) {
        const QChar z = linia[i];
        // The character after a backslash is taken literally: "a\,b,c;" gives "a,b" and "c". A
        // backslash that ends the line has nothing to escape and is kept as text.
        if (z == u'\\' && i + 1 < linia.size()) {
            pole += linia[++i];
        } else if (z == u',') {
            pola << pole;
            pole.clear();
        } else if (z == u';') {
            pola << pole;
            return pola;
        } else {
            pole += z;
        }
    }
    return {};
}

BlokadaEdytora BlokadaEdytora::sprawdz(const QString& dokument)
{
    BlokadaEdytora b;
    const QFileInfo info(dokument);
    // For "/tmp/raport.odt" this is "/tmp/.~lock.raport.odt#".
    b.plik_ = info.absolutePath() + QStringLiteral("/.~lock.") + info.fileName() + u'#';
    const QFileInfo infoBlokady(b.plik_);
    // exists() follows links and is false for one whose target is gone, so such a lock is caught
    // by isSymLink().
    b.istnieje_ = infoBlokady.exists() || infoBlokady.isSymLink();
    if (!b.istnieje_ || !infoBlokady.isFile() || infoBlokady.size() > kMaksDlugoscBlokady)
        return b;
    QFile f(b.plik_);
    if (!f.open(QIODevice::ReadOnly))
        return b;
    const QStringList pola = PolaBlokady(QString::fromUtf8(f.read(kMaksDlugoscBlokady)));
    // A shorter line is not a whole lock. The file still counts as existing, but its owner stays
    // unknown and it is not marked abandoned.
    if (pola.size() < 5)
        return b;
    b.uzytkownik_ = pola[1];
    b.host_ = pola[2];
    // The order matters: the process search is the costly step and sees only what this user may
    // inspect, so it comes after the user and the host are known to be ours.
    b.porzucona_ = !b.uzytkownik_.isEmpty() && b.uzytkownik_ == biezacyUzytkownik() && tenSamHost(b.host_) &&
                   !otwartyWProcesie(dokument);
    return b;
}

QString BlokadaEdytora::biezacyUzytkownik()
{
#ifdef Q_OS_UNIX
    // Without an account entry for the effective user, the environment is asked instead, USER
    // before USERNAME.
    if (const passwd* p = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(p->pw_name);
#endif
    return qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
}

bool BlokadaEdytora::tenSamHost(const QString& host)
{
    const QString nasz = QSysInfo::machineHostName();
    if (host.isEmpty() || nasz.isEmpty())
        return false;
    if (host.compare(nasz, Qt::CaseInsensitive) == 0)
        return true;
    // One name with its domain, the other without it.
    if (host.contains(u'.') != nasz.contains(u'.'))
        return host.section(u'.', 0, 0).compare(nasz.section(u'.', 0, 0), Qt::CaseInsensitive) == 0;
    return false;
}

bool BlokadaEdytora::otwartyWProcesie(const QString& plik)
{
#ifdef Q_OS_LINUX
    struct stat cel{};
    if (::stat(QFile::encodeName(plik).constData(), &cel) != 0)
        return false;  // no document: nothing to overwrite under an editor
    DIR* procesy = ::opendir("/proc");
    if (!procesy)
        return true;  // nothing to look at: the lock is taken as live
    bool otwarty = false;
    while (!otwarty) {
        const dirent* p = ::readdir(procesy);
        if (!p)
            break;
        // Process folders are named by number; the other entries of /proc are passed over.
        if (p->d_name[0] < '1' || p->d_name[0] > '9')
            continue;
        const QByteArray folder = QByteArrayLiteral("/proc/") + p->d_name + QByteArrayLiteral("/fd/");
        // Processes of other users cannot be looked into.
        DIR* pliki = ::opendir(folder.constData());
        if (!pliki)
            continue;
        while (const dirent* d = ::readdir(pliki)) {
            struct stat s{};
            // stat follows the descriptor's link to the open file. Device and inode together
            // identify it, so another path to the same document matches too.
            if (d->d_name[0] != '.' && ::stat((folder + d->d_name).constData(), &s) == 0 &&
                s.st_dev == cel.st_dev && s.st_ino == cel.st_ino) {
                otwarty = true;
                break;
            }
        }
        ::closedir(pliki);
    }
    ::closedir(procesy);
    return otwarty;
#else
    Q_UNUSED(plik);
    // With no way to look here, the document counts as open, and sprawdz never calls a lock
    // abandoned.
    return true;
#endif
}
