// The manual keeps up with the program: every command a user finds in the
// main window's menus and its list's context menu is named in it.
#include "BazaTestowa.h"
#include "FalszywyUzytkownik.h"

#include "app/Srodowisko.h"
#include "app/Ustawienia.h"
#include "data/DM.h"
#include "notes/SqlListyNot.h"
#include "program/Main.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// The manual's text as a reader sees it, white space folded.
QString tekstPodrecznika()
{
    QFile f(QStringLiteral(KALVET_PODRECZNIK_ZRODLO));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << KALVET_PODRECZNIK_ZRODLO;
        return {};
    }
    QString tekst;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            tekst += xml.text();
        else if (xml.isStartElement() && (xml.name() == QLatin1String("s") || xml.name() == QLatin1String("tab") ||
                                          xml.name() == QLatin1String("line-break")))
            tekst += u' ';
        else if (xml.isEndElement() && (xml.name() == QLatin1String("p") || xml.name() == QLatin1String("h")))
            tekst += u'\n';
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return tekst.simplified();
}

// A command as the manual writes it: no accelerator mark, no dots that
// only say a dialog follows.
QString nazwaPolecenia(QString t)
{
    t.remove(u'&');
    while (t.endsWith(u'.') || t.endsWith(QChar(0x2026)))
        t.chop(1);
    return t.simplified();
}

void zbierz(QMenu* menu, QStringList& wynik)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        wynik << nazwaPolecenia(a->text());
        if (a->menu())
            zbierz(a->menu(), wynik);
    }
}

}  // namespace

TEST(PodrecznikMenu, KazdePolecenieOknaGlownegoJestOpisane)
{
    QTemporaryDir roboczy;
    Srodowisko s;
    s.folderRoboczy = roboczy.path();
    s.wersja = Wersja{2022, 1, 1, 0};
    UstawSrodowisko(s);
    UstawUstawienia(Ustawienia{});
    SqlListyNot() = BazowySqlListyNot();
    BazaTestowa baza;
    TDataModule1 dm{baza.plik(), BazaTestowa::uzytkownik(), BazaTestowa::haslo()};
    FalszywyUzytkownik ui;
    TfrmMain okno(dm);

    QStringList polecenia;
    for (QAction* a : okno.menuBar()->actions()) {
        polecenia << nazwaPolecenia(a->text());
        if (a->menu())
            zbierz(a->menu(), polecenia);
    }
    for (QMenu* menu : okno.findChildren<QMenu*>())
        if (!menu->menuAction() || !okno.menuBar()->actions().contains(menu->menuAction()))
            zbierz(menu, polecenia);
    polecenia.removeDuplicates();
    // A manual that names nothing would pass trivially.
    ASSERT_GE(polecenia.size(), 20) << polecenia.join(", ").toStdString();

    const QString podrecznik = tekstPodrecznika();
    ASSERT_FALSE(podrecznik.isEmpty());
    for (const QString& p : polecenia)
        EXPECT_TRUE(podrecznik.contains(p)) << "the manual does not name the command \"" << p.toStdString() << '"';
}
