/*
 * Loads a list file into lines together with its encoding and byte-order mark, and saves it in
 * that same form. Wczytaj leaves the choice of encoding to DekodujTekst and the cutting to Linie;
 * Zapisz has Bajty build the complete contents before it opens the file. Failures leave as
 * std::runtime_error with a message for the user.
 */
#include "dialogs/PlikListy.h"

#include "app/KodowanieTekstu.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <stdexcept>

namespace {

const QByteArray kBomUtf8("\xEF\xBB\xBF", 3);
const QByteArray kBomUtf16LE("\xFF\xFE", 2);
const QByteArray kBomUtf16BE("\xFE\xFF", 2);
// Looked up by name, as QStringConverter has no enum value for it. The lookup can fail where Qt
// lacks the codec, hence the isValid() checks.
const char* const kWindows1250 = "windows-1250";

std::runtime_error blad(const QString& tekst)
{
    return std::runtime_error(tekst.toStdString());
}

QStringDecoder dekoder(PlikListy::Kodowanie k)
{
    switch (k) {
    case PlikListy::Kodowanie::Utf16LE: return QStringDecoder(QStringConverter::Utf16LE);
    case PlikListy::Kodowanie::Utf16BE: return QStringDecoder(QStringConverter::Utf16BE);
    case PlikListy::Kodowanie::Windows1250: return QStringDecoder(kWindows1250);
    case PlikListy::Kodowanie::Utf8: break;
    }
    return QStringDecoder(QStringConverter::Utf8);
}

QStringEncoder koder(PlikListy::Kodowanie k)
{
    switch (k) {
    case PlikListy::Kodowanie::Utf16LE: return QStringEncoder(QStringConverter::Utf16LE);
    case PlikListy::Kodowanie::Utf16BE: return QStringEncoder(QStringConverter::Utf16BE);
    case PlikListy::Kodowanie::Windows1250: return QStringEncoder(kWindows1250);
    case PlikListy::Kodowanie::Utf8: break;
    }
    return QStringEncoder(QStringConverter::Utf8);
}

}  // namespace

PlikListy PlikListy::Wczytaj(const QString& sciezka)
{
    PlikListy p;
    QFile plik(sciezka);
    if (!plik.exists())
        return p;
    if (!plik.open(QIODevice::ReadOnly))
        throw blad(QStringLiteral("Nie można odczytać pliku ") + sciezka + QStringLiteral("\n") + plik.errorString());
    const TekstPliku t = DekodujTekst(plik.readAll());
    p.kodowanie = t.kodowanie;
    p.znacznik = t.znacznik;
    if (p.kodowanie == Kodowanie::Windows1250 && !dekoder(p.kodowanie).isValid())
        throw blad(QStringLiteral("Brak kodowania znaków pliku ") + sciezka);
    p.linie = Linie(t.tekst);
    return p;
}

// The LF of a CR LF pair is skipped so that it does not count as a second break: "a\r\nb\n\nc"
// gives "a", "b", "" and "c".
QStringList PlikListy::Linie(const QString& tekst)
{
    QStringList linie;
    qsizetype poczatek = 0;
    const qsizetype n = tekst.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = tekst[i];
        if (c == u'\r' || c == u'\n') {
            linie << tekst.mid(poczatek, i - poczatek);
            if (c == u'\r' && i + 1 < n && tekst[i + 1] == u'\n')
                ++i;
            poczatek = i + 1;
        }
        ++i;
    }
    // Only text after the last break makes another line, so "a\r\n" gives one line, not two.
    if (poczatek < n)
        linie << tekst.mid(poczatek);
    return linie;
}

QByteArray PlikListy::Bajty() const
{
    QString tekst;
    for (const QString& l : linie)
        tekst += l + QStringLiteral("\r\n");
    QStringEncoder k = koder(kodowanie);
    if (!k.isValid())
        throw blad(QStringLiteral("Brak kodowania znaków pliku listy."));
    // encode() returns a lazy result; storing it as QByteArray runs the conversion, and only then
    // can hasError() report a character that did not fit.
    QByteArray bajty = k.encode(tekst);
    if (k.hasError())
        throw blad(QStringLiteral("Tekstu nie można zapisać w kodowaniu pliku listy (Windows-1250): "
                                  "zawiera znaki spoza tego kodowania."));
    // The encoder is created without the flag that writes a mark, so it is put in front here;
    // Windows-1250 has none.
    if (znacznik) {
        switch (kodowanie) {
        case Kodowanie::Utf8: bajty.prepend(kBomUtf8); break;
        case Kodowanie::Utf16LE: bajty.prepend(kBomUtf16LE); break;
        case Kodowanie::Utf16BE: bajty.prepend(kBomUtf16BE); break;
        case Kodowanie::Windows1250: break;
        }
    }
    return bajty;
}

void PlikListy::Zapisz(const QString& sciezka) const
{
    // Encoded first, so a character that does not fit throws while the old file is still
    // untouched.
    const QByteArray bajty = Bajty();
    QSaveFile plik(sciezka);
    // A folder where only the file itself may be written still works.
    plik.setDirectWriteFallback(true);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(bajty) != bajty.size() || !plik.commit())
        throw blad(QStringLiteral("Nie można zapisać pliku ") + sciezka + QStringLiteral("\n") + plik.errorString());
}
