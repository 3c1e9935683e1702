// A NIP as typed or pasted into the company and recipient dialogs: the
// note beside the field and the check of the control digit agree.

#include "Fuzz.h"

#include "parties/Nip.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CichyQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n)
{
    const QString nip = QString::fromUtf8(BajtyWejscia(d, n));
    const QString uwaga = UwagaNip(nip);
    const bool bledna = BlednaCyfraKontrolnaNip(nip);
    SPRAWDZ(bledna == (uwaga == QStringLiteral("Błędna cyfra kontrolna NIP")));
    SPRAWDZ(uwaga.isEmpty() || uwaga == QStringLiteral("NIP powinien mieć 10 cyfr") || bledna);
    return 0;
}
