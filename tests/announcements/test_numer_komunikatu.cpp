/*
 * Checks which announcement number PobieranieKomunikatow::NumerZListy picks from the bytes of a
 * downloaded list. Each table row gives a list and the number expected for one fixed day, with an
 * empty string where no line qualifies. The rows cover the validity dates, the choice between
 * several lines, the characters allowed in a number, blanks, line ends and encodings. The list is
 * passed in as bytes, so neither a server nor a file is needed.
 */
#include "announcements/PobieranieKomunikatow.h"

#include <gtest/gtest.h>

namespace {
// Passed in place of the current date, so the rows keep their meaning on whatever day the tests
// run. In a number the last valid day comes first and the first valid day second: 2026033120260301
// is in force from 1 to 31 March 2026, and 15 March lies inside.
const QDate kDzis(2026, 3, 15);
}

TEST(NumerKomunikatu, RegulyListy)
{
    struct Przypadek {
        const char* nazwa;
        QByteArray lista;
        QString numer;
    };
    const Przypadek przypadki[] = {
        {"one line in force", "NumerKomunikatu=2026033120260301\n", "2026033120260301"},
        {"two lines in force: the last wins",
         "NumerKomunikatu=2026033120260301\r\nNumerKomunikatu=2026031620260310b\r\n", "2026031620260310b"},
        {"period ended yesterday", "NumerKomunikatu=2026031420260301\n", ""},
        {"starts tomorrow", "NumerKomunikatu=2026033120260316\n", ""},
        {"first and last day today", "NumerKomunikatu=2026031520260315\n", "2026031520260315"},
        {"a line in force before a stale one", "NumerKomunikatu=2026033120260301x\nNumerKomunikatu=2026031420260301y\n",
         "2026033120260301x"},
        {"any separator, text after the dates", "NumerKomunikatu:2026033120260301_wazny-2\n",
         "2026033120260301_wazny-2"},
        {"invalid month", "NumerKomunikatu=2026133120260301\n", ""},
        {"31 February", "NumerKomunikatu=2026023120260201\n", ""},
        {"letters in a date", "NumerKomunikatu=2026O33120260301\n", ""},
        {"short line", "NumerKomunikatu=202603312026030\n", ""},
        {"only the word", "NumerKomunikatu\n", ""},
        {"wrong letter case", "numerkomunikatu=2026033120260301\n", ""},
        {"path traversal", "NumerKomunikatu=2026033120260301/../../../etc/passwd\n", ""},
        {"backslash", "NumerKomunikatu=2026033120260301\\..\\x\n", ""},
        {"query in the number", "NumerKomunikatu=2026033120260301?a=1\n", ""},
        // Trailing blanks and a stray CR are trimmed before the check, so
        // the line is not passed over for an older one.
        {"trailing spaces: a newer line still wins",
         "NumerKomunikatu=2026033120260301x\nNumerKomunikatu=2026033120260310y  \n", "2026033120260310y"},
        {"trailing tab and CR", "NumerKomunikatu=2026033120260301\t\r\r\n", "2026033120260301"},
        {"space before CR LF", "NumerKomunikatu=2026033120260301 \r\n", "2026033120260301"},
        {"only blanks after the word", "NumerKomunikatu=                \n", ""},
        {"a space inside the number", "NumerKomunikatu=2026033120260301 a\n", ""},
        {"UTF-8 mark before the first line", "\xEF\xBB\xBFNumerKomunikatu=2026033120260301\r\n",
         "2026033120260301"},
        {"Windows-1250 comment", "# Komunikat o zmianie stawek: \xb3\xb9ka\r\nNumerKomunikatu=2026033120260301\r\n",
         "2026033120260301"},
        {"a bad line does not hide a good one",
         "NumerKomunikatu=2026033120260301\nNumerKomunikatu=2026033120260301/../x\n", "2026033120260301"},
        {"empty list", "", ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(PobieranieKomunikatow::NumerZListy(p.lista, kDzis), p.numer) << p.nazwa;

    // Saved as UTF-16 with its mark (Notepad's "Unicode").
    const QString tekst = QStringLiteral("NumerKomunikatu=2026033120260301\r\n");
    QByteArray utf16("\xFF\xFE", 2);
    // QString counts 16-bit units, hence the doubled size in bytes. utf16() gives them in the
    // machine's own byte order, which agrees with the FF FE mark on a little-endian machine.
    utf16.append(reinterpret_cast<const char*>(tekst.utf16()), tekst.size() * 2);
    EXPECT_EQ(PobieranieKomunikatow::NumerZListy(utf16, kDzis), "2026033120260301");
}
