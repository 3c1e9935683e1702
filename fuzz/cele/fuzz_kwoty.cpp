// An amount as a user types or pastes it into an amount field (the note
// and the filter), and every amount a NUMERIC(18,4) column can hold: read
// exactly or refused with a reason; what is read shows in the field and in
// statements as text that reads back to the same value, and in words as
// on a note.
//
// Input: the typed text; its first 8 bytes also make a stored amount.

#include "Fuzz.h"

#include "app/Formaty.h"
#include "notes/KwotaSlownie.h"
#include "notes/TekstKwoty.h"

#include <QLocale>

#include <cstring>

namespace {

void sprawdzKwote(int64_t v)
{
    // Shown in a field it reads back as its grosze; in a statement, an
    // amount of whole grosze reads back the same (a stored one with more
    // decimals is not something the field takes).
    const int64_t grosze = ZaokraglijDoGroszy(v);
    if (grosze >= -kMaxKwota && grosze <= kMaxKwota) {
        int64_t w = 0;
        QString blad;
        SPRAWDZ(CzytajKwote(KwotaPola(v), w, &blad) && w == grosze);
        if (grosze == v)
            SPRAWDZ(CzytajKwote(KwotaSql(v), w, &blad) && w == v);
    }
    // In words, with the grosze the digits show.
    const QString tekst = KwotaNaTekst(v);
    const QString slowa = KwotaSlownie(v);
    SPRAWDZ(slowa.endsWith(tekst.right(2) + QStringLiteral("/100")));
    SPRAWDZ(slowa.startsWith(QStringLiteral("minus")) == tekst.startsWith(u'-'));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CichyQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n)
{
    const QString tekst = QString::fromUtf8(BajtyWejscia(d, n));
    int64_t zapisana = 0;
    if (n >= sizeof zapisana)
        std::memcpy(&zapisana, d, sizeof zapisana);

    // A Polish desktop (decimal comma) and one with a decimal point.
    for (const QLocale& jezyk : {QLocale(QLocale::Polish, QLocale::Poland), QLocale(QLocale::English)}) {
        QLocale::setDefault(jezyk);
        UstawFormaty();
        int64_t v = 0;
        QString blad;
        if (CzytajKwote(tekst, v, &blad)) {
            SPRAWDZ(blad.isEmpty());
            SPRAWDZ(v >= -kMaxKwota && v <= kMaxKwota);
            SPRAWDZ(!ZaDuzoMiejscPoPrzecinku(tekst));
            sprawdzKwote(v);
            // As a sheet gives it, with the currency and a line break, it
            // reads the same.
            const QString t = tekst.trimmed();
            if (!t.isEmpty() && t.back().isDigit()) {
                int64_t w = 0;
                SPRAWDZ(CzytajKwote(t + QStringLiteral(" zł\r\n"), w, &blad) && w == v);
            }
        } else {
            SPRAWDZ(!blad.isEmpty());
        }
        sprawdzKwote(zapisana);
    }
    return 0;
}
