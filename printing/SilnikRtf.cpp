#include "printing/SilnikRtf.h"

#include "app/Formaty.h"
#include "printing/BladWydruku.h"
#include "printing/ZbiorDanych.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr qsizetype kMaksZnacznika = 80;
constexpr qsizetype kPorcjaZapisu = 1 << 20;

bool znakNazwy(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '#' || c == ' ';
}

// The line of the template a byte stands on, for the messages.
int linia(const QByteArray& t, qsizetype pozycja)
{
    return static_cast<int>(QByteArrayView(t).first(pozycja).count('\n')) + 1;
}

// Braces of RTF groups: +1 per "{", -1 per "}", escapes skipped. The lowest
// depth reached goes to najnizej.
int bilansNawiasow(QByteArrayView t, int* najnizej = nullptr)
{
    int poziom = 0, min = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '\\')
            ++i;
        else if (c == '{')
            ++poziom;
        else if (c == '}')
            min = std::min(min, --poziom);
    }
    if (najnizej)
        *najnizej = min;
    return poziom;
}

}  // namespace

// One piece of the compiled template.
struct SilnikRtf::Element {
    enum class Rodzaj { Tekst, Wartosc, Pole, NumerWiersza, Sekcja };
    Rodzaj rodzaj = Rodzaj::Tekst;
    QByteArray tekst;                      // Tekst: the template's own bytes
    QString wartosc;                       // Wartosc: a variable, a sum, a count
    int pole = -1;                         // Pole
    const ZbiorDanych* zbior = nullptr;    // Sekcja
    std::vector<Element> wnetrze;          // Sekcja: repeated per row
};

namespace {

using Element = SilnikRtf::Element;

class Kompilator {
public:
    Kompilator(const QByteArray& t, const QString& plik, const QList<QPair<QString, QString>>& zmienne,
               const QList<const ZbiorDanych*>& zbiory)
        : t_(t), plik_(plik), zmienne_(zmienne), zbiory_(zbiory)
    {
    }

    std::vector<Element> kompiluj()
    {
        if (!t_.startsWith("{\\rtf"))
            blad(QStringLiteral("to nie jest dokument RTF (brak nagłówka {\\rtf)"));
        int najnizej = 0;
        if (bilansNawiasow(t_, &najnizej) != 0 || najnizej < 0)
            blad(QStringLiteral("nawiasy { } dokumentu RTF nie są zrównoważone"));

        std::vector<Element> wynik;
        std::vector<Element>* cel = &wynik;
        Element sekcja;
        qsizetype poczatekSekcji = -1;
        qsizetype od = 0;
        qsizetype i = 0;
        while ((i = t_.indexOf('[', i)) >= 0) {
            const qsizetype koniec = t_.indexOf(']', i);
            const QByteArray glowa = t_.mid(i, 9);
            const bool zmienna = glowa.startsWith("[=");
            const bool start = glowa.startsWith("[WIERSZE ");
            const bool stop = glowa.startsWith("[/WIERSZE");
            if (!zmienna && !start && !stop) {
                ++i;
                continue;
            }
            if (koniec < 0 || koniec - i > kMaksZnacznika) {
                blad(QStringLiteral("linia %1: znacznik %2 nie jest zamknięty znakiem ]")
                         .arg(linia(t_, i))
                         .arg(QString::fromLatin1(t_.mid(i, 20))));
            }
            const QByteArray srodek = t_.mid(i + 1, koniec - i - 1);
            for (char c : srodek.mid(zmienna ? 1 : start ? 8 : 1)) {
                if (!znakNazwy(c) && !(stop && c == '/'))
                    blad(QStringLiteral("linia %1: znacznik [%2] jest przerwany formatowaniem RTF albo zawiera "
                                        "niedozwolony znak")
                             .arg(linia(t_, i))
                             .arg(QString::fromLatin1(srodek)));
            }
            dodajTekst(*cel, t_.mid(od, i - od));
            od = koniec + 1;
            if (zmienna) {
                cel->push_back(wyrazenie(QString::fromLatin1(srodek.mid(1)).trimmed(),
                                         poczatekSekcji >= 0 ? sekcja.zbior : nullptr, linia(t_, i)));
            } else if (start) {
                if (poczatekSekcji >= 0)
                    blad(QStringLiteral("linia %1: sekcja wierszy otwarta wewnątrz innej sekcji wierszy (linia %2)")
                             .arg(linia(t_, i))
                             .arg(linia(t_, poczatekSekcji)));
                const QString nazwa = QString::fromLatin1(srodek.mid(8)).trimmed();
                sekcja = Element{};
                sekcja.rodzaj = Element::Rodzaj::Sekcja;
                sekcja.zbior = zbior(nazwa, linia(t_, i));
                poczatekSekcji = i;
                cel = &sekcja.wnetrze;
            } else {
                if (srodek.trimmed() != "/WIERSZE")
                    blad(QStringLiteral("linia %1: nieznany znacznik [%2]")
                             .arg(linia(t_, i))
                             .arg(QString::fromLatin1(srodek)));
                if (poczatekSekcji < 0)
                    blad(QStringLiteral("linia %1: znacznik [/WIERSZE] bez otwierającego [WIERSZE ...]")
                             .arg(linia(t_, i)));
                int min = 0;
                const QByteArrayView cialo = QByteArrayView(t_).sliced(poczatekSekcji, i - poczatekSekcji);
                if (bilansNawiasow(cialo, &min) != 0 || min < 0)
                    blad(QStringLiteral("linia %1: sekcja wierszy nie obejmuje całych grup RTF (nawiasy { } "
                                        "wewnątrz sekcji nie są zrównoważone)")
                             .arg(linia(t_, poczatekSekcji)));
                wynik.push_back(std::move(sekcja));
                sekcja = Element{};
                poczatekSekcji = -1;
                cel = &wynik;
            }
            i = koniec + 1;
        }
        if (poczatekSekcji >= 0)
            blad(QStringLiteral("linia %1: sekcja wierszy nie jest zamknięta znacznikiem [/WIERSZE]")
                     .arg(linia(t_, poczatekSekcji)));
        dodajTekst(wynik, t_.mid(od));
        return wynik;
    }

private:
    [[noreturn]] void blad(const QString& co) const
    {
        throw BladWydruku(QStringLiteral("Błąd szablonu wydruku %1:\r\n%2").arg(plik_, co));
    }

