#include "printing/SilnikRtf.h"

#include "app/Formaty.h"
#include "printing/BladWydruku.h"
#include "printing/ZbiorDanych.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr qsizetype kMaksZnacznika = 80;
constexpr qsizetype kPorcjaZapisu = 1 << 20;
// Template bytes, and rows of a section, between two calls of the progress
// callback.
constexpr qsizetype kPorcjaPostepu = 1 << 20;
constexpr int kWierszyPostepu = 4096;

// The bytes the pass stops at: line ends, escapes, braces, markers.
constexpr auto kZnakiSkladni = [] {
    std::array<bool, 256> z{};
    for (const unsigned char c : {'\n', '\\', '{', '}', '['})
        z[c] = true;
    return z;
}();

// What follows "\" in a control word: a letter (or the digit of a
// parameter); anything else makes a control symbol of two characters.
bool literaLubCyfra(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool znakNazwy(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '#' || c == ' ';
}

std::string_view widok(QByteArrayView v)
{
    return {v.data(), static_cast<size_t>(v.size())};
}

// What a "[=...]" marker stands for, worked out once for each distinct
// marker of the template.
struct Wyrazenie {
    enum class Rodzaj : uint8_t { Wartosc, Pole, NumerWiersza };
    Rodzaj rodzaj = Rodzaj::Wartosc;
    int indeks = -1;                     // Wartosc: the encoded value; Pole: the field
    const ZbiorDanych* zbior = nullptr;  // Pole, NumerWiersza
};

// One piece of a row section, written again for every row.
struct Element {
    enum class Rodzaj : uint8_t { Tekst, Wartosc, Pole, NumerWiersza, Odstep };
    Rodzaj rodzaj = Rodzaj::Tekst;
    int indeks = -1;    // Wartosc: the encoded value; Pole: the field
    qsizetype od = 0;   // Tekst: the template's own bytes
    qsizetype dlugosc = 0;
};

// Where a template's body lies, for copies in one document: the body
// begins with the first thing at the document's top level that is no part
// of its header (font and colour tables, style sheet, information, the
// other "{\*" groups, document settings such as \paperw), that is at the
// first \sectd, \pard, \plain, \trowd, \par, other group or text; it ends
// before the document's closing brace.
struct UkladKopii {
    qsizetype tresc = 0;
    // After \sectd and the section settings that follow it: where a copy's
    // own page break and numbering go. Equal to tresc when the body does
    // not begin with \sectd.
    qsizetype wstawka = 0;
    // After the section's page header and footer groups, when a table
    // comes next: LibreOffice drops a section break that a table follows
    // at once, so a copy gets an empty paragraph there. 0: none needed.
    qsizetype przedTabela = 0;
    qsizetype koniec = 0;
    int liniaTresci = 1;
};

// The control word at i (a backslash), its end: letters, an optional
// signed number and the one space that ends it.
qsizetype koniecSlowa(const QByteArray& t, qsizetype i, QByteArrayView* slowo)
{
    qsizetype j = i + 1;
    while (j < t.size() && std::isalpha(static_cast<unsigned char>(t[j])))
        ++j;
    *slowo = QByteArrayView(t).sliced(i + 1, j - i - 1);
    if (j < t.size() && t[j] == '-')
        ++j;
    while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j])))
        ++j;
    if (j < t.size() && t[j] == ' ')
        ++j;
    return j;
}

bool grupaNaglowka(const QByteArray& t, qsizetype i)
{
    qsizetype j = i + 1;
    while (j < t.size() && (t[j] == '\r' || t[j] == '\n' || t[j] == ' '))
        ++j;
    if (j >= t.size() || t[j] != '\\')
        return false;
    if (j + 1 < t.size() && t[j + 1] == '*')
        return true;
    QByteArrayView slowo;
    koniecSlowa(t, j, &slowo);
    for (const char* n : {"fonttbl", "colortbl", "stylesheet", "info", "listtable", "listoverridetable", "rsidtbl",
                          "filetbl", "revtbl"})
        if (slowo == n)
            return true;
    return false;
}

// The end of the group that begins at i, or -1 when it does not end.
qsizetype koniecGrupy(const QByteArray& t, qsizetype i)
{
    int poziom = 0;
    for (qsizetype k = i; k < t.size(); ++k) {
        if (t[k] == '\\')
            ++k;
        else if (t[k] == '{')
            ++poziom;
        else if (t[k] == '}' && --poziom == 0)
            return k + 1;
    }
    return -1;
}

