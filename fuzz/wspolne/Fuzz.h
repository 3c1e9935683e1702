#pragma once

// What every fuzz target shares: the check of a property, the input as
// bytes and as text, and Qt kept quiet about odd input.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A property the parser must keep for every input; a broken one stops the
// run as a crash does, and libFuzzer saves the input.
#define SPRAWDZ(warunek)                                                                              \
    do {                                                                                               \
        if (!(warunek)) {                                                                              \
            std::fprintf(stderr, "Niespełniony warunek: %s (%s:%d)\n", #warunek, __FILE__, __LINE__); \
            std::abort();                                                                              \
        }                                                                                              \
    } while (0)

inline QByteArray BajtyWejscia(const uint8_t* dane, size_t rozmiar)
{
    return QByteArray(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
}

// Qt warns about things such as a file name with a NUL in it; those are
// the inputs a fuzzer tries by the million. Fatal messages still stop.
inline void CichyQt()
{
    qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& tekst) {
        if (typ == QtFatalMsg) {
            std::fprintf(stderr, "Qt: %s\n", qPrintable(tekst));
            std::abort();
        }
    });
}

// Reads a fixed-size number from the front of the input, 0 when the input
// is shorter; the input then starts after it.
template <typename T>
T Liczba(const uint8_t*& dane, size_t& rozmiar)
{
    T w{};
    if (rozmiar < sizeof(T))
        return w;
    for (size_t i = 0; i < sizeof(T); ++i)
        w = static_cast<T>((static_cast<uint64_t>(w) << 8) | dane[i]);
    dane += sizeof(T);
    rozmiar -= sizeof(T);
    return w;
}
