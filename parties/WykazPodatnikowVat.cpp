/*
 * Looks up one company by NIP in the public VAT register and turns the JSON answer into a
 * WynikWykazu. NipDoWykazu prepares the number and HostWykazuVat the host; Pobierz then sends the
 * request and hands the body to PrzetworzWTle, which runs Przetworz on a worker thread. Przetworz
 * checks the shape of the answer before using it and lets RozbierzAdres split the address.
 * Failures come back as a state with a message for the user, and a subject that is not in the
 * register has a state apart from errors.
 */
#include "parties/WykazPodatnikowVat.h"

#include "data/Tekst.h"

#include "app/PlikIni.h"
#include "app/PobieranieHttps.h"
#include "app/Srodowisko.h"
#include "parties/Nip.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QUrlQuery>

#include <memory>

namespace {

// No name or address of the register comes near this.
constexpr qsizetype kNajdluzszyTekst = 500;

WynikWykazu blad(const QString& komunikat)
{
    WynikWykazu w;
    w.stan = WynikWykazu::Stan::Blad;
    w.komunikat = komunikat;
    return w;
}

WynikWykazu znieksztalcona()
{
    return blad(QStringLiteral("Odpowiedź wykazu podatników VAT ma nieoczekiwaną postać; dane nie zostały "
                               "pobrane."));
}

// A text member: absent and null read as empty; any other type, or a text
// too long for the register, is not its answer.
bool tekstPola(const QJsonObject& o, const char* nazwa, QString& wynik)
{
    const QJsonValue v = o.value(QLatin1String(nazwa));
    if (v.isUndefined() || v.isNull()) {
        wynik.clear();
        return true;
    }
    // The length is tested on the raw text, before cleaning. On a refusal 'wynik' keeps its old
    // value, so callers must drop the whole record.
    if (!v.isString() || v.toString().size() > kNajdluzszyTekst)
        return false;
    wynik = BezZnakowSterujacych(v.toString()).simplified();
    return true;
}

bool same26Cyfr(const QString& t)
{
    // Only the shape is tested; the two check digits are not.
    static const QRegularExpression wzor(QStringLiteral("^[0-9]{26}$"));
    return wzor.match(t).hasMatch();
}

}  // namespace

WykazPodatnikowVat::WykazPodatnikowVat(const QString& host) : host_(host)
{
}

// The NIP goes into the path as it stands, so it must already be the bare ten digits that
// NipDoWykazu returns.
QUrl WykazPodatnikowVat::adres(const QString& nip, const QDate& data) const
{
    QUrl url(QStringLiteral("https://") + host_ + QStringLiteral("/api/search/nip/") + nip);
    QUrlQuery zapytanie;
    zapytanie.addQueryItem(QStringLiteral("date"), data.toString(QStringLiteral("yyyy-MM-dd")));
    url.setQuery(zapytanie);
    return url;
}

WynikWykazu WykazPodatnikowVat::Pobierz(const QString& nip, const QDate& data) const
{
    const OdpowiedzHttps o = PobierzHttps(adres(nip, data), limitMs, kNajwiekszaOdpowiedz);
    switch (o.wynik) {
    case OdpowiedzHttps::Wynik::Odpowiedz:
        return PrzetworzWTle(o.kod, o.tresc, nip);
    case OdpowiedzHttps::Wynik::LimitCzasu:
        // Rounded up to whole seconds: 10000 ms reads as 10, and 1500 ms gives 2499 / 1000 = 2, so
        // a limit under a second does not read as 0.
        return blad(QStringLiteral("Wykaz podatników VAT nie odpowiedział w ciągu %1 s. Spróbuj ponownie później.")
                        .arg((limitMs + 999) / 1000));
    case OdpowiedzHttps::Wynik::ZaDuza:
        return blad(QStringLiteral("Odpowiedź wykazu podatników VAT jest zbyt duża; dane nie zostały pobrane."));
    case OdpowiedzHttps::Wynik::Obce:
        return blad(QStringLiteral("Wykaz podatników VAT (%1) odesłał zapytanie pod inny adres: %2. Dane z innego "
                                   "adresu nie są przyjmowane; nic nie zostało pobrane.")
                        .arg(host_, o.opis.left(200)));
    // Leaves the switch for the common return below. With no default branch, a compiler can warn
    // when a new outcome is not handled.
    case OdpowiedzHttps::Wynik::BladSieci:
        break;
    }
    return blad(QStringLiteral("Nie można połączyć się z wykazem podatników VAT (%1).\r\n%2").arg(host_, o.opis));
}