// From od: past the page header and footer groups of a section; the
// position of a \trowd that comes next, else 0.
qsizetype tabelaPoNaglowkachStrony(const QByteArray& t, qsizetype od)
{
    qsizetype k = od;
    while (k < t.size()) {
        if (t[k] == '\r' || t[k] == '\n' || t[k] == ' ') {
            ++k;
            continue;
        }
        QByteArrayView slowo;
        if (t[k] == '{' && k + 1 < t.size() && t[k + 1] == '\\') {
            koniecSlowa(t, k + 1, &slowo);
            if (!slowo.startsWith("header") && !slowo.startsWith("footer"))
                return 0;
            k = koniecGrupy(t, k);
            if (k < 0)
                return 0;
            continue;
        }
        if (t[k] == '\\') {
            koniecSlowa(t, k, &slowo);
            return slowo == "trowd" ? k : 0;
        }
        return 0;
    }
    return 0;
}

std::optional<UkladKopii> znajdzUklad(const QByteArray& t)
{
    if (!t.startsWith("{\\rtf"))
        return std::nullopt;
    UkladKopii u;
    bool jestTresc = false;
    int poziom = 0;
    int linia = 1;
    const auto tresc = [&](qsizetype i) {
        u.tresc = u.wstawka = i;
        u.liniaTresci = linia;
        jestTresc = true;
    };
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '\n') {
            ++linia;
            continue;
        }
        if (c == '{') {
            if (poziom == 1 && !jestTresc && !grupaNaglowka(t, i))
                tresc(i);
            ++poziom;
            continue;
        }
        if (c == '}') {
            if (--poziom == 0) {
                if (!jestTresc)
                    return std::nullopt;
                u.koniec = i;
                u.przedTabela = tabelaPoNaglowkachStrony(t, u.wstawka);
                return u;
            }
            if (poziom < 0)
                return std::nullopt;
            continue;
        }
        if (c != '\\') {
            if (poziom == 1 && !jestTresc && c != '\r' && c != ' ' && c != '\t')
                tresc(i);
            continue;
        }
        QByteArrayView slowo;
        const qsizetype j = koniecSlowa(t, i, &slowo);
        if (slowo.isEmpty()) {
            // A control symbol (\{, \', \~ ...) is text.
            if (poziom == 1 && !jestTresc)
                tresc(i);
            if (i + 1 < t.size() && t[i + 1] != '\n')
                ++i;
            continue;
        }
        if (poziom == 1 && !jestTresc) {
            if (slowo == "sectd") {
                tresc(i);
                // The section's settings run on to the first group or text.
                qsizetype k = j;
                while (k < t.size()) {
                    if (t[k] == '\r' || t[k] == '\n' || t[k] == ' ') {
                        ++k;
                        continue;
                    }
                    QByteArrayView dalsze;
                    if (t[k] != '\\' || koniecSlowa(t, k, &dalsze) == k + 1 || dalsze.isEmpty())
                        break;
                    k = koniecSlowa(t, k, &dalsze);
                }
                u.wstawka = k;
            } else {
                for (const char* n : {"pard", "plain", "trowd", "par", "sect", "page", "line", "tab"})
                    if (slowo == n)
                        tresc(i);
            }
        }
        i = j - 1;
    }
    return std::nullopt;
}

// Writes the document in portions, so a register of many rows never sits
// whole in memory. A file that cannot be opened or written is reported at
// the end, once the whole template has been checked: a template error
// always comes first. A QSaveFile is committed at the end; any other
// device is only written.
class Pisarz {
public:
    Pisarz(QIODevice& cel, const std::function<void()>& postep) : cel_(cel), postep_(postep)
    {
        bufor_.reserve(kPorcjaZapisu + 64 * 1024);
    }

    void otworz()
    {
        if (const auto* plik = qobject_cast<QSaveFile*>(&cel_)) {
            const QFileInfo info(plik->fileName());
            if (info.exists() && !info.isWritable()) {
                blad_ = QStringLiteral("plik jest tylko do odczytu");
                return;
            }
        }
        if (!cel_.isOpen() && !cel_.open(QIODevice::WriteOnly))
            blad_ = cel_.errorString();
    }

    QByteArray& bufor() { return bufor_; }

    void dopisz(QByteArrayView b)
    {
        if (b.size() >= kPorcjaZapisu) {
            // A long run of the template goes straight to the file.
            oproznij();
            zapisz(b);
            postep_();
            return;
        }
        bufor_.append(b);
        sprawdz();
    }

    // After appending to bufor() directly.
    void sprawdz()
    {
        if (bufor_.size() >= kPorcjaZapisu)
            oproznij();
    }

