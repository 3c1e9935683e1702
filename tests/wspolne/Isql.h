#pragma once

#include "BazaTestowa.h"

#include <QProcess>
#include <QStringList>

// The lines isql-fb answers to a script on a database (headings off), and
// whatever it said on stderr as a last line "stderr: ...". blokady: the
// embedded engine's lock folder, when not the system's.
inline QStringList zapytanieIsql(const QString& baza, const QString& sql, const QString& blokady = {})
{
    QProcess isql;
    if (!blokady.isEmpty()) {
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("FIREBIRD_LOCK"), blokady);
        isql.setProcessEnvironment(srodowisko);
    }
    isql.start(QStringLiteral(KALVET_ISQL),
               {"-q", "-ch", "UTF8", "-user", BazaTestowa::uzytkownik(), "-password", BazaTestowa::haslo(), baza});
    if (!isql.waitForStarted(10000))
        return {"isql-fb did not start"};
    isql.write(("set heading off;\n" + sql + "\n").toUtf8());
    isql.closeWriteChannel();
    if (!isql.waitForFinished(60000)) {
        isql.kill();
        isql.waitForFinished(5000);
        return {"isql-fb did not finish"};
    }
    QStringList w;
    for (const QString& linia : QString::fromUtf8(isql.readAllStandardOutput()).split(u'\n'))
        if (!linia.trimmed().isEmpty())
            w << linia.trimmed();
    const QString bledy = QString::fromUtf8(isql.readAllStandardError()).trimmed();
    if (!bledy.isEmpty())
        w << "stderr: " + bledy;
    return w;
}
