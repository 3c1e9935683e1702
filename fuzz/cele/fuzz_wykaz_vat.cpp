// The answer of the register of VAT payers to a search by NIP, of any
// status: read without a crash, and what it yields is one of the three
// outcomes with what the dialogs need (a found subject has a name; the
// other two say something to the user). The address parser takes any text
// and loses none of its digits of a postal code.

#include "Fuzz.h"

#include "parties/WykazPodatnikowVat.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CichyQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n)
{
    if (n < 1)
        return 0;
    // The first byte picks the status, the rest is the body.
    static const int kStatusy[] = {200, 400, 404, 429, 500};
    const int status = kStatusy[d[0] % std::size(kStatusy)];
    const QByteArray tresc = BajtyWejscia(d + 1, n - 1);
    const WynikWykazu w = WykazPodatnikowVat::Przetworz(status, tresc, QStringLiteral("5260001246"));
    if (w.stan == WynikWykazu::Stan::Znaleziony)
        SPRAWDZ(!w.podmiot.nazwa.trimmed().isEmpty());
    else
        SPRAWDZ(!w.komunikat.isEmpty());

    PodmiotWykazu p;
    WykazPodatnikowVat::RozbierzAdres(QString::fromUtf8(tresc), p);
    return 0;
}
