#include "data/FbBlad.h"
#include "data/FbOdpowiedzUslugi.h"

#include <gtest/gtest.h>

#include <ibase.h>

#include <vector>

namespace {

using Bajty = std::vector<unsigned char>;

// The reply on the heap at its exact size, so a read past it is a read
// past the allocation (the sanitizer build reports it).
FbOdpowiedzUslugi czytaj(const Bajty& b)
{
    auto kopia = std::make_unique<unsigned char[]>(b.size());
    std::copy(b.begin(), b.end(), kopia.get());
    return FbOdpowiedzUslugi::czytaj(kopia.get(), b.size());
}

}  // namespace

TEST(FbOdpowiedzUslugi, CzytaElementyPoKolei)
{
    const Bajty b{isc_info_svc_running, 1, 0, 0, 0,  isc_info_svc_stdin, 0x10, 0x27, 0, 0,
                  isc_info_svc_line,    3, 0, 'a', 'b', 'c',              isc_info_svc_line, 0, 0,
                  isc_info_svc_timeout, isc_info_end, 0xEE, 0xEE};
    const FbOdpowiedzUslugi o = czytaj(b);
    EXPECT_EQ(o.dziala, 1);
    EXPECT_EQ(o.prosbaWejscia, 10000u);
    ASSERT_EQ(o.linie.size(), 1);
    EXPECT_EQ(o.linie[0], "abc");
    EXPECT_TRUE(o.niegotowa);
    EXPECT_FALSE(o.pusta());

    // The output stream, a reply that fills the buffer without an end mark,
    // and the reply of an ended service.
    const FbOdpowiedzUslugi strumien = czytaj({isc_info_svc_to_eof, 2, 0, 0x00, 0xFF, isc_info_truncated});
    EXPECT_EQ(strumien.dane, QByteArray("\x00\xFF", 2));
    EXPECT_TRUE(strumien.obcieta);
    const FbOdpowiedzUslugi koniec = czytaj({isc_info_svc_running, 0, 0, 0, 0, isc_info_svc_line, 0, 0, isc_info_end});
    EXPECT_EQ(koniec.dziala, 0);
    EXPECT_TRUE(koniec.pusta());
}

// Lengths that point past the reply, and items cut short by its end: an
// error, and not a byte read beyond the reply.
TEST(FbOdpowiedzUslugi, DlugosciPozaOdpowiedziaToBlad)
{
    const struct {
        const char* nazwa;
        Bajty b;
    } przypadki[] = {
        {"line longer than the reply", {isc_info_svc_line, 0xFF, 0x7F, 'a', 'b'}},
        {"line one byte too long", {isc_info_svc_line, 3, 0, 'a', 'b'}},
        {"line length cut off", {isc_info_svc_line, 5}},
        {"tag as the last byte", {isc_info_svc_line}},
        {"stream longer than the reply", {isc_info_svc_to_eof, 0x00, 0x80, 1, 2, 3}},
        {"stdin request cut off", {isc_info_svc_stdin, 1, 0}},
        {"running flag cut off", {isc_info_svc_running, 1}},
        {"unknown item", {isc_info_svc_line, 1, 0, 'x', 0x7E, 4, 0, 'a', 'b', 'c', 'd'}},
        {"second line past the end", {isc_info_svc_line, 1, 0, 'x', isc_info_svc_line, 9, 0, 'a'}},
    };
    for (const auto& p : przypadki)
        EXPECT_THROW(czytaj(p.b), BladBazy) << p.nazwa;
}
