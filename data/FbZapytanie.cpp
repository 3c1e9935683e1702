/*
 * Runs SQL with named parameters through the Firebird client and reads the result out of one row
 * buffer. otworz and wykonaj both close the old cursor, prepare when needed and build the input
 * message; nastepny then refills wiersz_, which the column readers decode by the offsets kept in
 * pola_. A prepared statement belongs to the connection generation stored in pokolenie_, so after
 * a reconnect the next run prepares it again. Bound values stay in wartosci_ between runs until
 * the SQL text changes.
 */
#include "data/FbZapytanie.h"

#include "data/FbKlient.h"
#include "data/FbPolaczenie.h"
#include "data/FbTransakcja.h"
#include "data/Tekst.h"

#include <ibase.h>

#include <cstring>
#include <memory>

using namespace Firebird;

namespace {

// The lowest bit of a Firebird type code only says that the value may be NULL. With it cleared,
// SQL_INT64 + 1 compares equal to SQL_INT64.
constexpr unsigned kTypBezNull(unsigned typ)
{
    return typ & ~1u;
}

// Gives 1 for zero or a negative n; 10^18 is the largest power that fits.
int64_t potega10(int n)
{
    int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Scaled integer from one scale to another, truncating when it shrinks.
int64_t przeskaluj(int64_t v, int zSkali, int doSkali)
{
    if (zSkali == doSkali)
        return v;
    // Scales are negative exponents: 1250 at scale -2 (12.50) becomes 125000 at scale -4.
    if (zSkali > doSkali)
        return v * potega10(zSkali - doSkali);
    // Division drops the fraction towards zero: 19999 at scale -4 becomes 1 at scale 0, and -19999
    // becomes -1.
    return v / potega10(doSkali - zSkali);
}

// Gives back the reference to the input metadata on every way out, also when openCursor or execute
// throws.
struct ZwolnijMetadane {
    void operator()(IMessageMetadata* m) const { m->release(); }
};
using Metadane = std::unique_ptr<IMessageMetadata, ZwolnijMetadane>;

}  // namespace

FbZapytanie::FbZapytanie(FbTransakcja& transakcja, const QString& sql) : transakcja_(transakcja)
{
    if (!sql.isEmpty())
        ustawSql(sql);
}

FbZapytanie::~FbZapytanie()
{
    try {
        zwolnij();
    } catch (...) {
    }
}

void FbZapytanie::ustawSql(const QString& sql)
{
    // The same text keeps both the prepared statement and the bound values, so a repeated lookup
    // only sets its parameters. Before the first prepare the values are cleared even for the same
    // text.
    if (sql == sql_ && instrukcja_)
        return;
    zwolnij();
    sql_ = sql;
    parametry_ = FbParametry::przetlumacz(sql);
    wartosci_.clear();
}

bool FbZapytanie::maParametr(const QString& nazwa) const
{
    return parametry_.nazwy.contains(nazwa.toUpper());
}

void FbZapytanie::ustaw(const QString& nazwa, const FbWartosc& wartosc)
{
    // Keys are upper case, so the case used by the caller does not matter; a second value for a
    // name replaces the first.
    wartosci_.insert(nazwa.toUpper(), wartosc);
}

void FbZapytanie::zwolnij()
{
    zamknij();
    // The statement may be freed on the server only through the connection that prepared it. After
    // a reconnect the connection is open, but its generation differs.
    const bool zywe = transakcja_.polaczenie().otwarte() && transakcja_.polaczenie().pokolenie() == pokolenie_;
    if (metadaneWyjscia_) {
        metadaneWyjscia_->release();
        metadaneWyjscia_ = nullptr;
    }
    if (instrukcja_) {
        if (zywe) {
            IStatement* s = instrukcja_;
            try {
                // A successful free also gives up the interface, so release is called only when it
                // fails.
                FbKlient::wywolaj([&](ThrowStatusWrapper& st) { s->free(&st); });
            } catch (...) {
                s->release();
            }
        } else {
            instrukcja_->release();
        }
        instrukcja_ = nullptr;
    }
    pola_.clear();
}

void FbZapytanie::przygotuj()
{
    FbPolaczenie& pol = transakcja_.polaczenie();
    // Still prepared on the present connection: nothing to do.
    if (instrukcja_ && pokolenie_ == pol.pokolenie())
        return;
    zwolnij();
    IAttachment* z = pol.zalacznik();
    ITransaction* t = transakcja_.uchwyt();
    const QByteArray tekst = parametry_.sql.toUtf8();
    FbKlient::wywolaj([&](ThrowStatusWrapper& st) {
        instrukcja_ = z->prepare(&st, t, 0, tekst.constData(), SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
        // Stored right after prepare, so that zwolnij still recognises the statement as live if a
        // later step here throws.
        pokolenie_ = pol.pokolenie();
        IMessageMetadata* meta = instrukcja_->getOutputMetadata(&st);
        const unsigned n = meta->getCount(&st);
        IMetadataBuilder* budowa = meta->getBuilder(&st);
        // Only the output message is changed, from CHAR to nullable VARCHAR; the server converts
        // each row to it because otworz and wykonaj pass metadaneWyjscia_.
        for (unsigned i = 0; i < n; ++i) {
            if (kTypBezNull(meta->getType(&st, i)) == SQL_TEXT)
                budowa->setType(&st, i, SQL_VARYING + 1);
        }
        metadaneWyjscia_ = budowa->getMetadata(&st);
        budowa->release();
        // Sized from the changed metadata: a VARCHAR carries a length in front of its bytes, so
        // the original row length would not fit.
        wiersz_.assign(metadaneWyjscia_->getMessageLength(&st), 0);
        pola_.clear();
        pola_.reserve(n);
        for (unsigned i = 0; i < n; ++i) {
            // The name comes from the statement's own metadata, while type, scale and offsets must
            // come from the rebuilt one, which describes wiersz_.
            const char* alias = meta->getAlias(&st, i);
            pola_.push_back({kTypBezNull(metadaneWyjscia_->getType(&st, i)), metadaneWyjscia_->getScale(&st, i),
                             metadaneWyjscia_->getOffset(&st, i), metadaneWyjscia_->getNullOffset(&st, i),
                             QString::fromUtf8(alias).toUpper()});
        }
        meta->release();
    });
}

// Describes the bound values and packs them into bufor. The caller owns the metadata returned;
// null means that there are no parameters. Throws when a parameter has no value, before anything
// is sent.
IMessageMetadata* FbZapytanie::metadaneWejscia(std::vector<unsigned char>& bufor)
{
    const int n = static_cast<int>(parametry_.nazwy.size());
    if (n == 0)
        return nullptr;
    for (const QString& nazwa : parametry_.nazwy) {
        if (!wartosci_.contains(nazwa))
            throw BladBazy(QStringLiteral("Parametr %1 nie ma wartości.").arg(nazwa));
    }
    // The encoded texts are needed twice: their sizes shape the metadata, and their bytes are
    // copied once the buffer exists.
    std::vector<QByteArray> teksty(n);
    return FbKlient::wywolaj([&](ThrowStatusWrapper& st) {
        IMessageMetadata* meta = instrukcja_->getInputMetadata(&st);
        IMetadataBuilder* budowa = meta->getBuilder(&st);
        meta->release();
        // The server converts from the type of the value bound to the type
        // the statement expects.
        for (int i = 0; i < n; ++i) {
            const FbWartosc& w = wartosci_[parametry_.nazwy[i]];
            switch (w.rodzaj) {
            case FbWartosc::Rodzaj::Null:
                // A NULL keeps the type the statement expects; only its indicator is set below.
                break;
            case FbWartosc::Rodzaj::Calkowita:
                budowa->setType(&st, i, SQL_INT64 + 1);
                budowa->setLength(&st, i, sizeof(int64_t));
                budowa->setScale(&st, i, 0);
                break;
            case FbWartosc::Rodzaj::Kwota:
                budowa->setType(&st, i, SQL_INT64 + 1);
                budowa->setLength(&st, i, sizeof(int64_t));
                // With scale -4 the server reads 125000 as 12.5, without passing through floating
                // point.
                budowa->setScale(&st, i, -4);
                break;
            case FbWartosc::Rodzaj::Tekst:
                // Whatever the route, nothing that steers the display is stored.
                teksty[i] = BezZnakowSterujacych(w.tekst, true).toUtf8();
                budowa->setType(&st, i, SQL_VARYING + 1);
                // The length counts bytes, not characters: "Łódź" needs 7. An empty text still
                // declares 1, and its true length of 0 goes into the data.
                budowa->setLength(&st, i, static_cast<unsigned>(qMax<qsizetype>(1, teksty[i].size())));
                budowa->setCharSet(&st, i, 4);  // UTF8
                break;
            }
        }
        IMessageMetadata* wynik = budowa->getMetadata(&st);
        budowa->release();
        bufor.assign(wynik->getMessageLength(&st), 0);
        for (int i = 0; i < n; ++i) {
            const FbWartosc& w = wartosci_[parametry_.nazwy[i]];
            // Offsets are known only from the finished metadata, hence the second pass over the
            // parameters.
            unsigned char* dane = bufor.data() + wynik->getOffset(&st, i);
            auto* null = reinterpret_cast<short*>(bufor.data() + wynik->getNullOffset(&st, i));
            *null = w.rodzaj == FbWartosc::Rodzaj::Null ? -1 : 0;
            switch (w.rodzaj) {
            case FbWartosc::Rodzaj::Null:
                break;
            case FbWartosc::Rodzaj::Calkowita:
            case FbWartosc::Rodzaj::Kwota:
                std::memcpy(dane, &w.liczba, sizeof(int64_t));
                break;
            case FbWartosc::Rodzaj::Tekst: {
                const auto dl = static_cast<unsigned short>(teksty[i].size());
                // A VARCHAR in a message is a two-byte length followed by the bytes, with no
                // terminator.
                std::memcpy(dane, &dl, sizeof dl);
                std::memcpy(dane + sizeof dl, teksty[i].constData(), dl);
                break;
            }
            }
        }
        return wynik;
    });
}

void FbZapytanie::otworz()
{
    zamknij();
    przygotuj();
    std::vector<unsigned char> wejscie;
    const Metadane meta(metadaneWejscia(wejscie));
    ITransaction* t = transakcja_.uchwyt();
    kursor_ = FbKlient::wywolaj([&](ThrowStatusWrapper& st) {
        return instrukcja_->openCursor(&st, t, meta.get(), meta ? wejscie.data() : nullptr, metadaneWyjscia_, 0);
    });
}

bool FbZapytanie::nastepny()
{
    if (!kursor_)
        return false;
    return FbKlient::wywolaj([&](ThrowStatusWrapper& st) {
        // The end of the rows gives false and leaves the cursor open until zamknij; an error is
        // thrown instead.
        return kursor_->fetchNext(&st, wiersz_.data()) == IStatus::RESULT_OK;
    });
}

void FbZapytanie::zamknij()
{
    if (!kursor_)
        return;
    IResultSet* k = kursor_;
    // Cleared before the server is called, so a failed close leaves no stale cursor and a second
    // zamknij does nothing.
    kursor_ = nullptr;
    // A cursor ends with its transaction or connection. Once either is gone, only the local
    // interface is released, with no call to the server.
    if (transakcja_.polaczenie().otwarte() && transakcja_.polaczenie().pokolenie() == pokolenie_ &&
        transakcja_.aktywna()) {
        try {
            FbKlient::wywolaj([&](ThrowStatusWrapper& st) { k->close(&st); });
            // A successful close has released the interface already; a second release would be one
            // too many.
            return;
        } catch (...) {
        }
    }
    k->release();
}

void FbZapytanie::wykonaj()
{
    zamknij();
    przygotuj();
    std::vector<unsigned char> wejscie;
    const Metadane meta(metadaneWejscia(wejscie));
    ITransaction* t = transakcja_.uchwyt();
    // A statement with output columns, such as INSERT with RETURNING, puts its row into wiersz_,
    // where the same readers find it as after a fetch. Without columns both output arguments are
    // null.
    const bool zWynikiem = !pola_.empty();
    FbKlient::wywolaj([&](ThrowStatusWrapper& st) {
        instrukcja_->execute(&st, t, meta.get(), meta ? wejscie.data() : nullptr,
                             zWynikiem ? metadaneWyjscia_ : nullptr, zWynikiem ? wiersz_.data() : nullptr);
    });
}

// Of two columns with the same name the first is found. The -1 for a missing one makes pole throw
// when it is used as an index.
int FbZapytanie::indeksPola(const QString& nazwa) const
{
    const QString szukana = nazwa.toUpper();
    for (size_t i = 0; i < pola_.size(); ++i) {
        if (pola_[i].nazwa == szukana)
            return static_cast<int>(i);
    }
    return -1;
}

const FbZapytanie::Pole& FbZapytanie::pole(int i) const
{
    if (i < 0 || i >= liczbaPol())
        throw BladBazy(QStringLiteral("Brak pola numer %1 w wyniku zapytania.").arg(i));
    return pola_[static_cast<size_t>(i)];
}

bool FbZapytanie::jestNull(int i) const
{
    const Pole& p = pole(i);
    short n;
    // Copied rather than read through a cast pointer, so the alignment of the byte buffer does not
    // matter.
    std::memcpy(&n, wiersz_.data() + p.przesuniecieNull, sizeof n);
    return n != 0;
}

// Reads a numeric column as an integer at the scale asked for. An INTEGER column holding 1250 at
// scale -2 gives 125000 through kwota and 12 through calkowita.
int64_t FbZapytanie::liczba(int i, int skala) const
{
    const Pole& p = pole(i);
    if (jestNull(i))
        return 0;
    const unsigned char* d = wiersz_.data() + p.przesuniecie;
    switch (p.typ) {
    case SQL_SHORT: {
        int16_t v;
        std::memcpy(&v, d, sizeof v);
        return przeskaluj(v, p.skala, skala);
    }
    case SQL_LONG: {
        int32_t v;
        std::memcpy(&v, d, sizeof v);
        return przeskaluj(v, p.skala, skala);
    }
    case SQL_INT64: {
        int64_t v;
        std::memcpy(&v, d, sizeof v);
        return przeskaluj(v, p.skala, skala);
    }
    case SQL_DOUBLE: {
        double v;
        std::memcpy(&v, d, sizeof v);
        const double m = static_cast<double>(potega10(-skala));
        // Rounds halves away from zero, unlike the truncating integer columns: at scale 0, 12.5
        // gives 13 and -12.5 gives -13.
        return static_cast<int64_t>(v * m + (v < 0 ? -0.5 : 0.5));
    }
    default:
        throw BladBazy(QStringLiteral("Pole %1 nie jest liczbą.").arg(p.nazwa));
    }
}

int64_t FbZapytanie::kwota(int i) const
{
    return liczba(i, -4);
}

int64_t FbZapytanie::calkowita(int i) const
{
    return liczba(i, 0);
}

QByteArrayView FbZapytanie::surowy(int i) const
{
    const Pole& p = pole(i);
    // NULL and columns of other types give an empty view, where tekst would convert or throw.
    if (jestNull(i) || p.typ != SQL_VARYING)
        return {};
    const unsigned char* d = wiersz_.data() + p.przesuniecie;
    unsigned short dl;
    std::memcpy(&dl, d, sizeof dl);
    return QByteArrayView(reinterpret_cast<const char*>(d + sizeof dl), dl);
}

QString FbZapytanie::tekst(int i) const
{
    const Pole& p = pole(i);
    if (jestNull(i))
        return {};
    const unsigned char* d = wiersz_.data() + p.przesuniecie;
    if (p.typ == SQL_VARYING) {
        unsigned short dl;
        std::memcpy(&dl, d, sizeof dl);
        return QString::fromUtf8(reinterpret_cast<const char*>(d + sizeof dl), dl);
    }
    // Whole numbers are given as digits. Scaled and floating values are refused, as their text
    // form would need a choice of decimals.
    if (p.skala == 0 && p.typ != SQL_DOUBLE)
        return QString::number(calkowita(i));
    throw BladBazy(QStringLiteral("Pole %1 nie jest tekstem.").arg(p.nazwa));
}

QString FbZapytanie::tekstPrzyciety(int i) const
{
    return przytnij(tekst(i));
}
