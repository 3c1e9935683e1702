#pragma once

#include <QByteArray>
#include <QList>

#include <cstddef>

// One reply of the service manager to a query, read item by item. The
// reply comes over the network from a server: every length in it is
// checked against the reply itself, and a reply that does not hold what it
// announces is an error (BladBazy), never a read past its end.
struct FbOdpowiedzUslugi {
    QList<QByteArray> linie;     // isc_info_svc_line, in order; empty ones left out
    QByteArray dane;             // isc_info_svc_to_eof
    unsigned prosbaWejscia = 0;  // isc_info_svc_stdin: the bytes the service waits for
    bool niegotowa = false;      // isc_info_data_not_ready or isc_info_svc_timeout
    bool obcieta = false;        // isc_info_truncated: more output waits
    int dziala = -1;             // isc_info_svc_running: 1 running, 0 ended, -1 not in the reply

    // True when the service handed over nothing and waits for nothing.
    bool pusta() const { return linie.isEmpty() && dane.isEmpty() && prosbaWejscia == 0 && !niegotowa && !obcieta; }

    static FbOdpowiedzUslugi czytaj(const unsigned char* bufor, std::size_t dlugosc);
};
