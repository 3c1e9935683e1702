#include "KonfiguracjaStanowiska.h"

#include "app/Poswiadczenia.h"
#include "app/Srodowisko.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

#include <utility>

namespace {

const QString TytulBledu = QStringLiteral("Błąd");
const QString TytulKonfiguracji = QStringLiteral("Konfiguracja stanowiska");
const QString TytulSprawdzenia = QStringLiteral("Sprawdzenie połączenia");
const QString TekstPolaPuste = QStringLiteral("Wszystkie pola muszą być prawidłowo wypełnione");
const QString TekstPytanie = QStringLiteral("Czy na pewno ustawić stanowisko do pracy sieciowej ?");
const QString TekstUstawiona = QStringLiteral("Konfiguracja sieciowa stanowiska została ustawiona.");
const QString TekstPytanieLokalna = QStringLiteral("Czy na pewno ustawić stanowisko do pracy z bazą lokalną ?");
const QString TekstLokalna = QStringLiteral("Stanowisko pracuje z bazą lokalną.");
// The group the workstation package lets change the line.
const QString GrupaStanowiska = QStringLiteral("kalvet");

constexpr int FlagiBledu = Komunikat::IkonaStop | Komunikat::Ok;
constexpr int FlagiPytania = Komunikat::IkonaPytanie | Komunikat::YesNo | Komunikat::DomyslnyDrugi;
constexpr int FlagiInformacji = Komunikat::IkonaInformacja | Komunikat::Ok;

bool maZnakSterujacy(const QString& tekst)
{
    for (QChar c : tekst) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

bool jestRoot()
{
    return ::geteuid() == 0;
}

// The line as it stands, read without a word to the user: empty when the
// file is missing, null when it cannot be read.
QString obecnaLinia(const QString& sciezka)
{
    if (!QFileInfo::exists(sciezka))
        return QStringLiteral("");
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return {};
    const QByteArray zawartosc = plik.readAll();
    if (plik.error() != QFileDevice::NoError)
        return {};
    const QString linia = KonfiguracjaStanowiska::pierwszaLinia(zawartosc);
    return linia.isNull() ? QStringLiteral("") : linia;
}

}  // namespace

const QString KonfiguracjaStanowiska::NazwaPliku = QStringLiteral("fnet.cfg");

KonfiguracjaStanowiska::KonfiguracjaStanowiska(QString folderProgramu, Komunikator komunikator,
                                               QString plikPoswiadczen)
    : folder_(std::move(folderProgramu)), komunikator_(std::move(komunikator)),
      plikPoswiadczen_(std::move(plikPoswiadczen))
{
}

QString KonfiguracjaStanowiska::sciezkaPliku() const
{
    return QDir(folder_).filePath(NazwaPliku);
}

QString KonfiguracjaStanowiska::plikDocelowy() const
{
    const QFileInfo info(sciezkaPliku());
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

bool KonfiguracjaStanowiska::bezPrawaZapisu() const
{
    if (jestRoot())
        return false;
    const QFileInfo cel(plikDocelowy());
    if (cel.exists())
        return cel.isFile() && !cel.isWritable();
    const QFileInfo folder(cel.absolutePath());
    return folder.isDir() && !folder.isWritable();
}

QString KonfiguracjaStanowiska::radaBrakuPraw() const
{
    const QFileInfo cel(plikDocelowy());
    // The group that may write the file, where it has one.
    const QString grupa = cel.exists() && (cel.permissions() & QFileDevice::WriteGroup) && !cel.group().isEmpty()
                              ? cel.group()
                              : GrupaStanowiska;
    return QStringLiteral("Serwer i folder bazy tego stanowiska (plik %1) zmieniają administrator i członkowie "
                          "grupy %2. Proszę poprosić administratora o dodanie Cię do grupy %2 (działa od "
                          "następnego zalogowania) albo uruchomić Wexon z menu poleceniem "
                          "„Uruchom jako administrator”.")
        .arg(QDir::toNativeSeparators(plikDocelowy()), grupa);
}

int KonfiguracjaStanowiska::pokaz(const QString& caption, const QString& text, int flags) const
{
    return komunikator_ ? komunikator_(caption, text, flags) : Komunikat::IdOk;
}

QString KonfiguracjaStanowiska::pierwszaLinia(const QByteArray& zawartosc)
{
    // The line ends at CR, LF or CR LF, as the main program reads it.
    qsizetype koniec = 0;
    while (koniec < zawartosc.size() && zawartosc[koniec] != '\n' && zawartosc[koniec] != '\r')
        ++koniec;
    return QString::fromUtf8(zawartosc.left(koniec));
}

KonfiguracjaStanowiska::Wpis KonfiguracjaStanowiska::rozbierz(const QString& linia)
{
    const qsizetype dwukropek = linia.indexOf(QLatin1Char(':'));
    if (dwukropek < 0)
        return {QString(), linia, {}, {}};
    return {linia.left(dwukropek), linia.mid(dwukropek + 1), {}, {}};
}

QString KonfiguracjaStanowiska::zloz(const QString& serwer, const QString& sciezka)
{
    QString s = sciezka;
    // The main program appends its own separator, so one trailing
    // backslash typed by the user must go; a slash is left as typed.
    if (s.endsWith(QLatin1Char('\\')))
        s.chop(1);
    return serwer + QLatin1Char(':') + s;
}

bool KonfiguracjaStanowiska::czytajLinie(QString& linia) const
{
    linia.clear();
    const QString sciezka = sciezkaPliku();
    if (!QFileInfo::exists(sciezka))
        return true;

    if (QFileInfo(sciezka).isDir()) {
        pokaz(TytulBledu,
              QStringLiteral("Nie można odczytać pliku %1:\nto jest folder, a nie plik")
                  .arg(QDir::toNativeSeparators(sciezka)),
              FlagiBledu);
        return false;
    }
    QFile plik(sciezka);
    QByteArray zawartosc;
    if (plik.open(QIODevice::ReadOnly))
        zawartosc = plik.readAll();
    if (plik.error() != QFileDevice::NoError) {
        pokaz(TytulBledu,
              QStringLiteral("Nie można odczytać pliku %1:\n%2")
                  .arg(QDir::toNativeSeparators(sciezka), plik.errorString()),
              FlagiBledu);
        return false;
    }
    linia = pierwszaLinia(zawartosc);
    return true;
}

KonfiguracjaStanowiska::Wpis KonfiguracjaStanowiska::wczytaj() const
{
    QString linia;
    if (!czytajLinie(linia))
        return {};
    Wpis wpis = rozbierz(linia);
    ZapisanePoswiadczenia login;
    if (zapisujeLogin() && WczytajZapisanePoswiadczenia(plikPoswiadczen_, login) && login.pasujeDo(linia)) {
        wpis.uzytkownik = login.uzytkownik;
        wpis.haslo = login.haslo;
    }
    return wpis;
}

QString KonfiguracjaStanowiska::uwaga() const
{
    if (!zapisujeLogin())
        return QStringLiteral("Uruchomiono jako administrator: zapisane zostaną serwer i folder bazy, wspólne dla "
                              "wszystkich użytkowników stanowiska. Użytkownika bazy i hasło każdy użytkownik "
                              "zapisuje sam, w programie Wexon uruchomionym zwykłym poleceniem.");
    if (bezPrawaZapisu())
        return radaBrakuPraw() + QStringLiteral(" Użytkownika bazy i hasło dla obecnego serwera i folderu można "
                                                "zapisać i bez tego.");
    return {};
}

bool KonfiguracjaStanowiska::zapiszLinie(const QByteArray& linia) const
{
    // QSaveFile keeps the old file intact if anything below fails. Where
    // only the file itself may be written (an installed workstation keeps
    // it in a folder of root's), it is written in place.
    QSaveFile plik(sciezkaPliku());
    plik.setDirectWriteFallback(true);
    // An unfinished QSaveFile is discarded by its destructor, so on failure
    // only the reason is kept.
    const bool zapisany = plik.open(QIODevice::WriteOnly) && plik.write(linia) == linia.size() && plik.commit();
    if (zapisany)
        return true;
    QString tekst = QStringLiteral("Nie można zapisać pliku %1:\n%2")
                        .arg(QDir::toNativeSeparators(plikDocelowy()), plik.errorString());
    if (bezPrawaZapisu())
        tekst += QStringLiteral("\n") + radaBrakuPraw();
    pokaz(TytulBledu, tekst, FlagiBledu);
    return false;
}

KonfiguracjaStanowiska::Wynik KonfiguracjaStanowiska::zapisz(const Wpis& wpis) const
{
    // A control character (a pasted line break above all) would break the
    // one line the main program reads, or the line of the login's file.
    bool poprawne = !wpis.serwer.trimmed().isEmpty() && !wpis.sciezka.trimmed().isEmpty() &&
                    !maZnakSterujacy(wpis.serwer) && !maZnakSterujacy(wpis.sciezka);
    if (zapisujeLogin())
        poprawne = poprawne && !wpis.uzytkownik.trimmed().isEmpty() && !wpis.haslo.isEmpty() &&
                   !maZnakSterujacy(wpis.uzytkownik) && !maZnakSterujacy(wpis.haslo);
    if (!poprawne) {
        pokaz(TytulBledu, TekstPolaPuste, FlagiBledu);
        return Wynik::StayOpen;
    }

    if (pokaz(TytulKonfiguracji, TekstPytanie, FlagiPytania) != Komunikat::IdYes)
        return Wynik::Close;

    const QString linia = zloz(wpis.serwer, wpis.sciezka);
    // The line as it stands needs no write: a user who may not change it
    // still stores a login for it.
    const bool bezZmiany = obecnaLinia(sciezkaPliku()) == linia;
    if (!bezZmiany && !zapiszLinie(linia.toUtf8()))
        return Wynik::StayOpen;

    if (zapisujeLogin()) {
        const QString blad =
            ZapiszPoswiadczenia(plikPoswiadczen_, ZapisanePoswiadczenia{wpis.uzytkownik, wpis.haslo, linia, true});
        if (!blad.isEmpty()) {
            pokaz(TytulBledu,
                  QStringLiteral("Serwer i folder bazy zapisano, ale użytkownika bazy i hasła nie:\n") + blad,
                  FlagiBledu);
            return Wynik::StayOpen;
        }
    }

    pokaz(TytulKonfiguracji, TekstUstawiona, FlagiInformacji);
    return Wynik::Close;
}

KonfiguracjaStanowiska::Wynik KonfiguracjaStanowiska::bazaLokalna() const
{
    if (pokaz(TytulKonfiguracji, TekstPytanieLokalna, FlagiPytania) != Komunikat::IdYes)
        return Wynik::StayOpen;
    // An empty file, not none: the installed program folder links the
    // file, and the link stays. The stored login stays for its line.
    const QString obecna = obecnaLinia(sciezkaPliku());
    const bool juzLokalna = !obecna.isNull() && JestPusty(obecna);
    if (!juzLokalna && !zapiszLinie(QByteArray()))
        return Wynik::StayOpen;
    pokaz(TytulKonfiguracji, TekstLokalna, FlagiInformacji);
    return Wynik::Close;
}

bool KonfiguracjaStanowiska::moznaSprawdzic(const Wpis& wpis) const
{
    if (wpis.serwer.trimmed().isEmpty() || wpis.sciezka.trimmed().isEmpty() || wpis.uzytkownik.trimmed().isEmpty() ||
        wpis.haslo.isEmpty() || maZnakSterujacy(wpis.serwer) || maZnakSterujacy(wpis.sciezka)) {
        pokaz(TytulBledu, TekstPolaPuste, FlagiBledu);
        return false;
    }
    return true;
}

void KonfiguracjaStanowiska::pokazWynik(const Sprawdzenie& wynik) const
{
    pokaz(TytulSprawdzenia, wynik.tekst, wynik.dziala ? FlagiInformacji : FlagiBledu);
}
