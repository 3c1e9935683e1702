/*
 * Checks that the pictures of ImageList1, and the actions and buttons carrying them, come out as
 * real drawings. The ImageList1 tests compare Ikona, where the icon theme goes first, with
 * WlasnaIkona, the program's own drawing; Temat swaps in a small theme so that the machine's icons
 * do not decide the result. The IkonyOkien tests build the windows on a test database and pass
 * their icons through maObraz. The theme settings are global to the process, so a Temat must end
 * before the next test runs.
 */
#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "app/ImageList1.h"
#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "notes/SqlListyNot.h"
#include "parties/Firma_Vok.h"
#include "parties/Kontrahent_Vok.h"
#include "program/Main.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// An icon theme of the test's own, holding the pictures named; the search
// path and the theme are put back afterwards.
class Temat {
public:
    // The old settings are read in the initialisers, before the body replaces them; the destructor
    // depends on that.
    explicit Temat(const QStringList& nazwy)
        : sciezki_(QIcon::themeSearchPaths()), nazwa_(QIcon::themeName()), zapasowy_(QIcon::fallbackThemeName())
    {
        // This path must match the Directories entry written to the index below, or the theme
        // lookup misses the pictures.
        const QString folder = korzen_.path() + QStringLiteral("/testowy/16x16/actions");
        QDir().mkpath(folder);
        QFile indeks(korzen_.path() + QStringLiteral("/testowy/index.theme"));
        if (indeks.open(QIODevice::WriteOnly))
            indeks.write("[Icon Theme]\nName=testowy\nDirectories=16x16/actions\n\n"
                         "[16x16/actions]\nSize=16\nContext=Actions\nType=Fixed\n");
        // Closing flushes the index to disk before the theme is switched on and read.
        indeks.close();
        QImage obraz(16, 16, QImage::Format_ARGB32);
        // One plain colour marks a picture as the theme's: a test needs only look at a single
        // pixel.
        obraz.fill(Qt::magenta);
        for (const QString& n : nazwy)
            obraz.save(folder + u'/' + n + QStringLiteral(".png"));
        QIcon::setThemeSearchPaths({korzen_.path()});
        // The fallback is replaced too; otherwise a name absent here could still be found in the
        // desktop's fallback theme.
        QIcon::setFallbackThemeName(QStringLiteral("testowy"));
        QIcon::setThemeName(QStringLiteral("testowy"));
    }
    ~Temat()
    {
        // Runs while korzen_ still exists, as members are destroyed after this body, so the search
        // path does not point at a deleted folder.
        QIcon::setThemeSearchPaths(sciezki_);
        QIcon::setFallbackThemeName(zapasowy_);
        QIcon::setThemeName(nazwa_);
    }

private:
    QTemporaryDir korzen_;
    QStringList sciezki_;
    QString nazwa_;
    QString zapasowy_;
};

// A QIcon can be non-null and still give no pixmap, so both are asked.
bool maObraz(const QIcon& ikona)
{
    return !ikona.isNull() && !ikona.pixmap(16, 16).isNull();
}

}  // namespace

TEST(ImageList1Test, KazdyObrazMaWlasnyRysunekWKazdymRozmiarze)
{
    // Relies on the Obraz values running from 0 to LiczbaObrazow - 1 without gaps.
    for (int i = 0; i < ImageList1::LiczbaObrazow; ++i) {
        const auto obraz = static_cast<ImageList1::Obraz>(i);
        SCOPED_TRACE(ImageList1::NazwyWTemacie(obraz).join(u',').toStdString());
        const QIcon wlasna = ImageList1::WlasnaIkona(obraz);
        for (int rozmiar : {16, 24, 32, 48}) {
            const QImage obrazek = wlasna.pixmap(rozmiar, rozmiar).toImage();
            // Must hold before the pixels are read. At size 16 they are (8, 8) and (4, 8), and ink
            // in either one is enough.
            ASSERT_EQ(obrazek.size(), QSize(rozmiar, rozmiar));
            // Drawn, not an empty square.
            EXPECT_GT(obrazek.pixelColor(rozmiar / 2, rozmiar / 2).alpha() +
                          obrazek.pixelColor(rozmiar / 4, rozmiar / 2).alpha(),
                      0);
        }
    }
}

