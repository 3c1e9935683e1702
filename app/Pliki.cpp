#include "app/Pliki.h"

#include "app/Uzytkownik.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

bool KopiujPlik(const QString& zrodlo, const QString& cel)
{
    uzytkownik().zajety(true);
    bool ok = false;
    try {
        // Copied beside the target first, so a failed copy never leaves a
        // half-written file in its place.
        const QString tymczasowy = cel + QStringLiteral(".kopia");
        QFile::remove(tymczasowy);
        if (QFile::copy(zrodlo, tymczasowy)) {
            QFile(tymczasowy).setPermissions(QFile(zrodlo).permissions() | QFileDevice::WriteOwner);
            // rename() replaces the old file in one step.
            std::error_code blad;
            std::filesystem::rename(QFile::encodeName(tymczasowy).toStdString(),
                                    QFile::encodeName(cel).toStdString(), blad);
            ok = !blad;
            if (!ok)
                QFile::remove(tymczasowy);
        }
    } catch (...) {
        ok = false;
    }
    uzytkownik().zajety(false);
    return ok;
}

void UtworzFolder(const QString& sciezka)
{
    if (!sciezka.isEmpty())
        QDir().mkpath(sciezka);
}
