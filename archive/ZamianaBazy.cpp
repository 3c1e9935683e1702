#include "archive/ZamianaBazy.h"

#include "app/OpisBleduBazy.h"
#include "app/Uzytkownik.h"
#include "archive/PrawaPliku.h"
#include "data/FbBlad.h"
#include "data/FbSerwis.h"

#include <QFile>

#include <filesystem>

namespace {

// The busy pointer for as long as the database refuses everyone.
struct Zajety {
    Zajety() { uzytkownik().zajety(true); }
    ~Zajety() { uzytkownik().zajety(false); }
    Zajety(const Zajety&) = delete;
    Zajety& operator=(const Zajety&) = delete;
};

const QString kBezZmian = QStringLiteral(" Aktualne dane pozostały bez zmian.");

}  // namespace

ZamianaBazy::ZamianaBazy(const TrasaUslug& trasa, const QString& uzytkownik, const QString& haslo)
    : trasa_(trasa), uzytkownik_(uzytkownik), haslo_(haslo)
{
}

void ZamianaBazy::zamien(const QString& nowa, const QString& baza)
{
    FbSerwis serwis;
    serwis.polacz(trasa_.menedzer, uzytkownik_, haslo_);
    try {
        serwis.wylaczBaze(trasa_.baza);
    } catch (const BladBazy& b) {
        throw BladBazy(QStringLiteral("Bazy danych nie można zamknąć na czas zamiany pliku (czy używa jej inne "
                                      "stanowisko?).") +
                       kBezZmian + SlowaSerwera(b.tekst()));
    }

    QString powod;
    {
        const Zajety zajety;
        PrawaPliku::odczytaj(baza).przywroc(nowa);
        // Within one folder a rename replaces the file in one step.
        std::error_code blad;
        std::filesystem::rename(QFile::encodeName(nowa).toStdString(), QFile::encodeName(baza).toStdString(), blad);
        if (blad) {
            powod = QStringLiteral("Nie można zastąpić pliku bazy danych: %1.")
                        .arg(QString::fromLocal8Bit(blad.message().c_str())) +
                    kBezZmian;
            // The old file stays: open to all again.
            try {
                serwis.wlaczBaze(trasa_.baza);
            } catch (const BladBazy& b) {
                powod += QStringLiteral(" Baza danych pozostała wyłączona.") + SlowaSerwera(b.tekst());
            }
        }
        // The new file was never shut down: it is open to all from the
        // moment it has the database's name.
    }
    try {
        serwis.rozlacz();
    } catch (const BladBazy&) {
        // The work is done; a failed detach changes nothing of it.
    }
    if (!powod.isEmpty())
        throw BladBazy(powod);
}
