/*
 * Converts dates and amounts between their stored form and the text shown to the user. The formats
 * sit in one process-wide object, which UstawFormaty fills and the text functions read at each
 * call. UstawFormaty has to run first, since the decimal separator is empty until then.
 */
#include "app/Formaty.h"

#include <QLocale>
#include <QRegularExpression>

#include <limits>

namespace {
Formaty gFormaty;
}

const Formaty& formaty()
{
    return gFormaty;
}

void UstawFormaty()
{
    // Starts from the defaults, so calling this again also undoes UstawFormatDaty.
    gFormaty = Formaty{};
    // The default locale is the system one unless a test sets another.
    gFormaty.separatorDziesietny = QLocale().decimalPoint();
    if (gFormaty.separatorDziesietny.isEmpty())
        gFormaty.separatorDziesietny = QStringLiteral(".");
}

void UstawFormatDaty(QChar separator, const QString& format)
{
    gFormaty.separatorDaty = separator;
    gFormaty.formatDaty = format;
}

QString DataNaTekst(const QDate& data)
{
    return data.toString(gFormaty.formatDaty);
}

bool CzytajDate(const QString& tekst, QDate& data)
{
    const QDate dzienZero(1899, 12, 30);
    const QString t = tekst.trimmed();
    if (t.isEmpty()) {
        data = dzienZero;
        return true;
    }
    static const QRegularExpression zSeparatorami(QStringLiteral("^([0-9]{1,2})[.,]([0-9]{1,2})[.,]([0-9]{4})$"));
    // Without separators all eight digits are needed: "05112026" matches, "5112026" does not.
    static const QRegularExpression cyfry(QStringLiteral("^([0-9]{2})([0-9]{2})([0-9]{4})$"));
    QRegularExpressionMatch m = zSeparatorami.match(t);
    if (!m.hasMatch())
        m = cyfry.match(t);
    if (!m.hasMatch())
        return false;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid() || d < dzienZero)
        return false;
    // The caller's date is written only on success; after false it keeps its old value.
    data = d;
    return true;
}

int64_t ZaokraglijDoGroszy(int64_t v)
{
    const bool ujemna = v < 0;
    // Negated as unsigned, because -v would overflow for the smallest int64.
    const uint64_t m = ujemna ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    // Rounding the magnitude makes both signs go away from zero: 12350 gives 12400 and -12350
    // gives -12400, while 12349 gives 12300.
    uint64_t r = (m + 50) / 100 * 100;
    // The far ends of the type stay inside it; stored amounts are far from them.
    const uint64_t granica = ujemna ? uint64_t(1) << 63 : static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (r > granica)
        r = granica / 100 * 100;
    return ujemna ? static_cast<int64_t>(uint64_t(0) - r) : static_cast<int64_t>(r);
}

// Example with a decimal comma: -12345678 has the magnitude 12345678, rounded to 123457
// hundredths, so calosc is 1234, grosze is 57 and the text is "-1 234,57".
QString KwotaNaTekst(int64_t v)
{
    const bool ujemna = v < 0;
    // Unsigned, so the smallest int64 has a magnitude too.
    uint64_t m = ujemna ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    m = (m + 50) / 100;  // to hundredths
    const uint64_t calosc = m / 100;
    const unsigned grosze = static_cast<unsigned>(m % 100);
    QString cyfry = QString::number(calosc);
    QString zGrupami;
    zGrupami.reserve(cyfry.size() + cyfry.size() / 3 + 4);
    const qsizetype n = cyfry.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A separator goes in where the digits left are a multiple of three: for "1234" before the
        // 2.
        if (i > 0 && (n - i) % 3 == 0)
            zGrupami += gFormaty.separatorTysiecy;
        zGrupami += cyfry[i];
    }
    QString wynik;
    // Tested after rounding, so -49, which rounds to zero, is shown without a minus.
    if (ujemna && m != 0)
        wynik += u'-';
    wynik += zGrupami + gFormaty.separatorDziesietny + QStringLiteral("%1").arg(grosze, 2, 10, QLatin1Char('0'));
    return wynik;
}