    void zakoncz()
    {
        zapisz(bufor_);
        bufor_.resize(0);
        auto* plik = qobject_cast<QSaveFile*>(&cel_);
        const QString nazwa = plik ? plik->fileName() : QString();
        if (!blad_.isEmpty())
            throw BladPlikuWyjsciowego(nazwa, blad_);
        if (plik && !plik->commit())
            throw BladPlikuWyjsciowego(nazwa, plik->errorString());
    }

private:
    void zapisz(QByteArrayView b)
    {
        if (blad_.isEmpty() && !b.isEmpty() && cel_.write(b.data(), b.size()) != b.size())
            blad_ = cel_.errorString();
    }

    void oproznij()
    {
        zapisz(bufor_);
        bufor_.resize(0);
        postep_();
    }

    QIODevice& cel_;
    const std::function<void()>& postep_;
    QByteArray bufor_;
    QString blad_;
};

// One pass over the template: the braces of RTF groups counted, the line
// number kept, every marker checked and filled as it comes. Text and
// values outside a row section go straight to the document; a row section
// is gathered as a list of pieces and written for each row at its end.
class Wypelniacz {
public:
    Wypelniacz(const QByteArray& t, const QString& plik, const QList<QPair<QString, QString>>& zmienne,
               const QList<const ZbiorDanych*>& zbiory, const KoderRtf& koder, Pisarz& pisarz,
               const std::function<void()>& postep)
        : t_(t), plik_(plik), zmienne_(zmienne), zbiory_(zbiory), koder_(koder), pisarz_(pisarz), postep_(postep)
    {
    }

    void wykonaj()
    {
        fragment(0, t_.size());
        zakoncz();
    }

    // Fills the template's bytes od to doPozycji. A fragment that does not
    // begin the template goes on from the depth and line given by
    // ustawPoczatek, or from where the previous fragment ended.
    void fragment(qsizetype od, qsizetype doPozycji)
    {
        if (od == 0 && !t_.startsWith("{\\rtf"))
            blad(QStringLiteral("to nie jest dokument RTF (brak nagłówka {\\rtf)"));
        const char* d = t_.constData();
        const qsizetype n = doPozycji;
        od_ = od;
        qsizetype granica = od + kPorcjaPostepu;
        qsizetype i = od;
        while (i < n) {
            if (i >= granica) {
                tekst(i);
                postep_();
                granica = i + kPorcjaPostepu;
            }
            // Most of a template is plain text: it is passed in one tight loop.
            const qsizetype dokad = qMin(n, granica);
            while (i < dokad && !kZnakiSkladni[static_cast<unsigned char>(d[i])])
                ++i;
            if (i == dokad)
                continue;
            switch (d[i]) {
            case '\n': ++linia_; break;
            case '\\':
                // A backslash and the character after it are one control
                // symbol: an escaped brace or backslash is text, and "\[" opens
                // no marker (a value put there would follow a lone "\" and
                // turn its own brace into text). A line end stays counted.
                if (i + 1 < n && d[i + 1] != '\n' && !literaLubCyfra(d[i + 1]))
                    ++i;
                break;
            case '{': ++poziom_; break;
            case '}':
                if (--poziom_ < 0)
                    bladNawiasow();
                if (wSekcji_ && poziom_ < najnizejWSekcji_)
                    najnizejWSekcji_ = poziom_;
                if (wWarunku_ && poziom_ < najnizejWWarunku_)
                    najnizejWWarunku_ = poziom_;
                break;
            default: i = znacznik(i); break;  // '['
            }
            ++i;
        }
        tekst(n);
    }

    void ustawPoczatek(int poziom, int linia)
    {
        poziom_ = poziom;
        linia_ = linia;
    }

    // The end of the document's body: nothing may be left open.
    void koniecTresci() const
    {
        if (wSekcji_)
            blad(QStringLiteral("linia %1: sekcja wierszy nie jest zamknięta znacznikiem [/WIERSZE]").arg(liniaSekcji_));
        if (wWarunku_)
            blad(QStringLiteral("linia %1: warunek nie jest zamknięty znacznikiem [/JESLI]").arg(liniaWarunku_));
    }

    // The end of the template.
    void zakoncz() const
    {
        if (poziom_ != 0)
            bladNawiasow();
        koniecTresci();
    }

private:
    [[noreturn]] void blad(const QString& co) const
    {
        throw BladWydruku(QStringLiteral("Błąd szablonu wydruku %1:\r\n%2").arg(plik_, co));
    }
    [[noreturn]] void bladNawiasow() const { blad(QStringLiteral("nawiasy { } dokumentu RTF nie są zrównoważone")); }

