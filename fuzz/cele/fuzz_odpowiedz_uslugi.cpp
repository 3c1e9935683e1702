// A reply of the Firebird service manager as it comes over the network
// from a server: read item by item within its own bytes, or refused as a
// database error; never a read past its end.

#include "Fuzz.h"

#include "data/FbBlad.h"
#include "data/FbOdpowiedzUslugi.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CichyQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n)
{
    try {
        const FbOdpowiedzUslugi o = FbOdpowiedzUslugi::czytaj(d, n);
        qsizetype bajty = o.dane.size();
        for (const QByteArray& l : o.linie) {
            SPRAWDZ(!l.isEmpty());
            bajty += l.size();
        }
        SPRAWDZ(bajty <= static_cast<qsizetype>(n));
        SPRAWDZ(o.dziala >= -1 && o.dziala <= 1);
    } catch (const BladBazy& b) {
        SPRAWDZ(b.tekst().startsWith(QStringLiteral("Nieprawidłowa odpowiedź usługi")));
    }
    return 0;
}
