#pragma once

// A folder of the target's own for the parsers that read their file by
// name; made once a process, removed at its end.

#include <QDir>
#include <QString>
#include <QTemporaryDir>

inline const QString& FolderTymczasowy()
{
    static QTemporaryDir katalog(QDir::tempPath() + QStringLiteral("/kalvet-fuzz-XXXXXX"));
    static const QString sciezka = katalog.path();
    return sciezka;
}
