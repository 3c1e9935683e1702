// The manual as the build makes it: a text layer in which every heading of
// its source is found, its document title, bookmarks from the headings, a
// table of contents with the right pages, and the pictures of the program
// at their own proportions with their descriptions.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace {

const QString kPdf = QStringLiteral(KALVET_PODRECZNIK_PDF);
const QString kZrodlo = QStringLiteral(KALVET_PODRECZNIK_ZRODLO);

// Output of a poppler tool; empty with a failure recorded when it fails.
QByteArray narzedzie(const QString& program, const QStringList& argumenty)
{
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        ADD_FAILURE() << program.toStdString() << " is missing (package poppler-utils, scripts/zaleznosci.sh testy)";
        return {};
    }
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

// The headings of the source in their order, as a reader sees them.
QStringList naglowkiZrodla()
{
    QFile f(kZrodlo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList wynik;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("h") &&
            xml.namespaceUri() == QLatin1String("urn:oasis:names:tc:opendocument:xmlns:text:1.0"))
            wynik << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return wynik;
}

// Width and height of a PNG file from its header.
QPair<int, int> rozmiarPng(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.read(24);
    if (b.size() < 24 || !b.startsWith("\x89PNG"))
        return {};
    auto liczba = [&](int od) {
        return (uchar(b[od]) << 24) | (uchar(b[od + 1]) << 16) | (uchar(b[od + 2]) << 8) | uchar(b[od + 3]);
    };
    return {liczba(16), liczba(20)};
}

class Podrecznik : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (kPdf.isEmpty())
            GTEST_SKIP() << "LibreOffice was not found when the build was configured: no manual is built";
        ASSERT_TRUE(QFileInfo::exists(kPdf)) << kPdf.toStdString() << " was not built";
        naglowki = naglowkiZrodla();
    }
    QStringList naglowki;
};

}  // namespace

TEST_F(Podrecznik, TytulINaglowkiWWarstwieTekstu)
{
    const QString info = QString::fromUtf8(narzedzie(QStringLiteral("pdfinfo"), {kPdf}));
    const QRegularExpressionMatch tytul = QRegularExpression(QStringLiteral("^Title:\\s*(.*)$"),
                                                             QRegularExpression::MultilineOption).match(info);
    ASSERT_TRUE(tytul.hasMatch()) << info.toStdString();
    EXPECT_EQ(tytul.captured(1).trimmed(), QStringLiteral("Kalvet – podręcznik użytkownika"));

    // The chapters a user comes looking for.
    ASSERT_GE(naglowki.size(), 13);
    for (const QString& rozdzial : {QStringLiteral("Zapisz PDF"), QStringLiteral("Stanowisko sieciowe"),
                                    QStringLiteral("Program Wexon i plik fnet.cfg"),
                                    QStringLiteral("Użytkownik i hasło bazy danych"), QStringLiteral("Okno główne"),
                                    QStringLiteral("Okno pozycji noty"), QStringLiteral("Okno „Firmy”")})
        EXPECT_TRUE(naglowki.filter(QRegularExpression(QStringLiteral("^[0-9.]+ ") +
                                                       QRegularExpression::escape(rozdzial) + u'$')).size() == 1)
            << rozdzial.toStdString();

    // The whole text, pages separated by form feeds. The table of contents
    // lists every heading in order with its page; the body then has them
    // in the same order on that page.
    const QString tekst = QString::fromUtf8(narzedzie(QStringLiteral("pdftotext"), {QStringLiteral("-enc"),
                                                                               QStringLiteral("UTF-8"), kPdf,
                                                                               QStringLiteral("-")}));
    ASSERT_FALSE(tekst.isEmpty());
    QString jednolity;  // whitespace made single spaces, form feeds kept
    for (const QString& strona : tekst.split(u'\f'))
        jednolity += strona.simplified() + u'\f';
    qsizetype poz = jednolity.indexOf(QStringLiteral("Spis treści"));
    ASSERT_GE(poz, 0);
    QList<int> stronySpisu;
    for (const QString& n : naglowki) {
        const QRegularExpression wpis(QRegularExpression::escape(n) + QStringLiteral(" ?\\.{3,} ?([0-9]+)"));
        const QRegularExpressionMatch m = wpis.match(jednolity, poz);
        EXPECT_TRUE(m.hasMatch()) << "not in the table of contents: " << n.toStdString();
        stronySpisu << (m.hasMatch() ? m.captured(1).toInt() : 0);
        if (m.hasMatch())
            poz = m.capturedEnd();
    }
    for (qsizetype i = 0; i < naglowki.size(); ++i) {
        const qsizetype gdzie = jednolity.indexOf(naglowki[i], poz);
        EXPECT_GE(gdzie, 0) << "heading not in the text: " << naglowki[i].toStdString();
        if (gdzie < 0)
            continue;
        const int strona = 1 + static_cast<int>(jednolity.left(gdzie).count(u'\f'));
        EXPECT_EQ(strona, stronySpisu[i]) << naglowki[i].toStdString();
        poz = gdzie + naglowki[i].size();
    }
}