    // The template's own bytes from the last marker up to doPozycji.
    void tekst(qsizetype doPozycji)
    {
        const qsizetype od = od_;
        od_ = doPozycji;
        if (doPozycji <= od || pomijanie_)
            return;
        if (!wSekcji_) {
            pisarz_.dopisz(QByteArrayView(t_).sliced(od, doPozycji - od));
            return;
        }
        if (!elementy_.empty() && elementy_.back().rodzaj == Element::Rodzaj::Tekst &&
            elementy_.back().od + elementy_.back().dlugosc == od) {
            elementy_.back().dlugosc += doPozycji - od;
            return;
        }
        Element e;
        e.od = od;
        e.dlugosc = doPozycji - od;
        elementy_.push_back(e);
    }

    // A "[" at i: a marker is handled and the position of its "]" returned;
    // any other "[" is text and i comes back.
    qsizetype znacznik(qsizetype i)
    {
        const char nastepny = i + 1 < t_.size() ? t_[i + 1] : '\0';
        if (nastepny != '=' && nastepny != 'W' && nastepny != '/' && nastepny != 'J')
            return i;
        const QByteArrayView glowa = QByteArrayView(t_).sliced(i, qMin<qsizetype>(t_.size() - i, 9));
        const bool zmienna = glowa.startsWith("[=");
        const bool start = glowa.startsWith("[WIERSZE ");
        const bool warunek = glowa.startsWith("[JESLI ");
        const bool stop = glowa.startsWith("[/WIERSZE") || glowa.startsWith("[/JESLI");
        if (!zmienna && !start && !warunek && !stop)
            return i;
        // The closing bracket is looked for only as far as a marker may reach.
        const void* p = std::memchr(t_.constData() + i, ']', qMin<qsizetype>(t_.size() - i, kMaksZnacznika + 1));
        if (!p)
            blad(QStringLiteral("linia %1: znacznik %2 nie jest zamknięty znakiem ]")
                     .arg(linia_)
                     .arg(QString::fromLatin1(t_.mid(i, 20))));
        const qsizetype koniec = static_cast<const char*>(p) - t_.constData();
        const QByteArrayView srodek = QByteArrayView(t_).sliced(i + 1, koniec - i - 1);
        for (char c : srodek.sliced(zmienna ? 1 : start ? 8 : warunek ? 6 : 1)) {
            if (!znakNazwy(c) && !(stop && c == '/'))
                blad(QStringLiteral("linia %1: znacznik [%2] jest przerwany formatowaniem RTF albo zawiera "
                                    "niedozwolony znak")
                         .arg(linia_)
                         .arg(QString::fromLatin1(srodek)));
        }
        wSymbolu(i, srodek);
        const bool poSlowie = poSlowieSterujacym(i);
        tekst(i);
        od_ = koniec + 1;
        // What comes in a marker's place (a value, the first row, the next
        // row, or what follows a section without rows) would become the
        // letters or the parameter of a control word right before it: the
        // space that ends a control word goes first. At a section's end it
        // belongs to the section, so every row gets it.
        if (poSlowie)
            odstep();
        if (zmienna)
            wartosc(srodek.sliced(1));
        else if (start)
            poczatekSekcji(srodek.sliced(8));
        else if (warunek)
            poczatekWarunku(srodek.sliced(6));
        else if (srodek.trimmed() == "/JESLI")
            koniecWarunku();
        else
            koniecSekcji(srodek);
        return koniec;
    }

