/*
 * Collects a table in a memory buffer and passes it to the device in portions of about a megabyte.
 * Each value is formatted and handed to pole, which sets the separator, and koniecWiersza closes
 * the record. A failed write is remembered and reported by zakoncz, which has to be called last
 * because it writes the remainder.
 */
#include "printing/ZapisCsv.h"

#include <QIODevice>

namespace {

constexpr qsizetype kPorcja = 1 << 20;

bool jakFormula(QChar z)
{
    switch (z.unicode()) {
    case u'=': case u'+': case u'-': case u'@': case u'\t': case u'\r':
    // Full-width forms some spreadsheets take for the plain ones.
    case 0xFF1D: case 0xFF0B: case 0xFF0D: case 0xFF20:
        return true;
    default:
        return false;
    }
}

QString wCudzyslowie(QString w)
{
    bool cudzyslow = false;
    for (QChar z : std::as_const(w))
        if (z == u';' || z == u',' || z == u'\t' || z == u'"' || z == u'\r' || z == u'\n') {
            cudzyslow = true;
            break;
        }
    if (!cudzyslow)
        return w;
    w.replace(u'"', QStringLiteral("\"\""));
    return u'"' + w + u'"';
}

}  // namespace

ZapisCsv::ZapisCsv(QIODevice& cel) : cel_(cel)
{
    bufor_.reserve(kPorcja + 4096);
    bufor_.append("\xEF\xBB\xBF");
}

QString ZapisCsv::PoleTekstu(const QString& t)
{
    return wCudzyslowie((!t.isEmpty() && jakFormula(t[0])) ? u'\'' + t : t);
}

QString ZapisCsv::PoleKwoty(int64_t kwota)
{
    const bool ujemna = kwota < 0;
    // Unsigned subtraction also gives the magnitude of the lowest int64_t, where a plain minus
    // would overflow.
    const uint64_t m = ujemna ? uint64_t(0) - static_cast<uint64_t>(kwota) : static_cast<uint64_t>(kwota);
    // For -12345000 the remainder is 5000, written "5000" and cut to "50", giving "-1234,50".
    QString ulamek = QStringLiteral("%1").arg(static_cast<unsigned>(m % 10000), 4, 10, QLatin1Char('0'));
    while (ulamek.size() > 2 && ulamek.endsWith(u'0'))
        ulamek.chop(1);
    return wCudzyslowie((ujemna ? QStringLiteral("-") : QString()) + QString::number(m / 10000) + u',' + ulamek);
}

void ZapisCsv::pole(const QByteArray& bajty)
{
    if (!poczatekWiersza_)
        bufor_.append(';');
    poczatekWiersza_ = false;
    bufor_.append(bajty);
}

void ZapisCsv::tekst(const QString& t)
{
    pole(PoleTekstu(t).toUtf8());
}

void ZapisCsv::kwota(int64_t kwota)
{
    pole(PoleKwoty(kwota).toLatin1());
}

void ZapisCsv::data(const QDate& data)
{
    pole(data.isValid() ? data.toString(Qt::ISODate).toLatin1() : QByteArray());
}

void ZapisCsv::koniecWiersza()
{
    bufor_.append("\r\n");
    poczatekWiersza_ = true;
    if (bufor_.size() >= kPorcja)
        oproznij();
}

bool ZapisCsv::oproznij()
{
    if (!blad_ && !bufor_.isEmpty() && cel_.write(bufor_) != bufor_.size())
        blad_ = true;
    // Emptied after an error too, so the buffer does not grow while the caller goes on adding
    // rows.
    bufor_.clear();
    return !blad_;
}

bool ZapisCsv::zakoncz()
{
    return oproznij();
}
