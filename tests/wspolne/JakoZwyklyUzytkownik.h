#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <grp.h>
#include <unistd.h>

// Runs a scenario of the test as an ordinary user, who may not write other
// people's files. As root (which may write every file) it runs in a child
// process that first becomes the user nobody; the child's failures are
// shown by the parent and fail it through the exit code.
template <typename Scenariusz>
void JakoZwyklyUzytkownik(Scenariusz&& scenariusz)
{
    if (::geteuid() != 0) {
        scenariusz();
        return;
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            constexpr unsigned nobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
                std::fprintf(stderr, "cannot become the user nobody\n");
                std::_Exit(2);
            }
            // The child's failures are caught here and printed on stderr,
            // which the parent shows.
            ::testing::TestPartResultArray porazki;
            {
                const ::testing::ScopedFakeTestPartResultReporter przechwyt(
                    ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &porazki);
                scenariusz();
            }
            for (int i = 0; i < porazki.size(); ++i) {
                const ::testing::TestPartResult& p = porazki.GetTestPartResult(i);
                std::fprintf(stderr, "%s:%d: %s\n", p.file_name() ? p.file_name() : "?", p.line_number(),
                             p.message());
            }
            std::fflush(stderr);
            std::_Exit(porazki.size() == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
