#include "app/KodowanieTekstu.h"

#include <QStringDecoder>

namespace {
const QByteArray kBomUtf8("\xEF\xBB\xBF", 3);
const QByteArray kBomUtf16LE("\xFF\xFE", 2);
const QByteArray kBomUtf16BE("\xFE\xFF", 2);

// The mark is cut off here: a U+FEFF after it is the text's own first
// character, which Qt's decoders would otherwise drop as a second mark. An
// incomplete last character becomes U+FFFD instead of vanishing.
constexpr auto kPoZnaczniku = QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless;
}  // namespace

TekstPliku DekodujTekst(const QByteArray& bajty)
{
    TekstPliku t;
    if (bajty.startsWith(kBomUtf8)) {
        t.znacznik = true;
        QStringDecoder d(QStringConverter::Utf8, kPoZnaczniku);
        t.tekst = d.decode(bajty.mid(kBomUtf8.size()));
        return t;
    }
    if (bajty.startsWith(kBomUtf16LE) || bajty.startsWith(kBomUtf16BE)) {
        t.znacznik = true;
        t.kodowanie = bajty.startsWith(kBomUtf16LE) ? KodowanieTekstu::Utf16LE : KodowanieTekstu::Utf16BE;
        QStringDecoder d(t.kodowanie == KodowanieTekstu::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                         kPoZnaczniku);
        t.tekst = d.decode(bajty.mid(2));
        return t;
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    t.tekst = utf8.decode(bajty);
    if (!utf8.hasError())
        return t;
    t.kodowanie = KodowanieTekstu::Windows1250;
    // Qt's ICU backend knows the code page; without it the bytes stay as
    // UTF-8 with replacement characters rather than nothing.
    QStringDecoder cp1250("windows-1250");
    if (cp1250.isValid())
        t.tekst = cp1250.decode(bajty);
    return t;
}
