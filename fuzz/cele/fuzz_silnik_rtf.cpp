// A printout template as a person edited it, filled by the report engine
// from variables and a small dataset in memory: any template is either
// refused with a message or filled, and a filled document keeps the
// template's markup: the values inserted are only ever text (no group
// opened or closed, no control word made or changed by them).

#include "Fuzz.h"
#include "LeksykaRtf.h"

#include "app/Formaty.h"
#include "printing/BladWydruku.h"
#include "printing/SilnikRtf.h"
#include "printing/ZbiorDanych.h"

#include <QBuffer>
#include <QLocale>

#include <limits>

namespace {

// The note list as the printouts see it, three positions of one note.
class ZbiorNot : public ZbiorDanych {
public:
    QString nazwa() const override { return QStringLiteral("ibqNota"); }
    QStringList pola() const override
    {
        return {"IDNOTA", "IDFIRMA", "IDKONTRAHENT", "DATA", "NAZWA1", "NUMER", "OBCIAZYLISMY", "UZNALISMY",
                "TRESC", "ZALOKOWANY", "STRONICOWANIE", "LP", "sNumer", "sData", "sObciazylismy", "sUznalismy", "NIP"};
    }
    int liczbaWierszy() const override { return 3; }
    QString wartosc(int w, int p) const override
    {
        static const QString teksty[3][5] = {
            {"Zakład Usług \"Gęś\" {Sp. z o.o.}", "Obciążenie za\r\nczynsz\tmarzec", "7/03/2026", "05.03.2026",
             "526-000-12-46"},
            {"Ąę \\par Łódź", "Uznanie \\b1 {zwrot}", "7/03/2026", "05.03.2026", ""},
            {"12345", "123", "7/03/2026", "05.03.2026", "PL5260001246"}};
        const QString* t = teksty[w];
        switch (p) {
        case 4: return t[0];
        case 8: return t[1];
        case 12: return t[2];
        case 13: return t[3];
        case 16: return t[4];
        case 6:
        case 7:
        case 14:
        case 15: return KwotaNaTekst(kwota(w, p));
        case 9: return w == 1 ? QStringLiteral("Y") : QString();
        default: return QString::number(w * 17 + p);
        }
    }
    bool jestKwota(int p) const override { return p == 6 || p == 7; }
    int64_t kwota(int w, int p) const override
    {
        if (p == 7 && w == 2)
            return std::numeric_limits<int64_t>::max() - 5;
        return (w + 1) * 1234567 * (p == 6 ? 1 : -1);
    }
};

class ZbiorPusty : public ZbiorDanych {
public:
    QString nazwa() const override { return QStringLiteral("Pusty"); }
    QStringList pola() const override { return {"A"}; }
    int liczbaWierszy() const override { return 0; }
    QString wartosc(int, int) const override { return {}; }
    bool jestKwota(int) const override { return false; }
    int64_t kwota(int, int) const override { return 0; }
};

// One engine for the run, with the variables of a note printout; values
// with Polish letters, braces, backslashes and line breaks, and bare
// numbers and dates.
SilnikRtf* silnikZeZmiennymi()
{
    auto* silnik = new SilnikRtf;
    silnik->ustawZnaki(238, 1045);
    silnik->utworzZmienna(QStringLiteral("WYSTAWIAJACY"),
                          QStringLiteral("Firma Zażółć Sp. z o.o. \r\nul. Polna 5, 00-950 Warszawa\r\nNIP: 5260001246"));
    silnik->utworzZmienna(QStringLiteral("BIEZDATA"), QStringLiteral("05.03.2026"));
    silnik->utworzZmienna(QStringLiteral("MIEJSCE"), QStringLiteral("Łódź"));
    silnik->utworzZmienna(QStringLiteral("ODBIORCA"), QStringLiteral("Odbiorca {A} \\ B\r\n, 00-001 . Polska"));
    silnik->utworzZmienna(QStringLiteral("NUMER"), QStringLiteral("7/03/2026"));
    silnik->utworzZmienna(QStringLiteral("DATADOKUM"), QStringLiteral("05.03.2026"));
    silnik->utworzZmienna(QStringLiteral("FILTR"), QString());
    silnik->utworzZmienna(QStringLiteral("OKRES"), QStringLiteral("12"));
    return silnik;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CichyQt();
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormaty();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n)
{
    const QByteArray szablon = BajtyWejscia(d, n);
    static SilnikRtf& silnik = *silnikZeZmiennymi();
    static const ZbiorNot noty;
    static const ZbiorPusty pusty;

    QBuffer wyjscie;
    try {
        silnik.wypelnij(szablon, {&noty, &pusty}, wyjscie);
    } catch (const BladPlikuWyjsciowego&) {
        SPRAWDZ(!"a buffer in memory cannot fail");
    } catch (const BladWydruku& b) {
        SPRAWDZ(b.tekst().startsWith(QStringLiteral("Błąd szablonu wydruku")));
        return 0;
    }
    const QByteArray dokument = wyjscie.data();
    // To look at one input's document: KALVET_FUZZ_POKAZ=1 fuzz_silnik_rtf plik
    if (qEnvironmentVariableIsSet("KALVET_FUZZ_POKAZ"))
        std::fwrite(dokument.constData(), 1, static_cast<size_t>(dokument.size()), stderr);
    SPRAWDZ(dokument.startsWith("{\\rtf"));

    // The document's markup is the template's, plus what the values are
    // written with: \uc1, \lang, \uN, \line, \tab and escaped \ { }.
    const LeksykaRtf przed = LeksykaRtf::czytaj(szablon);
    const LeksykaRtf po = LeksykaRtf::czytaj(dokument);
    SPRAWDZ(po.zrownowazona || !przed.zrownowazona);
    SPRAWDZ(po.hexPelne || !przed.hexPelne);
    for (const QByteArray& s : po.slowa) {
        const bool koder = s == "uc1" || s == "lang1045" || s == "line" || s == "tab" ||
                           (s.startsWith('u') && s.size() > 1 && (s[1] == '-' || (s[1] >= '0' && s[1] <= '9')));
        SPRAWDZ(koder || przed.slowa.contains(s));
    }
    for (char c : po.symbole)
        SPRAWDZ(c == '\\' || c == '{' || c == '}' || przed.symbole.contains(c));
    return 0;
}