    // "[JESLI NAZWA]": what follows up to "[/JESLI]" is kept only when the
    // variable is not empty (blank counts as empty); "[JESLI NIE NAZWA]"
    // the other way round; "[JESLI A I NIE B]": every condition joined by I
    // must hold, since conditions do not nest. Checked like the rest even
    // when dropped.
    void poczatekWarunku(QByteArrayView surowe)
    {
        if (wWarunku_)
            blad(QStringLiteral("linia %1: warunek otwarty wewnątrz innego warunku (linia %2)")
                     .arg(linia_)
                     .arg(liniaWarunku_));
        const QStringList slowa = QString::fromLatin1(surowe).split(u' ', Qt::SkipEmptyParts);
        const auto jest = [&slowa](qsizetype i, const char* slowo) {
            return slowa[i].compare(QLatin1String(slowo), Qt::CaseInsensitive) == 0;
        };
        // The whole marker is read before any variable is looked up.
        QList<QPair<bool, QString>> skladniki;  // NIE, name
        bool poprawny = !slowa.isEmpty();
        for (qsizetype i = 0; poprawny && i < slowa.size();) {
            const bool nie = jest(i, "NIE") && i + 1 < slowa.size();
            if (nie)
                ++i;
            skladniki.append({nie, slowa[i++]});
            if (i < slowa.size()) {
                poprawny = jest(i, "I") && i + 1 < slowa.size();
                ++i;
            }
        }
        if (!poprawny)
            blad(QStringLiteral("linia %1: [JESLI %2]: po JESLI ma stać nazwa zmiennej albo NIE i nazwa zmiennej; "
                                "kilka takich warunków łączy I, np. [JESLI A I NIE B]")
                     .arg(linia_)
                     .arg(QString::fromLatin1(surowe).trimmed()));
        bool spelniony = true;
        for (const auto& [nie, nazwa] : skladniki) {
            const QString* wartosc = nullptr;
            for (const auto& z : zmienne_)
                if (z.first.compare(nazwa, Qt::CaseInsensitive) == 0)
                    wartosc = &z.second;
            if (!wartosc)
                blad(QStringLiteral("linia %1: brak zmiennej \"%2\"").arg(linia_).arg(nazwa));
            if (wartosc->trimmed().isEmpty() != nie)
                spelniony = false;
        }
        wWarunku_ = true;
        warunekWSekcji_ = wSekcji_;
        liniaWarunku_ = linia_;
        poziomWarunku_ = najnizejWWarunku_ = poziom_;
        pomijanie_ = !spelniony;
    }

    void koniecWarunku()
    {
        if (!wWarunku_)
            blad(QStringLiteral("linia %1: znacznik [/JESLI] bez otwierającego [JESLI ...]").arg(linia_));
        if (poziom_ != poziomWarunku_ || najnizejWWarunku_ < poziomWarunku_)
            blad(QStringLiteral("linia %1: warunek nie obejmuje całych grup RTF (nawiasy { } wewnątrz warunku nie są "
                                "zrównoważone)")
                     .arg(liniaWarunku_));
        if (warunekWSekcji_ != wSekcji_)
            blad(QStringLiteral("linia %1: sekcja wierszy otwarta wewnątrz warunku nie jest w nim zamknięta")
                     .arg(liniaWarunku_));
        wWarunku_ = false;
        pomijanie_ = false;
    }

    // True when the template's bytes before i end in a control word
    // ("\b", "\fs20", "\li-5"), its backslash not itself escaped.
    bool poSlowieSterujacym(qsizetype i) const
    {
        const char* d = t_.constData();
        qsizetype j = i;
        while (j > 0 && d[j - 1] >= '0' && d[j - 1] <= '9')
            --j;
        if (j > 0 && j < i && d[j - 1] == '-')
            --j;
        const qsizetype koniecLiter = j;
        while (j > 0 && ((d[j - 1] >= 'a' && d[j - 1] <= 'z') || (d[j - 1] >= 'A' && d[j - 1] <= 'Z')))
            --j;
        return j < koniecLiter && nieparzysteUkosniki(j - 1);
    }

    // True when an odd run of backslashes ends at k: the last one starts a
    // control word or symbol rather than being text.
    bool nieparzysteUkosniki(qsizetype k) const
    {
        qsizetype ile = 0;
        while (k >= 0 && t_[k] == '\\') {
            ++ile;
            --k;
        }
        return ile % 2 == 1;
    }

    // A marker inside "\'hh" would give the character its digits.
    void wSymbolu(qsizetype i, QByteArrayView srodek) const
    {
        const auto hex = [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        };
        const qsizetype k = i >= 2 && hex(t_[i - 1]) && t_[i - 2] == '\'' ? i - 2 : i - 1;
        if (k >= 1 && t_[k] == '\'' && nieparzysteUkosniki(k - 1))
            blad(QStringLiteral("linia %1: znacznik [%2] stoi wewnątrz znaku zapisanego jako \\'hh")
                     .arg(linia_)
                     .arg(QString::fromLatin1(srodek)));
    }

    void odstep()
    {
        if (pomijanie_)
            return;
        if (!wSekcji_) {
            pisarz_.dopisz(QByteArrayView(" "));
            return;
        }
        Element e;
        e.rodzaj = Element::Rodzaj::Odstep;
        elementy_.push_back(e);
    }

