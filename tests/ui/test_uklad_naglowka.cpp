/*
 * Saves the column layout of a table header, puts it back into a second grid, and checks that
 * damaged saved values leave a grid as its window set it up. The fixture points the environment at
 * a temporary folder, so Config.ini is written and read there. Both tests build their grids with
 * the same helper and compare them through one flat list of header state.
 */
#include "FalszywyUzytkownik.h"

#include "app/Srodowisko.h"
#include "app/UkladNaglowka.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

namespace {

// A grid of four columns with a layout of its own, as a window sets it up
// before the saved one is put back.
class UkladNaglowka : public ::testing::Test {
protected:
    void SetUp() override
    {
        Srodowisko s;
        s.folderRoboczy = roboczy.path();
        UstawSrodowisko(s);
    }
    void zbuduj(QTableView& siatka, QStandardItemModel& model)
    {
        model.setColumnCount(4);
        model.setRowCount(2);
        siatka.setModel(&model);
        siatka.horizontalHeader()->setSectionsMovable(true);
        for (int i = 0; i < 4; ++i)
            siatka.setColumnWidth(i, 50 + 10 * i);
    }
    QList<int> stan(const QTableView& siatka)
    {
        QList<int> wynik;
        const QHeaderView* n = siatka.horizontalHeader();
        // The loop index serves twice: as a visual position for logicalIndex() and as a logical
        // column for the size and the hidden flag. After moving column 3 to the front, widening 1
        // to 123 and hiding 2, the triples are 3,50,0, 0,123,0, 1,0,1 and 2,80,0; a hidden section
        // reports size 0.
        for (int i = 0; i < n->count(); ++i)
            wynik << n->logicalIndex(i) << n->sectionSize(i) << n->isSectionHidden(i);
        return wynik;
    }
    void zapiszIni(const QByteArray& tresc)
    {
        QFile f(roboczy.path() + "/Config.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    QTemporaryDir roboczy;
    FalszywyUzytkownik ui;
};

}  // namespace

TEST_F(UkladNaglowka, ZapisanyUkladWracaDoNowejSiatki)
{
    QStandardItemModel m1, m2;
    QTableView s1, s2;
    zbuduj(s1, m1);
    s1.horizontalHeader()->moveSection(3, 0);
    s1.setColumnWidth(1, 123);
    s1.setColumnHidden(2, true);
    ZapiszUkladNaglowka(s1.horizontalHeader(), "SiatkaTestowa");
    zbuduj(s2, m2);
    PrzywrocUkladNaglowka(s2.horizontalHeader(), "SiatkaTestowa");
    EXPECT_EQ(s2.horizontalHeader()->logicalIndex(0), 3);
    EXPECT_EQ(s2.columnWidth(1), 123);
    EXPECT_TRUE(s2.isColumnHidden(2));
    EXPECT_EQ(stan(s2), stan(s1));
}

TEST_F(UkladNaglowka, UszkodzonaWartoscDajeUkladDomyslny)
{
    QStandardItemModel wzor;
    QTableView domyslna;
    zbuduj(domyslna, wzor);
    const QList<int> oczekiwany = stan(domyslna);
    // What a damaged or hand-edited Config.ini may hold, the old binary
    // state among it (a valid Qt state once, and a few bytes changed).
    QByteArray staryStan;
    {
        QTableView t;
        QStandardItemModel m;
        zbuduj(t, m);
        staryStan = t.horizontalHeader()->saveState();
    }
    QByteArray zmieniony = staryStan;
    // Leaves the first 20 bytes as Qt wrote them and overwrites every seventh byte after that, so
    // the start still looks like a valid state.
    for (qsizetype i = 20; i < zmieniony.size(); i += 7)
        zmieniony[i] = char(0xff);
    QByteArray losowe;
    // Gives 41, 114, 187, 4 and so on; 73 is odd, so the first 256 steps run through every byte
    // value, zeros and line ends among them.
    for (int i = 0; i < 300; ++i)
        losowe += char((i * 73 + 41) % 256);
    const QByteArray wartosci[] = {
        "Kolumny=0:50,1:60",
        "Kolumny=0:50,1:60,2:70,3:80,4:90",
        "Kolumny=0:50,1:99999999,2:70,3:80",
        "Kolumny=0:50,-1:60,2:70,3:80",
        "Kolumny=-4",
        "Kolumny=" + losowe,
        "Kolumny=" + staryStan.toBase64(),
        "Uklad=" + staryStan.toBase64(),
        "Uklad=" + zmieniony.toBase64(),
        "Kolumny=" + zmieniony,
    };
    for (const QByteArray& w : wartosci) {
        zapiszIni("[Ustawienia]\r\nIDFirma=1\r\n[SiatkaTestowa]\r\n" + w + "\r\n");
        QStandardItemModel m;
        QTableView siatka;
        zbuduj(siatka, m);
        PrzywrocUkladNaglowka(siatka.horizontalHeader(), "SiatkaTestowa");
        EXPECT_EQ(stan(siatka), oczekiwany) << w.toHex().toStdString();
    }
}
