#pragma once

#include <QString>
#include <QStringList>

// The client knows only positional "?" parameters; statements are written
// with ":name". One name may stand at several positions.
struct FbParametry {
    QString sql;           // the text with every ":name" turned into "?"
    QStringList nazwy;     // upper-cased name of each "?" in order

    // Quoted strings, quoted identifiers and comments are copied unchanged.
    static FbParametry przetlumacz(const QString& sql);
};