TEST_F(Podrecznik, ZakladkiZNaglowkow)
{
    // Outline items carry their titles as UTF-16 hex strings; the first
    // such title may be the document's own.
    QFile f(kPdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    ASSERT_TRUE(pdf.contains("/Outlines")) << "no bookmarks";
    QStringList zakladki;
    static const QRegularExpression tytul(QStringLiteral("/Title\\s*<FEFF([0-9A-Fa-f]*)>"));
    auto it = tytul.globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        const QByteArray hex = QByteArray::fromHex(it.next().captured(1).toLatin1());
        QString t;
        for (qsizetype i = 0; i + 1 < hex.size(); i += 2)
            t += QChar(char16_t((uchar(hex[i]) << 8) | uchar(hex[i + 1])));
        zakladki << t.simplified();
    }
    zakladki.removeAll(QStringLiteral("Kalvet – podręcznik użytkownika"));
    EXPECT_EQ(zakladki, naglowki);
}

TEST_F(Podrecznik, ObrazyOknaWeWlasnychProporcjach)
{
    // pdfimages -list: page num type width height color comp bpc enc
    // interp object ID x-ppi y-ppi ...
    const QStringList linie = QString::fromUtf8(narzedzie(QStringLiteral("pdfimages"), {QStringLiteral("-list"), kPdf}))
                                  .split(u'\n', Qt::SkipEmptyParts)
                                  .mid(2);
    QList<QPair<int, int>> wPdf;
    for (const QString& l : linie) {
        const QStringList k = l.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(k.size(), 14) << l.toStdString();
        wPdf << qMakePair(k[3].toInt(), k[4].toInt());
        EXPECT_EQ(k[12], k[13]) << "picture drawn out of its proportions: " << l.toStdString();
    }
    // Each picture tagged with its description for a screen reader.
    QFile f(kPdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_GE(f.readAll().count("/Alt<FEFF"), wPdf.size());

    const QDir obrazy(QFileInfo(kZrodlo).path() + QStringLiteral("/podrecznik"));
    const QStringList pliki = obrazy.entryList({QStringLiteral("*.png")}, QDir::Files);
    for (const QString& p : {QStringLiteral("okno-glowne.png"), QStringLiteral("okno-noty.png"),
                             QStringLiteral("okno-firm.png")})
        EXPECT_TRUE(pliki.contains(p)) << p.toStdString();
    for (const QString& p : pliki) {
        const QPair<int, int> r = rozmiarPng(obrazy.filePath(p));
        EXPECT_GT(r.first, 0) << p.toStdString();
        EXPECT_TRUE(wPdf.contains(r)) << "not in the manual at its own size: " << p.toStdString();
    }
}
