/*
 * Picks the lock folder and, from that choice, the engine's root: the result of FolderBlokad is
 * meant to be passed on to KorzenSilnika.
 */
#include "app/FolderBlokad.h"

#include <QDir>
#include <QFileInfo>

QString FolderBlokad(const QString& grupowy, const QString& firebirda, const QString& wlasny, bool administrator)
{
    const QFileInfo grupa(grupowy);
    if (!grupowy.isEmpty() && grupa.isDir() && grupa.isWritable()) {
        if (!administrator)
            return grupowy;
        QDir().mkpath(wlasny);
        return wlasny;
    }
    const QFileInfo wspolny(firebirda);
    // A missing folder counts like a writable one; only an existing, unwritable one leads to
    // wlasny.
    if (!wspolny.exists() || wspolny.isWritable())
        return {};
    QDir().mkpath(wlasny);
    return wlasny;
}

QString KorzenSilnika(const QString& folderProgramu, const QString& folderBlokad, const QString& grupowy)
{
    // Compared as text, so both functions need grupowy spelled identically.
    if (folderBlokad.isEmpty() || folderBlokad != grupowy)
        return {};
    const QString korzen = QDir(folderProgramu).filePath(QStringLiteral("firebird"));
    return QFileInfo::exists(korzen + QStringLiteral("/firebird.conf")) ? korzen : QString();
}
