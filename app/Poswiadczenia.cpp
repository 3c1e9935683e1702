/*
 * Finds, reads and stores the database login. Loading starts from the built-in defaults, lays the
 * private file over them if the file is private and its login fits the network line, and lets
 * environment variables have the last word. Saving creates missing folders, edits the login inside
 * the existing file's lines and replaces the file in one step. Failures of saving come back as
 * text for the user, with a hint when a folder on the way belongs to someone else.
 */
#include "app/Poswiadczenia.h"

#include "app/PlikIni.h"
#include "data/Tekst.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <pwd.h>
#include <unistd.h>

namespace {

const QString Sekcja = QStringLiteral("Baza");
const QString KluczUzytkownika = QStringLiteral("Uzytkownik");
const QString KluczHasla = QStringLiteral("Haslo");
const QString KluczLinii = QStringLiteral("Dla");

constexpr auto TylkoWlasciciel = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr auto FolderWlasciciela = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// The nearest folder on the way that exists; a folder left to root there
// (a copy made with sudo) is the usual reason a user cannot write.
QString obcyFolderNaDrodze(const QString& folder)
{
    QFileInfo info(folder);
    // Climbs until a folder exists; at the root the parent equals the folder itself, which ends
    // the loop.
    while (!info.exists() && info.absolutePath() != info.absoluteFilePath())
        info = QFileInfo(info.absolutePath());
    return info.exists() && info.ownerId() != ::getuid() ? info.absoluteFilePath() : QString();
}

QString nazwaUzytkownika()
{
    // getpwuid() gives null when the user has no account entry; the number serves instead.
    const passwd* pw = ::getpwuid(::getuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(::getuid());
}

QString dopiszPowodFolderu(const QString& powod, const QString& folder)
{
    const QString obcy = obcyFolderNaDrodze(folder);
    if (obcy.isEmpty())
        return powod;
    return powod + QStringLiteral("\nFolder %1 należy do użytkownika %2, a nie do Ciebie; administrator "
                                  "przywróci go poleceniem: sudo chown -R %3: %1")
                       .arg(obcy, QFileInfo(obcy).owner(), nazwaUzytkownika());
}

}  // namespace

bool ZapisanePoswiadczenia::pasujeDo(const QString& liniaSieciowa) const
{
    const QString linia = przytnij(liniaSieciowa);
    if (linia.isEmpty())
        return false;
    // A login stored without the Dla key fits whatever non-empty line is asked for; with the key,
    // both sides are trimmed the same way before comparing.
    return !maDla || przytnij(dla) == linia;
}

QString DomyslnyPlikPoswiadczen(const QProcessEnvironment& env)
{
    // An empty variable is treated like an unset one.
    QString baza = env.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (baza.isEmpty())
        baza = env.value(QStringLiteral("HOME"), QDir::homePath()) + QStringLiteral("/.config");
    return baza + QStringLiteral("/Merivan/Kalvet.conf");
}

bool PlikPrywatny(const QString& plik)
{
    const QFileInfo info(plik);
    if (!info.isFile() || info.ownerId() != ::getuid())
        return false;
    // Mode 0600 passes, while 0644 fails on the read rights of group and others. Write rights
    // count too, since someone else could then swap the login.
    const auto obce = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                      QFileDevice::WriteOther;
    return (info.permissions() & obce) == 0;
}

bool WczytajZapisanePoswiadczenia(const QString& plikPrywatny, ZapisanePoswiadczenia& wynik)
{
    if (!PlikPrywatny(plikPrywatny))
        return false;
    try {
        const PlikIni ini = PlikIni::wczytaj(plikPrywatny);
        ZapisanePoswiadczenia p;
        p.uzytkownik = ini.wartosc(Sekcja, KluczUzytkownika);
        p.haslo = ini.wartosc(Sekcja, KluczHasla);
        // wartosc() gives an empty string for both a missing and an empty key, so the key list is
        // what tells an old file from one with an empty line.
        p.maDla = ini.klucze(Sekcja).contains(KluczLinii, Qt::CaseInsensitive);
        p.dla = ini.wartosc(Sekcja, KluczLinii);
        if (p.uzytkownik.isEmpty())
            return false;
        // The caller's object is written only on success; on every false return it keeps what it
        // held.
        wynik = p;
        return true;
    } catch (const std::exception&) {
        // An unreadable private file counts as none.
        return false;
    }
}

Poswiadczenia WczytajPoswiadczenia(const QString& plikPrywatny, const QProcessEnvironment& env,
                                   const QString& liniaSieciowa)
{
    Poswiadczenia p;
    ZapisanePoswiadczenia zapisane;
    if (WczytajZapisanePoswiadczenia(plikPrywatny, zapisane) && zapisane.pasujeDo(liniaSieciowa)) {
        p.uzytkownik = zapisane.uzytkownik;
        p.haslo = zapisane.haslo;
    }
    // contains() is asked rather than testing for an empty value: a variable set to nothing still
    // overrides. The two variables act separately, so one may come from here and the other from
    // the file.
    if (env.contains(QStringLiteral("ISC_USER")))
        p.uzytkownik = env.value(QStringLiteral("ISC_USER"));
    if (env.contains(QStringLiteral("ISC_PASSWORD")))
        p.haslo = env.value(QStringLiteral("ISC_PASSWORD"));
    return p;
}

QString ZapiszPoswiadczenia(const QString& plikPrywatny, const ZapisanePoswiadczenia& poswiadczenia)
{
    const QFileInfo info(plikPrywatny);
    const QString folder = info.absolutePath();
    // Made one by one, each for the owner only (~/.config included, as the
    // XDG base directories ask); existing folders are left as they are.
    if (!QFileInfo(folder).isDir()) {
        QStringList brakujace;
        // Walks up to the first existing folder and puts each missing one in front, so parents are
        // created before their children.
        for (QFileInfo f(folder); !f.exists(); f = QFileInfo(f.absolutePath()))
            brakujace.prepend(f.absoluteFilePath());
        for (const QString& f : brakujace) {
            // mkdir() also fails when another process has just made the folder; that is no error
            // as long as a folder is there.
            if (!QDir().mkdir(f, FolderWlasciciela) && !QFileInfo(f).isDir())
                return dopiszPowodFolderu(QStringLiteral("Nie można utworzyć folderu %1.").arg(f), f);
        }
    }

    PlikIni ini;
    try {
        // A missing file loads as empty. One that exists but can't be read stops the save here, as
        // replacing it would lose its other lines.
        ini = PlikIni::wczytaj(plikPrywatny);
    } catch (const PlikIni::BladOdczytu& e) {
        return QStringLiteral("Nie można odczytać pliku %1:\n%2").arg(e.sciezka, e.powod);
    }
    ini.ustaw(Sekcja, KluczUzytkownika, poswiadczenia.uzytkownik);
    ini.ustaw(Sekcja, KluczHasla, poswiadczenia.haslo);
    // The key is written even when dla is empty, so the file is from now on read with maDla set.
    ini.ustaw(Sekcja, KluczLinii, poswiadczenia.dla);
    const QByteArray dane = ini.bajty();

    QSaveFile plik(plikPrywatny);
    bool zapisany = plik.open(QIODevice::WriteOnly);
    // Narrowed before the password goes in: a new file starts with the
    // umask's rights, an old one keeps its own.
    zapisany = zapisany && plik.setPermissions(TylkoWlasciciel);
    // commit() runs only after a complete write; if a step before it fails, the temporary file is
    // dropped and the old file stays.
    zapisany = zapisany && plik.write(dane) == dane.size() && plik.commit();
    if (!zapisany)
        return dopiszPowodFolderu(QStringLiteral("Nie można zapisać pliku %1:\n%2").arg(plikPrywatny, plik.errorString()),
                                  folder);
    return {};
}
