#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the start-up reads from the two files of the program folder that
// another program or a person writes: the first line of fnet.cfg and the
// list of erasemb.cfg. Bytes in, text out: no file is touched here except
// through the checks of CelUsuniecia, which only look.

// The first line of the bytes, up to the first CR or LF or their end.
QString PierwszaLiniaDanych(const QByteArray& dane);

// The lines of erasemb.cfg; CR LF, LF and CR end a line, a last empty line
// (after the final line break) is no entry.
QStringList LinieListyUsuwanych(const QByteArray& dane);

// One name of erasemb.cfg: the path that goes, or empty when the name is
// skipped (blank, absolute, reaching outside the program folder after
// links, or naming no file). korzen: the program folder with its links
// resolved. dowiazanie: the path is a link, which goes itself, never what
// it points to.
struct CelUsuniecia {
    QString sciezka;
    bool dowiazanie = false;
};
CelUsuniecia CelUsunieciaZListy(const QString& folderProgramu, const QString& korzen, QString nazwa);
