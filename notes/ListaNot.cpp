/*
 * Copies the rows of an open note query into memory and turns the stored values into display text
 * and dates on request. wczytaj puts each row's numbers in a fixed record and appends its two
 * texts to one byte buffer; the record keeps only their offset and length. The accessors slice
 * that buffer or format a number on each call and cache nothing. Offsets stay right when the
 * buffer grows and moves, which pointers would not. Loading adds to what is already held, so a
 * fresh list needs wyczysc first.
 */
#include "notes/ListaNot.h"

#include "app/Formaty.h"
#include "data/DataDnia.h"
#include "data/FbZapytanie.h"
#include "data/Numeracja.h"

namespace {

// Trims spaces and control characters; bytes of a multi-byte UTF-8
// character are all above 0x7F, so the cut never splits one.
QByteArrayView przytnijBajty(QByteArrayView b)
{
    // For the five bytes " ab\r\n" a stops at 1 and z at 3, giving the two bytes "ab". If
    // everything is blank, a reaches z, the second loop never runs and the view is empty.
    qsizetype a = 0, z = b.size();
    while (a < z && static_cast<unsigned char>(b[a]) <= 0x20)
        ++a;
    while (z > a && static_cast<unsigned char>(b[z - 1]) <= 0x20)
        --z;
    return b.sliced(a, z - a);
}

}  // namespace

void ListaNot::wyczysc()
{
    // clear() alone may keep the capacity, so the vector and the buffer are also asked to give
    // their memory back.
    wiersze_.clear();
    wiersze_.shrink_to_fit();
    teksty_.clear();
    teksty_.squeeze();
}

bool ListaNot::wczytaj(FbZapytanie& q, const std::function<bool()>& przerwane)
{
    // Positions are looked up once here, so the row loop reads by index instead of searching names
    // for each row.
    const int iIdNota = q.indeksPola(QStringLiteral("IDNOTA"));
    const int iIdFirma = q.indeksPola(QStringLiteral("IDFIRMA"));
    const int iData = q.indeksPola(QStringLiteral("DATA"));
    const int iNumer = q.indeksPola(QStringLiteral("NUMER"));
    const int iObc = q.indeksPola(QStringLiteral("OBCIAZYLISMY"));
    const int iUzn = q.indeksPola(QStringLiteral("UZNALISMY"));
    const int iTresc = q.indeksPola(QStringLiteral("TRESC"));
    const int iKontr = q.indeksPola(QStringLiteral("IDKONTRAHENT"));
    const int iZal = q.indeksPola(QStringLiteral("ZALOKOWANY"));
    const int iStr = q.indeksPola(QStringLiteral("STRONICOWANIE"));
    const int iLp = q.indeksPola(QStringLiteral("LP"));
    const int iMies = q.indeksPola(QStringLiteral("MIESIAC"));
    const int iRok = q.indeksPola(QStringLiteral("ROK"));
    const int iNazwa = q.indeksPola(QStringLiteral("NAZWA1"));
    while (q.nastepny()) {
        // The mask is zero at 0, 1024, 2048 and so on, so a stop can be noticed before the first
        // row is read into the list. Stopping keeps the rows read so far and skips the final
        // trimming of memory.
        if (przerwane && (wiersze_.size() & 1023) == 0 && przerwane())
            return false;
        Wiersz w{};
        w.IDNOTA = static_cast<int32_t>(q.calkowita(iIdNota));
        w.IDFIRMA = static_cast<int32_t>(q.calkowita(iIdFirma));
        w.DATA = static_cast<int32_t>(q.calkowita(iData));
        w.NUMER = static_cast<int32_t>(q.calkowita(iNumer));
        w.OBCIAZYLISMY = q.kwota(iObc);
        w.UZNALISMY = q.kwota(iUzn);
        w.IDKONTRAHENT = static_cast<int32_t>(q.calkowita(iKontr));
        w.STRONICOWANIE = static_cast<int32_t>(q.calkowita(iStr));
        w.LP = static_cast<int32_t>(q.calkowita(iLp));
        w.MIESIAC = static_cast<int32_t>(q.calkowita(iMies));
        w.ROK = static_cast<int32_t>(q.calkowita(iRok));
        const QByteArrayView zal = q.surowy(iZal);
        w.ZALOKOWANY = zal.isEmpty() ? '\0' : zal[0];
        const QByteArrayView tresc = przytnijBajty(q.surowy(iTresc));
        // The offset must be taken before the append. With 10 bytes in the buffer and the text
        // "abc", tresc is 10, dlTresc is 3 and the name that follows starts at 13.
        w.tresc = static_cast<uint32_t>(teksty_.size());
        w.dlTresc = static_cast<uint16_t>(tresc.size());
        teksty_.append(tresc);
        const QByteArrayView nazwa = przytnijBajty(q.surowy(iNazwa));
        w.nazwa1 = static_cast<uint32_t>(teksty_.size());
        w.dlNazwa1 = static_cast<uint16_t>(nazwa.size());
        teksty_.append(nazwa);
        wiersze_.push_back(w);
    }
    // The growth reserve would be most of the list's memory.
    wiersze_.shrink_to_fit();
    teksty_.squeeze();
    return true;
}

QString ListaNot::TRESC(int i) const
{
    const Wiersz& w = wiersz(i);
    return QString::fromUtf8(teksty_.constData() + w.tresc, w.dlTresc);
}

QString ListaNot::NAZWA1(int i) const
{
    const Wiersz& w = wiersz(i);
    return QString::fromUtf8(teksty_.constData() + w.nazwa1, w.dlNazwa1);
}

QDate ListaNot::sData(int i) const
{
    return DataZDniaBazy(wiersz(i).DATA);
}

QString ListaNot::sNumer(int i, const QString& szablon) const
{
    const Wiersz& w = wiersz(i);
    // The template is passed in because the list does not store it; the result is cut to 30
    // characters.
    return FormatujNumer(szablon, w.NUMER, DataZDniaBazy(w.DATA)).left(30);
}

QString ListaNot::sObciazylismy(int i) const
{
    return KwotaListy(wiersz(i).OBCIAZYLISMY);
}

QString ListaNot::sUznalismy(int i) const
{
    return KwotaListy(wiersz(i).UZNALISMY);
}

size_t ListaNot::pamiec() const
{
    // Counts capacity rather than size, so reserve left by a stopped read shows up here.
    return wiersze_.capacity() * sizeof(Wiersz) + static_cast<size_t>(teksty_.capacity());
}

QString KwotaListy(int64_t kwota)
{
    if (kwota == 0)
        return QStringLiteral("---");
    return KwotaNaTekst(kwota);
}