    static void dodajTekst(std::vector<Element>& cel, const QByteArray& tekst)
    {
        if (tekst.isEmpty())
            return;
        Element e;
        e.tekst = tekst;
        cel.push_back(std::move(e));
    }

    const ZbiorDanych* zbior(const QString& nazwa, int nrLinii) const
    {
        for (const ZbiorDanych* z : zbiory_)
            if (z->nazwa().compare(nazwa, Qt::CaseInsensitive) == 0)
                return z;
        blad(QStringLiteral("linia %1: brak zbioru danych \"%2\"").arg(nrLinii).arg(nazwa));
    }

    int pole(const ZbiorDanych* z, const QString& nazwa, int nrLinii) const
    {
        const int p = z->indeksPola(nazwa);
        if (p < 0)
            blad(QStringLiteral("linia %1: zbiór danych \"%2\" nie ma pola \"%3\"").arg(nrLinii).arg(z->nazwa(), nazwa));
        return p;
    }

    Element wyrazenie(const QString& w, const ZbiorDanych* wSekcji, int nrLinii) const
    {
        Element e;
        e.rodzaj = Element::Rodzaj::Wartosc;
        const QStringList slowa = w.split(u' ', Qt::SkipEmptyParts);
        if (slowa.size() == 2 && slowa[0].compare(QStringLiteral("SUMA"), Qt::CaseInsensitive) == 0) {
            const QStringList zp = slowa[1].split(u'.');
            if (zp.size() != 2)
                blad(QStringLiteral("linia %1: [=%2]: po SUMA ma stać zbiór.pole").arg(nrLinii).arg(w));
            const ZbiorDanych* z = zbior(zp[0], nrLinii);
            const int p = pole(z, zp[1], nrLinii);
            if (!z->jestKwota(p))
                blad(QStringLiteral("linia %1: [=%2]: pole \"%3\" nie jest kwotą").arg(nrLinii).arg(w, zp[1]));
            // The rows as printed, in grosze, add up to the sum printed.
            int64_t suma = 0;
            bool poza = false;
            for (int r = 0; r < z->liczbaWierszy() && !poza; ++r)
                poza = __builtin_add_overflow(suma, ZaokraglijDoGroszy(z->kwota(r, p)), &suma);
            e.wartosc = poza ? QStringLiteral("poza zakresem") : KwotaNaTekst(suma);
            return e;
        }
        if (slowa.size() == 2 && slowa[0].compare(QStringLiteral("LICZBA"), Qt::CaseInsensitive) == 0) {
            e.wartosc = QString::number(zbior(slowa[1], nrLinii)->liczbaWierszy());
            return e;
        }
        if (slowa.size() != 1)
            blad(QStringLiteral("linia %1: nieznane wyrażenie [=%2]").arg(nrLinii).arg(w));
        const QStringList zp = w.split(u'.');
        if (zp.size() == 1) {
            for (const auto& z : zmienne_)
                if (z.first.compare(w, Qt::CaseInsensitive) == 0) {
                    e.wartosc = z.second;
                    return e;
                }
            blad(QStringLiteral("linia %1: brak zmiennej \"%2\"").arg(nrLinii).arg(w));
        }
        if (zp.size() != 2)
            blad(QStringLiteral("linia %1: nieznane wyrażenie [=%2]").arg(nrLinii).arg(w));
        const ZbiorDanych* z = zbior(zp[0], nrLinii);
        if (z != wSekcji)
            blad(QStringLiteral("linia %1: pole [=%2] stoi poza sekcją wierszy zbioru \"%3\"")
                     .arg(nrLinii)
                     .arg(w, z->nazwa()));
        if (zp[1] == QStringLiteral("#")) {
            e.rodzaj = Element::Rodzaj::NumerWiersza;
            return e;
        }
        e.rodzaj = Element::Rodzaj::Pole;
        e.pole = pole(z, zp[1], nrLinii);
        return e;
    }