    void wartosc(QByteArrayView surowe)
    {
        const Wyrazenie& w = wyrazenie(surowe);
        if (w.rodzaj != Wyrazenie::Rodzaj::Wartosc && w.zbior != (wSekcji_ ? zbiorSekcji_ : nullptr))
            blad(QStringLiteral("linia %1: pole [=%2] stoi poza sekcją wierszy zbioru \"%3\"")
                     .arg(linia_)
                     .arg(QString::fromLatin1(surowe).trimmed(), w.zbior->nazwa()));
        if (pomijanie_)
            return;
        if (!wSekcji_) {
            pisarz_.dopisz(wartosci_[w.indeks]);
            return;
        }
        Element e;
        e.rodzaj = w.rodzaj == Wyrazenie::Rodzaj::Wartosc ? Element::Rodzaj::Wartosc
                   : w.rodzaj == Wyrazenie::Rodzaj::Pole  ? Element::Rodzaj::Pole
                                                          : Element::Rodzaj::NumerWiersza;
        e.indeks = w.indeks;
        elementy_.push_back(e);
    }

    void poczatekSekcji(QByteArrayView surowaNazwa)
    {
        if (wSekcji_)
            blad(QStringLiteral("linia %1: sekcja wierszy otwarta wewnątrz innej sekcji wierszy (linia %2)")
                     .arg(linia_)
                     .arg(liniaSekcji_));
        auto it = zbioryWgNazw_.find(widok(surowaNazwa));
        if (it == zbioryWgNazw_.end())
            it = zbioryWgNazw_.emplace(widok(surowaNazwa), zbior(QString::fromLatin1(surowaNazwa).trimmed())).first;
        zbiorSekcji_ = it->second;
        wSekcji_ = true;
        liniaSekcji_ = linia_;
        poziomSekcji_ = najnizejWSekcji_ = poziom_;
    }

    void koniecSekcji(QByteArrayView srodek)
    {
        if (srodek.trimmed() != "/WIERSZE")
            blad(QStringLiteral("linia %1: nieznany znacznik [%2]").arg(linia_).arg(QString::fromLatin1(srodek)));
        if (!wSekcji_)
            blad(QStringLiteral("linia %1: znacznik [/WIERSZE] bez otwierającego [WIERSZE ...]").arg(linia_));
        if (wWarunku_ && warunekWSekcji_)
            blad(QStringLiteral("linia %1: warunek otwarty w sekcji wierszy nie jest zamknięty przed [/WIERSZE]")
                     .arg(liniaWarunku_));
        if (poziom_ != poziomSekcji_ || najnizejWSekcji_ < poziomSekcji_)
            blad(QStringLiteral("linia %1: sekcja wierszy nie obejmuje całych grup RTF (nawiasy { } wewnątrz sekcji "
                                "nie są zrównoważone)")
                     .arg(liniaSekcji_));
        wierszeSekcji();
        elementy_.clear();
        wSekcji_ = false;
        zbiorSekcji_ = nullptr;
    }

    void wierszeSekcji()
    {
        if (pomijanie_)
            return;
        const ZbiorDanych* z = zbiorSekcji_;
        for (int r = 0, n = z->liczbaWierszy(); r < n; ++r) {
            for (const Element& e : elementy_) {
                switch (e.rodzaj) {
                case Element::Rodzaj::Tekst: pisarz_.dopisz(QByteArrayView(t_).sliced(e.od, e.dlugosc)); break;
                case Element::Rodzaj::Wartosc: pisarz_.dopisz(wartosci_[e.indeks]); break;
                case Element::Rodzaj::Odstep: pisarz_.bufor().append(' '); break;
                case Element::Rodzaj::Pole: koder_.dopisz(pisarz_.bufor(), z->wartosc(r, e.indeks)); break;
                case Element::Rodzaj::NumerWiersza: {
                    char liczba[16];
                    const auto wynik = std::to_chars(liczba, liczba + sizeof liczba, r + 1);
                    pisarz_.bufor().append(liczba, wynik.ptr - liczba);
                    break;
                }
                }
            }
            pisarz_.sprawdz();
            if ((r + 1) % kWierszyPostepu == 0)
                postep_();
        }
    }

    const Wyrazenie& wyrazenie(QByteArrayView surowe)
    {
        const auto it = wyrazenia_.find(widok(surowe));
        if (it != wyrazenia_.end())
            return it->second;
        return wyrazenia_.emplace(widok(surowe), rozwiaz(QString::fromLatin1(surowe).trimmed())).first->second;
    }

    int zakodowana(const QString& wartosc)
    {
        QByteArray b;
        koder_.dopisz(b, wartosc);
        wartosci_.push_back(std::move(b));
        return static_cast<int>(wartosci_.size()) - 1;
    }

    const ZbiorDanych* zbior(const QString& nazwa) const
    {
        for (const ZbiorDanych* z : zbiory_)
            if (z->nazwa().compare(nazwa, Qt::CaseInsensitive) == 0)
                return z;
        blad(QStringLiteral("linia %1: brak zbioru danych \"%2\"").arg(linia_).arg(nazwa));
    }