WynikWykazu WykazPodatnikowVat::PrzetworzWTle(int kodHttp, const QByteArray& tresc, const QString& nip)
{
    // A megabyte of JSON is read on a thread of its own while the window
    // goes on painting, as it does during the download.
    WynikWykazu wynik;
    // The lambda holds references to the arguments and to 'wynik', which is sound only because
    // this function does not return before the thread has ended.
    std::unique_ptr<QThread> watek(QThread::create([&] { wynik = Przetworz(kodHttp, tresc, nip); }));
    QEventLoop petla;
    QObject::connect(watek.get(), &QThread::finished, &petla, &QEventLoop::quit);
    watek->start();
    // The finished signal comes from the worker, so quit is queued for this thread. If the worker
    // ends between this test and exec, the queued quit still ends the loop. User input is held
    // back meanwhile, so a second search cannot be started from the window.
    if (!watek->isFinished())
        petla.exec(QEventLoop::ExcludeUserInputEvents);
    // finished is emitted shortly before the thread really ends. Waiting makes 'wynik' complete
    // and allows the QThread to be destroyed, which must not happen while it runs.
    watek->wait();
    return wynik;
}

WynikWykazu WykazPodatnikowVat::Przetworz(int kodHttp, const QByteArray& tresc, const QString& nip)
{
    QJsonParseError bladJson;
    const QJsonDocument dokument = QJsonDocument::fromJson(tresc, &bladJson);
    // After a failed parse this is simply an empty object; the parse error is tested before its
    // members count.
    const QJsonObject calosc = dokument.object();

    if (kodHttp != 200) {
        // The register's own error: {"code":"WL-...","message":"..."}.
        QString kod, komunikat;
        if (bladJson.error == QJsonParseError::NoError && dokument.isObject() && tekstPola(calosc, "code", kod) &&
            tekstPola(calosc, "message", komunikat) && !komunikat.isEmpty()) {
            WynikWykazu w;
            // Status 400 with a readable message means the register has no data for this NIP; the
            // same body with 500, say, is an error. A missing code is accepted and left out of the
            // text, while a missing message leads to the general HTTP text below.
            w.stan = kodHttp == 400 ? WynikWykazu::Stan::Nieznany : WynikWykazu::Stan::Blad;
            w.komunikat = QStringLiteral("Wykaz podatników VAT nie zwrócił danych dla NIP %1.\r\n%2")
                              .arg(nip, kod.isEmpty() ? komunikat : komunikat + QStringLiteral(" (") + kod + u')');
            return w;
        }
        return blad(QStringLiteral("Wykaz podatników VAT odpowiedział błędem (HTTP %1). Spróbuj ponownie później.")
                        .arg(kodHttp));
    }

    if (bladJson.error != QJsonParseError::NoError || !dokument.isObject() || !calosc.value("result").isObject())
        return znieksztalcona();
    const QJsonValue podmiot = calosc.value("result").toObject().value("subject");
    // A result with no subject is a proper answer, not a damaged one, so it must be told apart
    // before the object test that follows.
    if (podmiot.isNull() || podmiot.isUndefined()) {
        WynikWykazu w;
        w.stan = WynikWykazu::Stan::Nieznany;
        w.komunikat = QStringLiteral("Podmiotu o numerze NIP %1 nie ma w wykazie podatników VAT.").arg(nip);
        return w;
    }
    if (!podmiot.isObject())
        return znieksztalcona();
    const QJsonObject s = podmiot.toObject();

    WynikWykazu w;
    w.stan = WynikWykazu::Stan::Znaleziony;
    PodmiotWykazu& p = w.podmiot;
    QString siedziba, dzialalnosc;
    if (!tekstPola(s, "name", p.nazwa) || !tekstPola(s, "nip", p.nip) || !tekstPola(s, "statusVat", p.statusVat) ||
        !tekstPola(s, "residenceAddress", siedziba) || !tekstPola(s, "workingAddress", dzialalnosc))
        return znieksztalcona();
    // An answer about another NIP, or without a name, is not the one asked for.
    if (p.nazwa.isEmpty() || p.nip != nip)
        return znieksztalcona();
    // A company has its seat; a person the place of business.
    p.adres = siedziba.isEmpty() ? dzialalnosc : siedziba;
    // The first argument is a member of the second, so RozbierzAdres must not change p.adres while
    // it works.
    RozbierzAdres(p.adres, p);

    const QJsonValue rachunki = s.value("accountNumbers");
    // No account list is fine and leaves 'rachunki' empty. Within a list, a text that is not 26
    // digits or is a repeat is skipped, but an element that is not a text rejects the whole
    // answer. The register's order is kept.
    if (!rachunki.isUndefined() && !rachunki.isNull()) {
        if (!rachunki.isArray())
            return znieksztalcona();
        // Thousands of accounts are possible under the size cap: each is
        // checked against the ones seen once, not against the whole list.
        QSet<QString> widziane;
        for (const QJsonValue r : rachunki.toArray()) {
            if (!r.isString())
                return znieksztalcona();
            const QString numer = r.toString();
            if (same26Cyfr(numer) && !widziane.contains(numer)) {
                widziane.insert(numer);
                p.rachunki << numer;
            }
        }
    }
    return w;
}

