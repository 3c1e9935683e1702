#include "KonfiguracjaStanowiska.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

namespace {

const QString TytulBledu = QStringLiteral("Błąd");
const QString TytulKonfiguracji = QStringLiteral("Konfiguracja stanowiska");
const QString TekstPolaPuste = QStringLiteral("Wszystkie pola muszą być prawidłowo wypełnione");
const QString TekstPytanie = QStringLiteral("Czy na pewno ustawić stanowisko do pracy sieciowej ?");
const QString TekstUstawiona = QStringLiteral("Konfiguracja sieciowa stanowiska została ustawiona.");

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

}  // namespace

const QString KonfiguracjaStanowiska::NazwaPliku = QStringLiteral("fnet.cfg");

KonfiguracjaStanowiska::KonfiguracjaStanowiska(QString folderProgramu, Komunikator komunikator)
    : folder_(std::move(folderProgramu)), komunikator_(std::move(komunikator))
{
}

QString KonfiguracjaStanowiska::sciezkaPliku() const
{
    return QDir(folder_).filePath(NazwaPliku);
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
        return {QString(), linia};
    return {linia.left(dwukropek), linia.mid(dwukropek + 1)};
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

KonfiguracjaStanowiska::Wpis KonfiguracjaStanowiska::wczytaj() const
{
    const QString sciezka = sciezkaPliku();
    if (!QFileInfo::exists(sciezka))
        return {};

    if (QFileInfo(sciezka).isDir()) {
        pokaz(TytulBledu,
              QStringLiteral("Nie można odczytać pliku %1:\nto jest folder, a nie plik")
                  .arg(QDir::toNativeSeparators(sciezka)),
              FlagiBledu);
        return {};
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
        return {};
    }
    return rozbierz(pierwszaLinia(zawartosc));
}

KonfiguracjaStanowiska::Wynik KonfiguracjaStanowiska::zapisz(const QString& serwer,
                                                             const QString& sciezka) const
{
    // A control character (a pasted line break above all) would break the
    // one line the main program reads.
    if (serwer.trimmed().isEmpty() || sciezka.trimmed().isEmpty() || maZnakSterujacy(serwer) ||
        maZnakSterujacy(sciezka)) {
        pokaz(TytulBledu, TekstPolaPuste, FlagiBledu);
        return Wynik::StayOpen;
    }

    if (pokaz(TytulKonfiguracji, TekstPytanie, FlagiPytania) != Komunikat::IdYes)
        return Wynik::Close;

    const QByteArray linia = zloz(serwer, sciezka).toUtf8();

    // QSaveFile keeps the old file intact if anything below fails. Where
    // only the file itself may be written (an installed workstation keeps
    // it in a folder of root's), it is written in place.
    QSaveFile plik(sciezkaPliku());
    plik.setDirectWriteFallback(true);
    // An unfinished QSaveFile is discarded by its destructor, so on failure
    // only the reason is kept.
    const bool zapisany = plik.open(QIODevice::WriteOnly) && plik.write(linia) == linia.size()
                          && plik.commit();
    if (!zapisany) {
        pokaz(TytulBledu,
              QStringLiteral("Nie można zapisać pliku %1:\n%2")
                  .arg(QDir::toNativeSeparators(sciezkaPliku()), plik.errorString()),
              FlagiBledu);
        return Wynik::StayOpen;
    }

    pokaz(TytulKonfiguracji, TekstUstawiona, FlagiInformacji);
    return Wynik::Close;
}