    int pole(const ZbiorDanych* z, const QString& nazwa) const
    {
        const int p = z->indeksPola(nazwa);
        if (p < 0)
            blad(QStringLiteral("linia %1: zbiór danych \"%2\" nie ma pola \"%3\"").arg(linia_).arg(z->nazwa(), nazwa));
        return p;
    }

    // The sum of an amount field, exact: beyond the 64-bit range it says so
    // instead of a number, as the status bar does.
    static QString suma(const ZbiorDanych* z, int p)
    {
        // The rows as printed, in grosze, add up to the sum printed.
        __int128 s = 0;
        for (int r = 0, n = z->liczbaWierszy(); r < n; ++r)
            s += ZaokraglijDoGroszy(z->kwota(r, p));
        if (s > std::numeric_limits<int64_t>::max() || s < std::numeric_limits<int64_t>::min())
            return QStringLiteral("poza zakresem");
        return KwotaNaTekst(static_cast<int64_t>(s));
    }

    Wyrazenie rozwiaz(const QString& w)
    {
        Wyrazenie e;
        const QStringList slowa = w.split(u' ', Qt::SkipEmptyParts);
        if (slowa.size() == 2 && slowa[0].compare(QStringLiteral("SUMA"), Qt::CaseInsensitive) == 0) {
            const QStringList zp = slowa[1].split(u'.');
            if (zp.size() != 2)
                blad(QStringLiteral("linia %1: [=%2]: po SUMA ma stać zbiór.pole").arg(linia_).arg(w));
            const ZbiorDanych* z = zbior(zp[0]);
            const int p = pole(z, zp[1]);
            if (!z->jestKwota(p))
                blad(QStringLiteral("linia %1: [=%2]: pole \"%3\" nie jest kwotą").arg(linia_).arg(w, zp[1]));
            e.indeks = zakodowana(suma(z, p));
            return e;
        }
        if (slowa.size() == 2 && slowa[0].compare(QStringLiteral("LICZBA"), Qt::CaseInsensitive) == 0) {
            e.indeks = zakodowana(QString::number(zbior(slowa[1])->liczbaWierszy()));
            return e;
        }
        if (slowa.size() != 1)
            blad(QStringLiteral("linia %1: nieznane wyrażenie [=%2]").arg(linia_).arg(w));
        const QStringList zp = w.split(u'.');
        if (zp.size() == 1) {
            for (const auto& z : zmienne_)
                if (z.first.compare(w, Qt::CaseInsensitive) == 0) {
                    e.indeks = zakodowana(z.second);
                    return e;
                }
            blad(QStringLiteral("linia %1: brak zmiennej \"%2\"").arg(linia_).arg(w));
        }
        if (zp.size() != 2)
            blad(QStringLiteral("linia %1: nieznane wyrażenie [=%2]").arg(linia_).arg(w));
        e.zbior = zbior(zp[0]);
        if (zp[1] == QStringLiteral("#")) {
            e.rodzaj = Wyrazenie::Rodzaj::NumerWiersza;
            return e;
        }
        e.rodzaj = Wyrazenie::Rodzaj::Pole;
        e.indeks = pole(e.zbior, zp[1]);
        return e;
    }

    const QByteArray& t_;
    const QString& plik_;
    const QList<QPair<QString, QString>>& zmienne_;
    const QList<const ZbiorDanych*>& zbiory_;
    const KoderRtf& koder_;
    Pisarz& pisarz_;
    const std::function<void()>& postep_;

    qsizetype od_ = 0;  // where the template's text not yet written starts
    int linia_ = 1;
    int poziom_ = 0;  // depth of RTF groups
    bool wSekcji_ = false;
    const ZbiorDanych* zbiorSekcji_ = nullptr;
    int liniaSekcji_ = 0;
    int poziomSekcji_ = 0, najnizejWSekcji_ = 0;
    std::vector<Element> elementy_;  // of the open section
    // The open condition; pomijanie_: what comes is dropped.
    bool wWarunku_ = false, warunekWSekcji_ = false, pomijanie_ = false;
    int liniaWarunku_ = 0;
    int poziomWarunku_ = 0, najnizejWWarunku_ = 0;

