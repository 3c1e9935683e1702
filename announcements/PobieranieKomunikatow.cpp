/*
 * Fetches announcements at start-up and keeps its state in files of the work folder. The saved
 * number list gives the number in force today, that number names one text file, and a text marked
 * for display is copied to komunikat.txt, the pending one. The numbered file stays after the
 * pending copy is removed, which is why an announcement already read does not come back.
 */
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

bool PobieranieKomunikatow::PobierzPlik(const QString& url, const QString& plik)
{
    const OdpowiedzHttps odpowiedz = PobierzHttps(QUrl(url), limitMs, kNajwiekszyPlik);
    if (odpowiedz.wynik != OdpowiedzHttps::Wynik::Odpowiedz || odpowiedz.kod != 200)
        return true;
    const QByteArray& dane = odpowiedz.tresc;

    QSaveFile cel(plik);
    // A short write, as on a full disk, counts as a failure. Without commit() QSaveFile drops its
    // temporary file and the previous content of plik survives.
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
    // After a failed download this is the list saved at an earlier start; its dates are still
    // checked against today.
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return NumerZListy(f.read(kNajwiekszyPlik), QDate::currentDate());
}

void PobieranieKomunikatow::PobierzKomunikat(const QString& nrKomunikatu)
{
    // The folder must exist before PobierzPlik can open a file in it.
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
    // PobierzPlik also returns true when the server gave nothing. The file is then absent, this
    // open fails, and the next start tries again.
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QString tekst = DekodujTekst(f.read(kNajwiekszyPlik)).tekst;
    f.close();
    // Only a text beginning with "***" becomes pending. Others stay under their number and are not
    // shown.
    if (tekst.startsWith(QStringLiteral("***")))
        KopiujPlik(plik, plikKomunikatu());
}

void PobieranieKomunikatow::Uruchom()
{
    const QString nr = PobierzNumerKomunikatu();
    PobierzKomunikat(nr);
    // Checked whatever the steps above gave, so an unread announcement from an earlier start also
    // appears without a network.
    if (QFileInfo::exists(plikKomunikatu()))
        uzytkownik().PokazKomunikat(plikKomunikatu());
}
