/*
 * Checks that a text file read into a list of lines by Wczytaj and written back by Zapisz keeps
 * its encoding and its byte order mark. The first test splits strings directly with Linie; the
 * others go through a file in a temporary directory, set up as raw bytes and mostly compared as
 * raw bytes, so a mistake made both in reading and in writing cannot cancel itself out. The
 * encoding and the mark travel with the lines in the PlikListy object, which is why the tests save
 * with the same object they read.
 */
#include "dialogs/PlikListy.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

class PlikListyTest : public ::testing::Test {
protected:
    QString sciezka(const QString& nazwa = "Opisy.txt") const { return katalog.path() + "/" + nazwa; }
    // WriteOnly truncates, so a case leaves no bytes of a longer one before it, and without the
    // Text flag Qt does not translate line ends. ASSERT_TRUE needs a void function and on failure
    // leaves this helper, not the calling test.
    void zapiszBajty(const QByteArray& b) const
    {
        QFile f(sciezka());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // A file that cannot be opened gives the same empty array as an empty one.
    QByteArray bajty() const
    {
        QFile f(sciezka());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir katalog;
};

}  // namespace

TEST(PlikListyLinie, KoncaLinii)
{
    EXPECT_EQ(PlikListy::Linie(""), QStringList());
    EXPECT_EQ(PlikListy::Linie("a"), QStringList({"a"}));
    // A line end closes a line and opens no new one: one CR LF gives one line, two give "a" and an
    // empty line.
    EXPECT_EQ(PlikListy::Linie("a\r\n"), QStringList({"a"}));
    EXPECT_EQ(PlikListy::Linie("a\r\n\r\n"), QStringList({"a", ""}));
    EXPECT_EQ(PlikListy::Linie("a\nb\rc\r\nd"), QStringList({"a", "b", "c", "d"}));
    // LF CR is no pair: LF closes "a", CR closes an empty line, and "b" is the third.
    EXPECT_EQ(PlikListy::Linie("a\n\rb"), QStringList({"a", "", "b"}));
}

TEST_F(PlikListyTest, BrakPlikuToPustaListaZapisywanaJakoUtf8)
{
    PlikListy p = PlikListy::Wczytaj(sciezka());
    EXPECT_TRUE(p.linie.isEmpty());
    EXPECT_FALSE(QFile::exists(sciezka()));
    p.linie << "Zażółć gęślą jaźń";
    p.Zapisz(sciezka());
    // The expected bytes start with the text, so a new file gets no mark, and its last line is
    // closed with CR LF.
    EXPECT_EQ(bajty(), QString("Zażółć gęślą jaźń\r\n").toUtf8());
}

TEST_F(PlikListyTest, KodowaniaIZnacznikiZachowane)
{
    struct Przypadek {
        const char* nazwa;
        QByteArray plik;
        PlikListy::Kodowanie kodowanie;
        bool znacznik;
    };
    const QString tekst = "Usługa: opis\r\nŁódź\r\n";
    QByteArray utf16le("\xFF\xFE", 2), utf16be("\xFE\xFF", 2);
    // Ł is U+0141, so it goes out as 41 01 in little endian and as 01 41 in big endian.
    for (QChar c : tekst) {
        utf16le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        utf16be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    // In the Windows-1250 row the byte B3 stands without a lead byte, which is invalid UTF-8, so
    // the two unmarked rows can be told apart. The d is written \x64 because a plain d after \xF3
    // would be taken as one more hex digit.
    const Przypadek przypadki[] = {
        {"UTF-8 ze znacznikiem", QByteArray("\xEF\xBB\xBF") + tekst.toUtf8(), PlikListy::Kodowanie::Utf8, true},
        {"UTF-8 bez znacznika", tekst.toUtf8(), PlikListy::Kodowanie::Utf8, false},
        {"Windows-1250", QByteArray("Us\xB3uga: opis\r\n\xA3\xF3\x64\x9F\r\n"), PlikListy::Kodowanie::Windows1250, false},
        {"UTF-16LE", utf16le, PlikListy::Kodowanie::Utf16LE, true},
        {"UTF-16BE", utf16be, PlikListy::Kodowanie::Utf16BE, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        zapiszBajty(p.plik);
        PlikListy l = PlikListy::Wczytaj(sciezka());
        EXPECT_EQ(l.linie, QStringList({"Usługa: opis", "Łódź"}));
        EXPECT_EQ(l.kodowanie, p.kodowanie);
        EXPECT_EQ(l.znacznik, p.znacznik);
        // Unchanged, written back byte for byte.
        l.Zapisz(sciezka());
        EXPECT_EQ(bajty(), p.plik);
        // A change touches only its own line.
        l.linie[1] = "Kraków";
        l.Zapisz(sciezka());
        // Read afresh, so the encoding has to be recognised again from the changed bytes.
        PlikListy znowu = PlikListy::Wczytaj(sciezka());
        EXPECT_EQ(znowu.linie, QStringList({"Usługa: opis", "Kraków"}));
        EXPECT_EQ(znowu.kodowanie, p.kodowanie);
        EXPECT_EQ(znowu.znacznik, p.znacznik);
    }
    // The Windows-1250 bytes of the change itself.
    zapiszBajty(QByteArray("Us\xB3uga\r\n\xA3\xF3\x64\x9F\r\n"));
    PlikListy l = PlikListy::Wczytaj(sciezka());
    l.linie[1] = "Żółw";
    l.Zapisz(sciezka());
    // Ż, ó and ł become AF, F3 and B3.
    EXPECT_EQ(bajty(), QByteArray("Us\xB3uga\r\n\xAF\xF3\xB3w\r\n"));
}

TEST_F(PlikListyTest, ZnakZnacznikaPoZnacznikuJestTekstem)
{
    // U+FEFF right after the mark is the text's first character: it stays,
    // and the file is written back as it was. A last odd byte of UTF-16 is
    // shown as the replacement character, not dropped unseen.
    const QString tekst = QString(QChar(0xFEFF)) + "a\r\n";
    QByteArray utf16le("\xFF\xFE", 2), utf16be("\xFE\xFF", 2);
    for (QChar c : tekst) {
        utf16le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        utf16be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    for (const QByteArray& plik : {QByteArray("\xEF\xBB\xBF") + tekst.toUtf8(), utf16le, utf16be}) {
        SCOPED_TRACE(plik.toHex().toStdString());
        zapiszBajty(plik);
        PlikListy l = PlikListy::Wczytaj(sciezka());
        EXPECT_EQ(l.linie, QStringList({QString(QChar(0xFEFF)) + "a"}));
        l.Zapisz(sciezka());
        EXPECT_EQ(bajty(), plik);
    }
    // The explicit length matters: without it the literal would end at its zero byte and add
    // nothing. The CR LF before the odd byte has closed the first line, so the replacement
    // character forms a second one.
    zapiszBajty(utf16be + QByteArray("\x00", 1));
    EXPECT_EQ(PlikListy::Wczytaj(sciezka()).linie, QStringList({QString(QChar(0xFEFF)) + "a", QString(QChar(0xFFFD))}));
}

TEST_F(PlikListyTest, MieszaneKonceLiniiZapisywaneJakoCrLf)
{
    zapiszBajty("jeden\ndwa\r\ntrzy\rcztery");
    PlikListy l = PlikListy::Wczytaj(sciezka());
    EXPECT_EQ(l.linie, QStringList({"jeden", "dwa", "trzy", "cztery"}));
    l.Zapisz(sciezka());
    EXPECT_EQ(bajty(), QByteArray("jeden\r\ndwa\r\ntrzy\r\ncztery\r\n"));
}

TEST_F(PlikListyTest, ZnakSpozaKodowaniaNieNiszczyPliku)
{
    const QByteArray pierwotny("\xA3\xF3\x64\x9F\r\n");
    zapiszBajty(pierwotny);
    PlikListy l = PlikListy::Wczytaj(sciezka());
    // Had the file been read as Unicode, the Greek text could be saved and the check for an
    // exception would prove nothing.
    ASSERT_EQ(l.kodowanie, PlikListy::Kodowanie::Windows1250);
    l.linie << QString::fromUtf8("Ωμέγα");
    EXPECT_THROW(l.Zapisz(sciezka()), std::runtime_error);
    EXPECT_EQ(bajty(), pierwotny);
}
