/*
 * Opens a path or address through uzytkownik() and words the error message when that fails.
 */
#include "app/OtwarciePulpitu.h"

#include "app/Komunikaty.h"
#include "app/Uzytkownik.h"

#include <QDir>
#include <QFileInfo>

bool OtworzNaPulpicie(const QString& sciezkaLubUrl)
{
    // The string is captured by copy because the callback may run after this function has
    // returned.
    return uzytkownik().OtworzDokument(sciezkaLubUrl, [sciezkaLubUrl](const QString& powod) {
        PokazBlad(TekstNieotwarcia(sciezkaLubUrl, powod));
    });
}

QString TekstNieotwarcia(const QString& sciezkaLubUrl, const QString& powod)
{
    QString co = QStringLiteral("adresu ");
    // Folders are tested first, since an absolute folder path would also pass the file test below.
    if (QFileInfo(sciezkaLubUrl).isDir())
        co = QStringLiteral("folderu ");
    else if (QDir::isAbsolutePath(sciezkaLubUrl))
        co = QStringLiteral("pliku ");
    QString t = QStringLiteral("Nie można otworzyć ") + co + sciezkaLubUrl;
    if (!powod.isEmpty())
        t += QStringLiteral("\r\n") + powod;
    return t;
}
