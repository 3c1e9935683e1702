#pragma once

#include <QFileDevice>
#include <QString>

// Who may read a database file: a file made from it (its archive, the
// restored database that replaces it) is never open to more people.
struct PrawaPliku {
    QFileDevice::Permissions tryb;
    long grupa = -1;

    static PrawaPliku odczytaj(const QString& plik);
    // Mode and group onto another file, where the system allows.
    void przywroc(const QString& plik) const;
    // A new, empty file with these rights (read and write bits only),
    // created only where nothing stands under that name: 0, or the
    // system's error number.
    int utworz(const QString& plik) const;
};