TEST(ImageList1Test, BezTematuObrazyProgramu)
{
    // A valid theme with no pictures: Ikona finds none of its names there and has to return the
    // program's drawing, pixel for pixel.
    const Temat pusty({});
    for (int i = 0; i < ImageList1::LiczbaObrazow; ++i) {
        const auto obraz = static_cast<ImageList1::Obraz>(i);
        const QIcon ikona = ImageList1::Ikona(obraz);
        EXPECT_TRUE(maObraz(ikona)) << ImageList1::NazwyWTemacie(obraz).first().toStdString();
        EXPECT_EQ(ikona.pixmap(16, 16).toImage(), ImageList1::WlasnaIkona(obraz).pixmap(16, 16).toImage());
    }
}

TEST(ImageList1Test, TematMaPierwszenstwoTakzeZDrugaNazwa)
{
    const Temat temat({QStringLiteral("document-new"), QStringLiteral("document-properties")});
    const QColor tematu(Qt::magenta);
    EXPECT_EQ(ImageList1::Ikona(ImageList1::Dodaj).pixmap(16, 16).toImage().pixelColor(8, 8), tematu);
    // No document-edit in this theme: its second name serves.
    EXPECT_EQ(ImageList1::Ikona(ImageList1::Popraw).pixmap(16, 16).toImage().pixelColor(8, 8), tematu);
    // Neither picture in this theme serves Kasuj, so its colour must differ.
    EXPECT_NE(ImageList1::Ikona(ImageList1::Kasuj).pixmap(16, 16).toImage().pixelColor(8, 8), tematu);
}

class IkonyOkien : public ::testing::Test {
protected:
    void SetUp() override
    {
        Srodowisko s;
        s.folderRoboczy = roboczy.path();
        UstawSrodowisko(s);
        UstawUstawienia(Ustawienia{});
        SqlListyNot() = BazowySqlListyNot();
        // Comes after UstawUstawienia, which would otherwise wipe the company chosen here.
        ustawienia().IDFirma = DodajFirme(dm, "Firma", "NN/MM/RRRR");
    }
    QTemporaryDir roboczy;
    BazaTestowa baza;
    // Opened on the file of baza, so baza has to stay declared above it.
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    FalszywyUzytkownik ui;
};

TEST_F(IkonyOkien, AkcjeMenuIPrzyciskiOknaGlownego)
{
    TfrmMain okno(dm);
    for (QAction* a : {okno.actDodaj, okno.actPopraw, okno.actPokaz, okno.actKasuj, okno.actDrukuj, okno.actUp,
                       okno.actDown, okno.actFiltr, okno.actZmianaFirmy, okno.actRejestrNot, okno.mnuOdbiorcy,
                       okno.mnuPodrecznik, okno.mnuStronaInternetowa, okno.mnuFolderWydrukow, okno.Archiwizacja1,
                       okno.Dearchiwizacja1})
        EXPECT_TRUE(maObraz(a->icon())) << a->objectName().toStdString();
    // In the menu bar a picture would stand in for the text.
    EXPECT_TRUE(okno.mnuWyjscie->icon().isNull());
    for (const char* nazwa : {"bbtnDodaj", "bbtnKasuj", "bbtnFiltruj", "bbtnWyjscie"}) {
        auto* b = okno.findChild<QToolButton*>(QString::fromLatin1(nazwa));
        ASSERT_TRUE(b) << nazwa;
        EXPECT_TRUE(maObraz(b->icon())) << nazwa;
        EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonTextBesideIcon) << nazwa;
        EXPECT_FALSE(b->text().isEmpty()) << nazwa;
    }
    // A QPushButton, unlike the four above, so it has no tool button style to check.
    auto* zmiana = okno.findChild<QPushButton*>(QStringLiteral("bbtnZmianaFirmy"));
    ASSERT_TRUE(zmiana);
    EXPECT_TRUE(maObraz(zmiana->icon()));
}

TEST_F(IkonyOkien, OknaFirmIOdbiorcow)
{
    TfrmFirma firmy(dm);
    for (QAction* a : {firmy.actDodaj, firmy.actPopraw, firmy.actKasuj, firmy.actPokaz, firmy.actWybierz,
                       firmy.actWyjscie})
        EXPECT_TRUE(maObraz(a->icon())) << "Firmy " << a->objectName().toStdString();
    TfrmKontrahent odbiorcy(dm, ustawienia().IDFirma, true);
    for (QAction* a : {odbiorcy.actDodaj, odbiorcy.actPopraw, odbiorcy.actKasuj, odbiorcy.actPokaz,
                       odbiorcy.actSzukaj, odbiorcy.actWybierz, odbiorcy.actWyjscie})
        EXPECT_TRUE(maObraz(a->icon())) << "Odbiorcy " << a->objectName().toStdString();
}
