#include "dialogs/ModelListyWyboru.h"

#include "app/Komunikaty.h"
#include "app/OtwarciePulpitu.h"
#include "app/Uzytkownik.h"
#include "data/Tekst.h"

namespace {

// A line break typed or pasted into a line would split the item in two.
QString jednaLinia(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t;
}

}  // namespace

ModelListyWyboru::ModelListyWyboru(const QString& sciezka) : sciezka_(sciezka), plik_(PlikListy::Wczytaj(sciezka))
{
}

void ModelListyWyboru::zaznacz(int indeks)
{
    zaznaczona_ = (indeks >= 0 && indeks < pozycje().size()) ? indeks : -1;
}

bool ModelListyWyboru::Wybierz()
{
    if (zaznaczona_ < 0) {
        PokazBlad(QStringLiteral("Nie został zaznaczony żaden wiersz do wyboru."));
        return false;
    }
    Wybrany = WartoscPozycji(pozycje().at(zaznaczona_));
    return true;
}

void ModelListyWyboru::Nowy()
{
    QString tekst;
    if (!uzytkownik().WprowadzTekst(QStringLiteral("Nowa pozycja"), QStringLiteral("Wprowadź nową pozycję:"), tekst))
        return;
    plik_.linie << jednaLinia(tekst);
    zaznaczona_ = static_cast<int>(plik_.linie.size()) - 1;
    zapisz();
}

void ModelListyWyboru::Popraw()
{
    if (zaznaczona_ < 0) {
        PokazBlad(QStringLiteral("Proszę wybrać wiersz do edycji."));
        return;
    }
    QString tekst = pozycje().at(zaznaczona_);
    if (!uzytkownik().WprowadzTekst(QStringLiteral("Edycja"), QStringLiteral("Popraw wybraną linię"), tekst))
        return;
    plik_.linie[zaznaczona_] = jednaLinia(tekst);
    zapisz();
}

void ModelListyWyboru::Usun()
{
    if (zaznaczona_ < 0) {
        PokazBlad(QStringLiteral("Proszę wybrać wiersz do usunięcia."));
        return;
    }
    if (ZapytajNie(QStringLiteral("Czy usunąć wskazaną pozycję ?")) != kIdTak)
        return;
    plik_.linie.removeAt(zaznaczona_);
    // The selection stays at that place, on the item that followed.
    if (zaznaczona_ >= pozycje().size())
        zaznaczona_ = static_cast<int>(pozycje().size()) - 1;
    zapisz();
}

void ModelListyWyboru::Szukaj()
{
    QString fraza = lokSzukane;
    if (!uzytkownik().WprowadzTekst(QStringLiteral("Szukaj pozycję"), QStringLiteral("Wpisz szukaną frazę"), fraza))
        return;
    lokSzukane = fraza;
    const int ostatni = static_cast<int>(pozycje().size()) - 1;
    if (ostatni < 0)
        return;
    const QString szukane = fraza.toUpper();
    int i = zaznaczona_;
    if (i == ostatni)
        i = -1;
    for (;;) {
        if (i < ostatni)
            ++i;
        zaznaczona_ = i;
        // An empty phrase matches nothing.
        if (i == ostatni || (!szukane.isEmpty() && pozycje().at(i).toUpper().contains(szukane)))
            break;
    }
}

void ModelListyWyboru::PelnaEdycja()
{
    // The desktop's editor works on its own; a file it cannot open is said.
    OtworzNaPulpicie(sciezka_);
}

QString ModelListyWyboru::WartoscPozycji(const QString& pozycja)
{
    const qsizetype dwukropek = pozycja.indexOf(u':');
    return dwukropek < 0 ? pozycja : pozycja.left(dwukropek);
}

QString ModelListyWyboru::DoWyswietlenia(const QString& pozycja)
{
    // The file stays as its writer left it; what would steer the display is
    // not shown (a chosen text loses it in the note's field). Tabs are
    // spread to their stops first.
    return BezZnakowSterujacych(bezTabulatorow(pozycja));
}

QString ModelListyWyboru::bezTabulatorow(const QString& pozycja)
{
    QString widoczna = pozycja;
    if (pozycja.size() > kNajdluzszaWyswietlana) {
        // Never half of a surrogate pair.
        const int n = pozycja[kNajdluzszaWyswietlana - 1].isHighSurrogate() ? kNajdluzszaWyswietlana - 1
                                                                             : kNajdluzszaWyswietlana;
        widoczna = pozycja.left(n) + QChar(0x2026);
    }
    if (!widoczna.contains(u'\t'))
        return widoczna;
    QString wynik;
    for (QChar c : widoczna) {
        if (c == u'\t')
            wynik += QString(8 - wynik.size() % 8, u' ');
        else
            wynik += c;
    }
    return wynik;
}

void ModelListyWyboru::zapisz()
{
    plik_.Zapisz(sciezka_);
}
