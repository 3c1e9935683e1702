/*
 * Turns one announcement file into escaped HTML and decides which of its links may open. The
 * constructor reads and converts the text once, so html() and tekst() keep returning it after
 * Przeczytane has removed the file. LinkDozwolony is applied twice: when TekstNaHtml decides
 * whether an address becomes a link, and again at the click.
 */
#include "announcements/ModelKomunikatu.h"

#include "app/KodowanieTekstu.h"
#include "app/Komunikaty.h"
#include "app/OtwarciePulpitu.h"
#include "app/Srodowisko.h"

#include <QFile>
#include <QRegularExpression>

ModelKomunikatu::ModelKomunikatu(const QString& plikKomunikatu) : plik_(plikKomunikatu)
{
    // A file that cannot be opened leaves tekst_ empty, and the HTML is then an empty div.
    QFile f(plik_);
    // An announcement is short; more than this is not read.
    if (f.open(QIODevice::ReadOnly))
        tekst_ = DekodujTekst(f.read(1024 * 1024)).tekst;
    html_ = TekstNaHtml(tekst_);
}

QString ModelKomunikatu::tytul() const
{
    return QStringLiteral("Ważny komunikat dotyczący programu Kalvet   ****   Państwa zainstalowana wersja: ") +
           srodowisko().wersja.WersjaSkrot();
}

bool ModelKomunikatu::LinkDozwolony(const QUrl& url)
{
    const QString s = url.scheme().toLower();
    if (!url.isValid())
        return false;
    if (s == QStringLiteral("mailto"))
        return !url.path().isEmpty();
    return (s == QStringLiteral("http") || s == QStringLiteral("https")) && !url.host().isEmpty();
}

void ModelKomunikatu::KliknietoLink(const QUrl& url)
{
    if (LinkDozwolony(url))
        OtworzNaPulpicie(url.toString(QUrl::FullyEncoded));
}

void ModelKomunikatu::Przeczytane()
{
    if (ZapytajNie(QStringLiteral("Czy na pewno trwale usunąć ten komunikat ?")) == kIdTak)
        QFile::remove(plik_);
}

QString ModelKomunikatu::TekstNaHtml(const QString& tekst)
{
    // Addresses as the text writes them: with a scheme, "www." or "mailto:".
    static const QRegularExpression adres(
        QStringLiteral("((?:https?://|www\\.)[^\\s<>\"]+[^\\s<>\".,;:!?)\\]]|mailto:[^\\s<>\"]+[^\\s<>\".,;:!?)\\]])"),
        QRegularExpression::CaseInsensitiveOption);
    QString wynik;
    qsizetype poz = 0;
    auto it = adres.globalMatch(tekst);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Text and addresses are escaped piece by piece: escaping everything first would alter an
        // ampersand inside an address before QUrl parses it.
        wynik += tekst.mid(poz, m.capturedStart() - poz).toHtmlEscaped();
        const QString widoczny = m.captured(1);
        QString cel = widoczny;
        if (cel.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
            cel.prepend(QStringLiteral("https://"));
        const QUrl url(cel, QUrl::TolerantMode);
        if (LinkDozwolony(url))
            wynik += QStringLiteral("<a href=\"") + url.toString(QUrl::FullyEncoded).toHtmlEscaped() +
                     QStringLiteral("\">") + widoczny.toHtmlEscaped() + QStringLiteral("</a>");
        else
            wynik += widoczny.toHtmlEscaped();
        poz = m.capturedEnd();
    }
    wynik += tekst.mid(poz).toHtmlEscaped();
    wynik.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return QStringLiteral("<div style=\"white-space: pre-wrap\">") + wynik + QStringLiteral("</div>");
}