    const QByteArray& t_;
    const QString& plik_;
    const QList<QPair<QString, QString>>& zmienne_;
    const QList<const ZbiorDanych*>& zbiory_;
};

// Writes the document in portions, so a register of many rows never sits
// whole in memory.
class Pisarz {
public:
    Pisarz(const QString& plik, const KoderRtf& koder) : plik_(plik), koder_(koder)
    {
        bufor_.reserve(kPorcjaZapisu + 64 * 1024);
    }

    void otworz()
    {
        const QFileInfo info(plik_.fileName());
        if (info.exists() && !info.isWritable())
            throw BladPlikuWyjsciowego(plik_.fileName(), QStringLiteral("plik jest tylko do odczytu"));
        if (!plik_.open(QIODevice::WriteOnly))
            throw BladPlikuWyjsciowego(plik_.fileName(), plik_.errorString());
    }

    void pisz(const std::vector<Element>& elementy, int wiersz = -1)
    {
        for (const Element& e : elementy) {
            switch (e.rodzaj) {
            case Element::Rodzaj::Tekst: bufor_ += e.tekst; break;
            case Element::Rodzaj::Wartosc: koder_.dopisz(bufor_, e.wartosc); break;
            case Element::Rodzaj::Pole: koder_.dopisz(bufor_, zbior_->wartosc(wiersz, e.pole)); break;
            case Element::Rodzaj::NumerWiersza: bufor_ += QByteArray::number(wiersz + 1); break;
            case Element::Rodzaj::Sekcja:
                zbior_ = e.zbior;
                for (int r = 0, n = e.zbior->liczbaWierszy(); r < n; ++r) {
                    pisz(e.wnetrze, r);
                    if (bufor_.size() >= kPorcjaZapisu)
                        oproznij();
                }
                zbior_ = nullptr;
                break;
            }
        }
    }

    void zakoncz()
    {
        oproznij();
        if (!plik_.commit())
            throw BladPlikuWyjsciowego(plik_.fileName(), plik_.errorString());
    }

private:
    void oproznij()
    {
        if (plik_.write(bufor_) != bufor_.size())
            throw BladPlikuWyjsciowego(plik_.fileName(), plik_.errorString());
        bufor_.resize(0);
    }

    QSaveFile plik_;
    const KoderRtf& koder_;
    const ZbiorDanych* zbior_ = nullptr;
    QByteArray bufor_;
};

}  // namespace

SilnikRtf::SilnikRtf() = default;
SilnikRtf::~SilnikRtf() = default;

void SilnikRtf::utworzZmienna(const QString& nazwa, const QString& wartosc)
{
    for (auto& z : zmienne_)
        if (z.first.compare(nazwa, Qt::CaseInsensitive) == 0) {
            z.second = wartosc;
            return;
        }
    zmienne_.append({nazwa, wartosc});
}

void SilnikRtf::ustawZnaki(int zestawZnakow, int jezyk)
{
    koder_ = KoderRtf(zestawZnakow, jezyk);
}

QByteArray SilnikRtf::wczytajSzablon() const
{
    QFile plik(szablon_);
    if (!plik.open(QIODevice::ReadOnly))
        throw BladWydruku(QStringLiteral("Nie można odczytać szablonu wydruku %1:\r\n%2").arg(szablon_, plik.errorString()));
    return plik.readAll();
}

void SilnikRtf::wykonaj(const QList<const ZbiorDanych*>& zbiory)
{
    const QByteArray tekst = wczytajSzablon();
    const std::vector<Element> elementy = Kompilator(tekst, szablon_, zmienne_, zbiory).kompiluj();
    Pisarz pisarz(wyjscie_, koder_);
    pisarz.otworz();
    pisarz.pisz(elementy);
    pisarz.zakoncz();
}
