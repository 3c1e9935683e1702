// An announcement file as the server sent it, shown in the announcement
// window: the text becomes HTML in which the only markup is ours, and the
// only links are web pages and mail addresses.

#include "Fuzz.h"

#include "announcements/ModelKomunikatu.h"
#include "app/KodowanieTekstu.h"

#include <QUrl>

namespace {

const QString kPoczatek = QStringLiteral("<div style=\"white-space: pre-wrap\">");
const QString kKoniec = QStringLiteral("</div>");

QString bezEncji(QString t)
{
    t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    t.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CichyQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n)
{
    const QString tekst = DekodujTekst(BajtyWejscia(d, n)).tekst;
    const QString html = ModelKomunikatu::TekstNaHtml(tekst);
    SPRAWDZ(html.startsWith(kPoczatek) && html.endsWith(kKoniec));
    const QString srodek = html.mid(kPoczatek.size(), html.size() - kPoczatek.size() - kKoniec.size());

    // Between our links only text: no "<" or ">" of its own. A link is
    // <a href="URL">text</a>, its URL one the window may open.
    QString widocznyTekst;
    qsizetype i = 0;
    while (i < srodek.size()) {
        const qsizetype a = srodek.indexOf(QStringLiteral("<a href=\""), i);
        const QString przed = srodek.mid(i, (a < 0 ? srodek.size() : a) - i);
        SPRAWDZ(!przed.contains(u'<') && !przed.contains(u'>') && !przed.contains(u'"'));
        widocznyTekst += bezEncji(przed);
        if (a < 0)
            break;
        const qsizetype cudzyslow = srodek.indexOf(QStringLiteral("\">"), a + 9);
        SPRAWDZ(cudzyslow > 0);
        const QString adres = srodek.mid(a + 9, cudzyslow - a - 9);
        SPRAWDZ(!adres.contains(u'"') && !adres.contains(u'<') && !adres.contains(u'>'));
        SPRAWDZ(ModelKomunikatu::LinkDozwolony(QUrl(bezEncji(adres), QUrl::StrictMode)));
        const qsizetype zamkniecie = srodek.indexOf(QStringLiteral("</a>"), cudzyslow + 2);
        SPRAWDZ(zamkniecie > 0);
        const QString opis = srodek.mid(cudzyslow + 2, zamkniecie - cudzyslow - 2);
        SPRAWDZ(!opis.contains(u'<') && !opis.contains(u'>'));
        widocznyTekst += bezEncji(opis);
        i = zamkniecie + 4;
    }
    // Nothing of the text is lost or added (line ends aside).
    QString oczekiwany = tekst;
    oczekiwany.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    SPRAWDZ(widocznyTekst == oczekiwany);
    return 0;
}