    // Keyed by the marker's own bytes in the template.
    std::unordered_map<std::string_view, Wyrazenie> wyrazenia_;
    std::unordered_map<std::string_view, const ZbiorDanych*> zbioryWgNazw_;
    std::vector<QByteArray> wartosci_;  // encoded once, written as often as they stand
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

void SilnikRtf::ustawKopie(const QString& zmienna, const QStringList& wartosci)
{
    zmiennaKopii_ = zmienna;
    kopie_ = wartosci;
}

QByteArray SilnikRtf::wczytajSzablon() const
{
    const auto blad = [this](const QString& powod) {
        throw BladWydruku(QStringLiteral("Nie można odczytać szablonu wydruku %1:\r\n%2").arg(szablon_, powod));
    };
    const QString zaDuzy = QStringLiteral("plik ma %1 bajtów, a szablon może mieć najwyżej 64 MB (%2 bajtów).");
    // Links resolved: a device or a pipe would be read without end.
    const QFileInfo info(szablon_);
    if (info.exists() && !info.isFile())
        blad(QStringLiteral("to nie jest zwykły plik (folder, urządzenie, potok lub gniazdo)."));
    if (info.size() > kMaksRozmiarSzablonu)
        blad(zaDuzy.arg(info.size()).arg(kMaksRozmiarSzablonu));
    QFile plik(szablon_);
    if (!plik.open(QIODevice::ReadOnly))
        blad(plik.errorString());
    if (plik.isSequential())
        blad(QStringLiteral("to nie jest zwykły plik (folder, urządzenie, potok lub gniazdo)."));
    // Never more than the limit, even from a file that grew since it was
    // looked at; a buffer no larger than the file.
    QByteArray t = plik.read(qMin(plik.size(), kMaksRozmiarSzablonu) + 1);
    if (t.size() > kMaksRozmiarSzablonu)
        blad(zaDuzy.arg(plik.size()).arg(kMaksRozmiarSzablonu));
    if (plik.error() != QFileDevice::NoError)
        blad(plik.errorString());
    return t;
}

void SilnikRtf::wykonaj(const QList<const ZbiorDanych*>& zbiory)
{
    const QByteArray tekst = wczytajSzablon();
    QSaveFile plik(wyjscie_);
    wypelnij(tekst, zbiory, plik);
}

void SilnikRtf::wypelnij(const QByteArray& tekst, const QList<const ZbiorDanych*>& zbiory, QIODevice& wyjscie)
{
    const std::function<void()> postep = [this] {
        if (postep_ && !postep_())
            throw PrzerwanieWydruku();
    };
    postep();
    Pisarz pisarz(wyjscie, postep);
    pisarz.otworz();
    // The variables of one copy.
    const auto zmienneKopii = [this](int k) {
        QList<QPair<QString, QString>> z = zmienne_;
        if (zmiennaKopii_.isEmpty() || k >= kopie_.size())
            return z;
        for (auto& para : z)
            if (para.first.compare(zmiennaKopii_, Qt::CaseInsensitive) == 0) {
                para.second = kopie_[k];
                return z;
            }
        z.append({zmiennaKopii_, kopie_[k]});
        return z;
    };
    const std::optional<UkladKopii> uklad = kopie_.size() > 1 ? znajdzUklad(tekst) : std::nullopt;
    if (!uklad) {
        // One copy, or a template whose body cannot be told: the document
        // once (a damaged one is reported as such).
        const auto z = zmienneKopii(0);
        Wypelniacz(tekst, szablon_, z, zbiory, koder_, pisarz, postep).wykonaj();
        pisarz.zakoncz();
        return;
    }
    // Each copy is one pass over the body; the first one also writes the
    // header, the last one the closing brace.
    for (int k = 0; k < kopie_.size(); ++k) {
        const auto z = zmienneKopii(k);
        Wypelniacz w(tekst, szablon_, z, zbiory, koder_, pisarz, postep);
        if (k == 0) {
            w.fragment(0, uklad->koniec);
        } else {
            w.ustawPoczatek(1, uklad->liniaTresci);
            // A new section from a new page, its pages numbered from 1,
            // whatever the template's own section says.
            const QByteArrayView strona("\\sbkpage\\pgnrestart ");
            if (uklad->wstawka > uklad->tresc) {
                pisarz.dopisz("\\sect ");
                w.fragment(uklad->tresc, uklad->wstawka);
                pisarz.dopisz(strona);
            } else {
                pisarz.dopisz("\\sect");
                pisarz.dopisz(strona);
            }
            if (uklad->przedTabela > 0) {
                w.fragment(uklad->wstawka, uklad->przedTabela);
                pisarz.dopisz("\\pard\\plain\\fs2\\par ");
                w.fragment(uklad->przedTabela, uklad->koniec);
            } else {
                w.fragment(uklad->wstawka, uklad->koniec);
            }
        }
        w.koniecTresci();
        if (k == kopie_.size() - 1) {
            w.fragment(uklad->koniec, tekst.size());
            w.zakoncz();
        }
    }
    pisarz.zakoncz();
}
