#include "app/Formaty.h"

#include <QLocale>

namespace {
Formaty gFormaty;
}

const Formaty& formaty()
{
    return gFormaty;
}

void UstawFormaty()
{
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
        if (i > 0 && (n - i) % 3 == 0)
            zGrupami += gFormaty.separatorTysiecy;
        zGrupami += cyfry[i];
    }
    QString wynik;
    if (ujemna && m != 0)
        wynik += u'-';
    wynik += zGrupami + gFormaty.separatorDziesietny + QStringLiteral("%1").arg(grosze, 2, 10, QLatin1Char('0'));
    return wynik;
}
