#include "announcements/PobieranieKomunikatow.h"

#include "app/KodowanieTekstu.h"
#include "app/Komunikaty.h"
#include "app/PobieranieHttps.h"
#include "app/Pliki.h"
#include "app/Uzytkownik.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

namespace {
// An announcement is a short text: anything larger is not one.
constexpr qint64 kNajwiekszyPlik = 1024 * 1024;

QDate dataZTekstu(const QString& t)
{
    static const QRegularExpression cyfry(QStringLiteral("^[0-9]{8}$"));
    if (!cyfry.match(t).hasMatch())
        return {};
    return QDate::fromString(t, QStringLiteral("yyyyMMdd"));
}
}  // namespace

PobieranieKomunikatow::PobieranieKomunikatow(const QString& folderRoboczy, const QString& host)
    : folderRoboczy_(folderRoboczy), host_(host)
{
}

QString PobieranieKomunikatow::plikKomunikatu() const
{
    return folderRoboczy_ + QStringLiteral("/komunikaty/komunikat.txt");
}

QString PobieranieKomunikatow::plikNumerow() const
{
    return folderRoboczy_ + QStringLiteral("/NrKomunikatu.txt");
}

bool PobieranieKomunikatow::PoprawnyNumer(const QString& numer)
{
    static const QRegularExpression wzor(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return wzor.match(numer).hasMatch();
}

QString PobieranieKomunikatow::NumerZListy(const QByteArray& tresc, const QDate& dzis)
{
    QString numer;
    const QStringList linie =
        DekodujTekst(tresc).tekst.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString& linia : linie) {
        if (!linia.startsWith(QStringLiteral("NumerKomunikatu")))
            continue;
        // The word and one separator of any kind. Blanks an editor left at
        // the end are no part of the number: it names a file and a URL.
        QString r = linia.mid(16);
        qsizetype dlugosc = r.size();
        while (dlugosc > 0 && r.at(dlugosc - 1).isSpace())
            --dlugosc;
        r.truncate(dlugosc);
        if (r.size() < 16)
            continue;
        const QDate ostatni = dataZTekstu(r.mid(0, 8));
        const QDate pierwszy = dataZTekstu(r.mid(8, 8));
        if (!ostatni.isValid() || !pierwszy.isValid())
            continue;
        if (!PoprawnyNumer(r))
            continue;
        if (pierwszy <= dzis && dzis <= ostatni)
            numer = r;
    }
    return numer;
}

bool PobieranieKomunikatow::PobierzPlik(const QString& url, const QString& plik)
{
    const OdpowiedzHttps odpowiedz = PobierzHttps(QUrl(url), limitMs, kNajwiekszyPlik);
    if (odpowiedz.wynik != OdpowiedzHttps::Wynik::Odpowiedz || odpowiedz.kod != 200)
        return true;
    const QByteArray& dane = odpowiedz.tresc;

    QSaveFile cel(plik);
    if (!cel.open(QIODevice::WriteOnly) || cel.write(dane) != dane.size() || !cel.commit()) {
        PokazBlad(QStringLiteral("Błąd"));
        return false;
    }
    return true;
}

QString PobieranieKomunikatow::PobierzNumerKomunikatu()
{
    const QString plik = plikNumerow();
    if (!PobierzPlik(QStringLiteral("https://") + host_ + QStringLiteral("/kalvetmsg/nrkomunikatu.txt"), plik))
        return {};
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return NumerZListy(f.read(kNajwiekszyPlik), QDate::currentDate());
}

void PobieranieKomunikatow::PobierzKomunikat(const QString& nrKomunikatu)
{
    UtworzFolder(folderRoboczy_ + QStringLiteral("/komunikaty"));
    if (nrKomunikatu.isEmpty() || !PoprawnyNumer(nrKomunikatu))
        return;
    const QString plik = folderRoboczy_ + QStringLiteral("/komunikaty/") + nrKomunikatu + QStringLiteral(".txt");
    // Each announcement is fetched once: an entry of that name, even a
    // dangling link, is never replaced.
    if (QFileInfo(plik).exists() || QFileInfo(plik).isSymLink())
        return;
    if (!PobierzPlik(QStringLiteral("https://") + host_ + QStringLiteral("/kalvetmsg/") + nrKomunikatu +
                         QStringLiteral(".txt"),
                     plik))
        return;
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QString tekst = DekodujTekst(f.read(kNajwiekszyPlik)).tekst;
    f.close();
    if (tekst.startsWith(QStringLiteral("***")))
        KopiujPlik(plik, plikKomunikatu());
}

void PobieranieKomunikatow::Uruchom()
{
    const QString nr = PobierzNumerKomunikatu();
    PobierzKomunikat(nr);
    if (QFileInfo::exists(plikKomunikatu()))
        uzytkownik().PokazKomunikat(plikKomunikatu());
}
