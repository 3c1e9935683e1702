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
    QByteArray linia = zawartosc;
    const qsizetype koniec = linia.indexOf('\n');
    if (koniec >= 0) {
        linia.truncate(koniec);
        if (linia.endsWith('\r'))
            linia.chop(1);
    }
    return QString::fromUtf8(linia);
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
    if (serwer.trimmed().isEmpty() || sciezka.trimmed().isEmpty()) {
        pokaz(TytulBledu, TekstPolaPuste, FlagiBledu);
        return Wynik::StayOpen;
    }

    if (pokaz(TytulKonfiguracji, TekstPytanie, FlagiPytania) != Komunikat::IdYes)
        return Wynik::Close;

    const QByteArray linia = zloz(serwer, sciezka).toUtf8();

    // QSaveFile keeps the old file intact if anything below fails.
    QSaveFile plik(sciezkaPliku());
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
