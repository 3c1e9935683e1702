#include "ArchiwumTestowe.h"

#include "archive/KontrolaOdtworzenia.h"

#include <QFileInfo>

namespace {

// Archives that must never replace the database: each built from a real
// backup, and a database the restore would leave offline, partial or
// foreign.
struct Archiwa {
    QString pelne, obciete, puste, obce, przestawionyBit, przestawioneBajty;
};

Archiwa zbudujArchiwa(const QString& folder)
{
    Archiwa a;
    BazaTestowa zrodlo;
    {
        TDataModule1 dm(zrodlo.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        const int f = DodajFirme(dm, QStringLiteral("Z archiwum"));
        DodajNote(dm, f, DodajOdbiorce(dm, f, "Odbiorca"), 45356, 1, 10000, 0, QStringLiteral("z archiwum"));
        // Enough rows that the archive's second half is all data.
        WykonajSql(dm, "insert into NOTA (IDFIRMA, DATA, NUMER, IDKONTRAHENT, OBCIAZYLISMY, UZNALISMY, TRESC, MIESIAC, "
                       "ROK) with recursive a(i) as (select 0 from rdb$database union all select i + 1 from a where i "
                       "< 59) select x.IDFIRMA, 45356, 100 + p.i * 50 + b.i, x.IDKONTRAHENT, 1, 0, rpad('wiersz ' || "
                       "(p.i * 50 + b.i), 240, ' abc'), 3, 2024 from a p, a b, (select first 1 IDFIRMA, IDKONTRAHENT "
                       "from NOTA) x where b.i < 50");
        DodajOdbiorce(dm, DodajFirme(dm, QStringLiteral("Druga")), "Drugi");
    }
    a.pelne = folder + "/pelne.gbk_kv";
    if (!gbak({"-b", zrodlo.plik(), a.pelne}))
        throw std::runtime_error("gbak could not make the archive");
    const QByteArray pelne = zawartosc(a.pelne);

    a.obciete = folder + "/obciete.gbk_kv";
    zapisz(a.obciete, pelne.left(pelne.size() / 2));
    a.puste = folder + "/puste.gbk_kv";
    zapisz(a.puste, {});

    // Another program's database, made by isql, archived by gbak.
    const QString obca = folder + "/obca.fdb";
    isql(QStringLiteral(""), "create database '" + obca + "' user '" + BazaTestowa::uzytkownik() + "' password '" +
                                 BazaTestowa::haslo() +
                                 "';\ncreate table MAGAZYN (ID integer, NAZWA varchar(40));\ninsert into MAGAZYN "
                                 "values (1, 'obca');\ncommit;");
    a.obce = folder + "/obce.gbk_kv";
    if (!gbak({"-b", obca, a.obce}))
        throw std::runtime_error("gbak could not archive the foreign database");

    // One bit flipped in the recipient of a note: every row restores, the
    // service sets no error status, and the database stays offline as the
    // foreign key cannot be activated. The byte is found as the one that
    // differs from an archive with that note moved to another recipient.
    {
        TDataModule1 dm(zrodlo.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        WykonajSql(dm, "update NOTA set IDKONTRAHENT = (select max(IDKONTRAHENT) from KONTRAHENT) where NUMER = 1600");
    }
    const QString przeniesione = folder + "/przeniesione.gbk_kv";
    if (!gbak({"-b", zrodlo.plik(), przeniesione}))
        throw std::runtime_error("gbak could not make the second archive");
    const QByteArray inne = zawartosc(przeniesione);
    QByteArray bit = pelne;
    // Past the header, which holds the time of the backup.
    for (int i = 200; i < std::min(bit.size(), inne.size()); ++i)
        if (bit[i] != inne[i]) {
            bit[i] = static_cast<char>(bit[i] ^ 0x40);
            break;
        }
    a.przestawionyBit = folder + "/przestawiony.gbk_kv";
    zapisz(a.przestawionyBit, bit);
    // Sixteen bytes inverted in the middle: the restore stops with an error.
    QByteArray szesnascie = pelne;
    for (int i = 0; i < 16; ++i)
        szesnascie[pelne.size() / 2 + i] = static_cast<char>(~szesnascie[pelne.size() / 2 + i]);
    a.przestawioneBajty = folder + "/przestawione.gbk_kv";
    zapisz(a.przestawioneBajty, szesnascie);
    return a;
}

class OdtworzenieUszkodzone : public Archiwum, public ::testing::WithParamInterface<Trasa> {};

}  // namespace

TEST_P(OdtworzenieUszkodzone, ArchiwumNiepelneLubObceNieZastepujeBazy)
{
    if (GetParam() == Trasa::Serwer && !BazaTestowa::jestSerwer())
        GTEST_SKIP() << "no Firebird server in this run";
    const Archiwa a = zbudujArchiwa(roboczy.path());
    otworzDm(GetParam());
    wypelnij(QStringLiteral("aktualna"));

    const struct {
        const char* nazwa;
        QString plik;
    } przypadki[] = {
        {"first half of a real archive", a.obciete},
        {"empty file", a.puste},
        {"archive of another database", a.obce},
        {"one flipped bit, the database left offline", a.przestawionyBit},
        {"sixteen flipped bytes", a.przestawioneBajty},
    };
    for (const auto& p : przypadki) {
        ui.komunikaty.clear();
        zdarzenia.clear();
        ui.odpowiedzi << kIdTak;
        ui.plikiDialogow << p.plik;
        Bezpiecznie([&] { archiwum().Dearchiwizuj(); });
        const QStringList teksty = ui.teksty();
        const std::string opis = p.nazwa + std::string(": ") + teksty.join('\n').toStdString();
        EXPECT_FALSE(teksty.contains("Dearchiwizacja zakończona !")) << opis;
        ASSERT_GE(teksty.size(), 2) << opis;
        EXPECT_EQ(teksty[1].section("\r\n", 0, 0), kNiepowodzenie) << opis;
        EXPECT_FALSE(QFileInfo::exists(tymczasowa())) << p.nazwa << ": the partial file is removed";
        ASSERT_TRUE(dm->IBDatabase1.otwarte()) << p.nazwa;
        const QStringList tresci = tresciNot();
        EXPECT_EQ(tresci.size(), 1) << p.nazwa << ": the database stays";
        EXPECT_EQ(tresci.value(0), "aktualna") << p.nazwa;
    }

    // The whole archive still replaces it.
    ui.komunikaty.clear();
    ui.odpowiedzi << kIdTak;
    ui.plikiDialogow << a.pelne;
    archiwum().Dearchiwizuj();
    EXPECT_EQ(ui.teksty(), QStringList({kPytanie, "Dearchiwizacja zakończona !"}));
    const QStringList tresci = tresciNot();
    EXPECT_EQ(tresci.size(), 3001);
    EXPECT_EQ(tresci.value(0), "z archiwum");
}

INSTANTIATE_TEST_SUITE_P(Trasy, OdtworzenieUszkodzone, ::testing::Values(Trasa::Wbudowana, Trasa::Serwer),
                         [](const auto& info) { return info.param == Trasa::Serwer ? "Serwer" : "Wbudowana"; });

// The check of a restored file before it replaces the database.
TEST(KontrolaOdtworzenia, TylkoCalaBazaProgramu)
{
    QTemporaryDir folder;
    const QString dobra = folder.path() + "/dobra.fdb";
    ASSERT_TRUE(QFile::copy(BazaTestowa::szablon(), dobra));
    const QString wylaczona = folder.path() + "/wylaczona.fdb";
    ASSERT_TRUE(QFile::copy(BazaTestowa::szablon(), wylaczona));
    // Offline, as a restore that was cut short leaves it; SYSDBA may still
    // come in alone.
    ASSERT_EQ(QProcess::execute("gfix", {"-user", BazaTestowa::uzytkownik(), "-password", BazaTestowa::haslo(), "-shut",
                                         "single", "-force", "0", wylaczona}),
              0);
    const QString obca = folder.path() + "/obca.fdb";
    isql(QString(), "create database '" + obca + "' user '" + BazaTestowa::uzytkownik() + "' password '" +
                        BazaTestowa::haslo() + "';\ncreate table FIRMA (ID integer);\ncommit;");

    const struct {
        const char* nazwa;
        QString plik;
        QString powod;  // the start of the reason, empty when accepted
    } przypadki[] = {
        {"the program's database", dobra, ""},
        {"offline", wylaczona, "Odtwarzanie nie zostało dokończone"},
        {"another program's database", obca, "Archiwum nie zawiera danych programu (brak tabel: KONTRAHENT, NOTA)"},
        {"no file", folder.path() + "/brak.fdb", "Odtworzonej bazy nie można otworzyć.\r\n\r\nKomunikat serwera bazy danych:\r\n"},
    };
    for (const auto& p : przypadki) {
        const QString powod = PowodOdrzuceniaOdtworzonej(p.plik, BazaTestowa::uzytkownik(), BazaTestowa::haslo());
        if (p.powod.isEmpty())
            EXPECT_EQ(powod, QString()) << p.nazwa;
        else
            EXPECT_TRUE(powod.startsWith(p.powod)) << p.nazwa << ": " << powod.toStdString();
    }
}
