/*
 * Builds the command line for printing a document: the configured text is read, split into
 * arguments, and the document's path put in as one of them. An unreadable configuration counts as
 * no command, which leads to LibreOffice.
 */
#include "app/PolecenieDruku.h"

#include "app/PlikIni.h"
#include "app/Srodowisko.h"

#include <QProcess>
#include <QStandardPaths>

QString PolecenieDruku()
{
    try {
        return PlikIni::wczytaj(srodowisko().plikKonfiguracji())
            .wartosc(QStringLiteral("Drukowanie"), QStringLiteral("PolecenieDruku"))
            .trimmed();
    } catch (...) {
        return {};
    }
}

QStringList PolecenieDlaPliku(const QString& polecenie, const QString& plik)
{
    QStringList czesci = QProcess::splitCommand(polecenie);
    if (czesci.isEmpty()) {
        const QString lo = ProgramLibreOffice();
        czesci = {lo.isEmpty() ? QStringLiteral("soffice") : lo, QStringLiteral("--headless"), QStringLiteral("-p"),
                  QStringLiteral("%1")};
    }
    bool jest = false;
    for (QString& c : czesci)
        if (c == QStringLiteral("%1")) {
            c = plik;
            jest = true;
        }
    if (!jest)
        czesci << plik;
    return czesci;
}

QString ProgramLibreOffice()
{
    // The first name found on PATH wins.
    for (const char* nazwa : {"soffice", "libreoffice"}) {
        const QString p = QStandardPaths::findExecutable(QString::fromLatin1(nazwa));
        if (!p.isEmpty())
            return p;
    }
    return {};
}