void WykazPodatnikowVat::RozbierzAdres(const QString& adres, PodmiotWykazu& p)
{
    p.ulica.clear();
    p.numerDomu.clear();
    p.kodPocztowy.clear();
    p.miejscowosc.clear();
    // The digits around the pattern are checked so that a piece of a longer number, as in
    // "100-838", is not taken for a postal code.
    static const QRegularExpression kod(QStringLiteral("(?<![0-9])[0-9]{2}-[0-9]{3}(?![0-9])"));
    qsizetype gdzie = -1;
    QRegularExpressionMatchIterator i = kod.globalMatch(adres);
    // The last match wins, because the code stands just before the town and a similar number may
    // occur earlier in the street part.
    while (i.hasNext())
        gdzie = i.next().capturedStart();
    if (gdzie < 0) {
        p.ulica = adres.simplified();
        return;
    }
    p.kodPocztowy = adres.mid(gdzie, 6);
    p.miejscowosc = adres.mid(gdzie + 6).simplified();
    // With "00-838, WARSZAWA" the rest begins with a comma and then a space, so both are stripped
    // in turn.
    while (p.miejscowosc.startsWith(u',') || p.miejscowosc.startsWith(u' '))
        p.miejscowosc.remove(0, 1);

    QString ulica = adres.left(gdzie).simplified();
    while (ulica.endsWith(u',') || ulica.endsWith(u' '))
        ulica.chop(1);
    // The house number starts at the last word that begins with a digit,
    // unless that word is a flat's number ("5 LOK. 2", "5 M. 2").
    const QStringList slowa = ulica.split(u' ', Qt::SkipEmptyParts);
    static const QRegularExpression lokal(QStringLiteral("^(LOK|LOKAL|M|APT)\\.?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    qsizetype numer = -1;
    // Searched from the end, and never at the first word, so "3 MAJA 5" gives the street "3 MAJA"
    // and the number "5". In "UL. PROSTA 5 LOK. 2" the "2" is passed over because "LOK." precedes
    // it, "5" is taken, and the number becomes "5 LOK. 2".
    for (qsizetype k = slowa.size() - 1; k > 0; --k) {
        if (!slowa[k].isEmpty() && slowa[k][0].isDigit() && !lokal.match(slowa[k - 1]).hasMatch()) {
            numer = k;
            break;
        }
    }
    if (numer < 0) {
        p.ulica = ulica;
        return;
    }
    p.ulica = slowa.mid(0, numer).join(u' ');
    p.numerDomu = slowa.mid(numer).join(u' ');
}

QString HostWykazuVat()
{
    // An unreadable configuration must not stop the search: an exception here ends in the default
    // host, just as an unusable value does.
    try {
        const PlikIni ini = PlikIni::wczytaj(srodowisko().plikKonfiguracji());
        const QString host = ini.wartosc(QStringLiteral("Ustawienia"), QStringLiteral("HostWykazuVat")).trimmed();
        if (PoprawnyHost(host))
            return host;
    } catch (const std::exception&) {
    }
    return kDomyslnyHostWykazuVat;
}

QString NipDoWykazu(const QString& nip)
{
    // Separators go first, so that the prefix is found however it was spaced: "PL 123-456-32-18"
    // becomes "PL1234563218" and then "1234563218". Other characters are kept and make the pattern
    // below fail.
    QString cyfry;
    for (QChar c : nip) {
        if (c != u' ' && c != u'-')
            cyfry += c;
    }
    if (cyfry.startsWith(QStringLiteral("PL"), Qt::CaseInsensitive))
        cyfry.remove(0, 2);
    static const QRegularExpression dziesiec(QStringLiteral("^[0-9]{10}$"));
    if (!dziesiec.match(cyfry).hasMatch() || BlednaCyfraKontrolnaNip(cyfry))
        return {};
    return cyfry;
}
