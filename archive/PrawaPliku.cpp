#include "archive/PrawaPliku.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PrawaPliku PrawaPliku::odczytaj(const QString& plik)
{
    PrawaPliku p{QFile::permissions(plik)};
    struct stat st {};
    if (::stat(QFile::encodeName(plik).constData(), &st) == 0)
        p.grupa = static_cast<long>(st.st_gid);
    return p;
}

void PrawaPliku::przywroc(const QString& plik) const
{
    if (tryb)
        QFile::setPermissions(plik, tryb);
    if (grupa >= 0 && ::chown(QFile::encodeName(plik).constData(), static_cast<uid_t>(-1),
                              static_cast<gid_t>(grupa)) != 0) {
        // Not in that group, or a file the server made: it keeps its own.
    }
}

int PrawaPliku::utworz(const QString& plik) const
{
    // Owner, group and others as the database has them; an unknown
    // database gives the owner alone.
    mode_t m = S_IRUSR | S_IWUSR;
    if (tryb) {
        m = 0;
        if (tryb & QFileDevice::ReadOwner) m |= S_IRUSR;
        if (tryb & QFileDevice::WriteOwner) m |= S_IWUSR;
        if (tryb & QFileDevice::ReadGroup) m |= S_IRGRP;
        if (tryb & QFileDevice::WriteGroup) m |= S_IWGRP;
        if (tryb & QFileDevice::ReadOther) m |= S_IROTH;
        if (tryb & QFileDevice::WriteOther) m |= S_IWOTH;
        m |= S_IRUSR | S_IWUSR;
    }
    const int f = ::open(QFile::encodeName(plik).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         S_IRUSR | S_IWUSR);
    if (f < 0)
        return errno;
    // Set after creation: the umask may take away, never give.
    int blad = ::fchmod(f, m) == 0 ? 0 : errno;
    if (grupa >= 0 && ::fchown(f, static_cast<uid_t>(-1), static_cast<gid_t>(grupa)) != 0) {
        // Not in that group: the group's bits go, the owner keeps the file.
        blad = ::fchmod(f, m & (S_IRUSR | S_IWUSR)) == 0 ? 0 : errno;
    }
    ::close(f);
    if (blad != 0)
        QFile::remove(plik);
    return blad;
}
