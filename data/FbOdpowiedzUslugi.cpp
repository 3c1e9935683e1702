/*
 * Decodes one reply of a service query: a tag byte, then a payload whose shape depends on the tag.
 * The bytes left are counted before each length, text or number is read, and a failed check throws
 * BladBazy, so no partly filled result is returned. FbSerwis::wymiana decodes each answered poll
 * this way and decides from the result whether to go on.
 */
#include "data/FbOdpowiedzUslugi.h"

#include "data/FbBlad.h"

#include <ibase.h>

namespace {

[[noreturn]] void bledna(const char* co)
{
    throw BladBazy(QStringLiteral("Nieprawidłowa odpowiedź usługi serwera bazy danych (%1).").arg(QLatin1String(co)));
}

// Little-endian, as the service writes it, from exactly n bytes.
unsigned liczba(const unsigned char* p, int n)
{
    // Starts from the last, most significant byte: 2C 01 gives 1, then 1 * 256 + 44 = 300.
    unsigned w = 0;
    for (int i = n - 1; i >= 0; --i)
        w = (w << 8) | p[i];
    return w;
}

}  // namespace

FbOdpowiedzUslugi FbOdpowiedzUslugi::czytaj(const unsigned char* bufor, std::size_t dlugosc)
{
    FbOdpowiedzUslugi o;
    // Never passes dlugosc, as each step forward is checked first; otherwise the unsigned
    // subtraction in zostalo would wrap to a huge number.
    std::size_t i = 0;
    // The bytes still in the reply after position i.
    auto zostalo = [&] { return dlugosc - i; };
    // A full buffer may end without isc_info_end.
    while (i < dlugosc && bufor[i] != isc_info_end) {
        const unsigned char znacznik = bufor[i++];
        switch (znacznik) {
        case isc_info_svc_line:
        case isc_info_svc_to_eof: {
            if (zostalo() < 2)
                bledna("długość bez miejsca");
            const unsigned dl = liczba(bufor + i, 2);
            i += 2;
            if (dl > zostalo())
                bledna("długość poza odpowiedzią");
            // A copy of the bytes, since wymiana refills the same buffer for its next poll.
            const QByteArray tekst(reinterpret_cast<const char*>(bufor + i), static_cast<qsizetype>(dl));
            i += dl;
            if (znacznik == isc_info_svc_to_eof)
                o.dane += tekst;
            else if (dl > 0)
                o.linie << tekst;
            break;
        }
        case isc_info_svc_stdin:
        case isc_info_svc_running: {
            if (zostalo() < 4)
                bledna("liczba bez miejsca");
            const unsigned w = liczba(bufor + i, 4);
            i += 4;
            if (znacznik == isc_info_svc_stdin)
                o.prosbaWejscia = w;
            else
                o.dziala = w != 0 ? 1 : 0;
            break;
        }
        // This tag and the next two carry no payload, so reading goes on at the following byte.
        case isc_info_truncated:
            o.obcieta = true;
            break;
        case isc_info_data_not_ready:
        case isc_info_svc_timeout:
            o.niegotowa = true;
            break;
        default:
            // An item of unknown length: nothing after it can be read.
            bledna("nieznany element");
        }
    }
    return o;
}
