#include "app/UkladNaglowka.h"

#include "app/UkladKolumn.h"
#include "app/UkladSiatki.h"

#include <QHeaderView>

// Never QHeaderView::restoreState on data from a file: Qt does not check
// that state and a damaged one writes out of bounds. The layout goes
// through the checked text form and the header's own calls instead.
void PrzywrocUkladNaglowka(QHeaderView* naglowek, const QString& sekcja)
{
    const std::optional<UkladKolumn> uklad = UkladKolumn::zTekstu(WczytajUkladSiatki(sekcja), naglowek->count());
    if (!uklad)
        return;  // the layout the window set up stays
    for (int wizualna = 0; wizualna < uklad->kolumny.size(); ++wizualna) {
        const UkladKolumn::Kolumna& k = uklad->kolumny[wizualna];
        naglowek->moveSection(naglowek->visualIndex(k.logiczna), wizualna);
        if (!k.ukryta && k.szerokosc > 0)
            naglowek->resizeSection(k.logiczna, k.szerokosc);
        naglowek->setSectionHidden(k.logiczna, k.ukryta);
    }
}

void ZapiszUkladNaglowka(const QHeaderView* naglowek, const QString& sekcja)
{
    UkladKolumn uklad;
    for (int wizualna = 0; wizualna < naglowek->count(); ++wizualna) {
        const int logiczna = naglowek->logicalIndex(wizualna);
        const bool ukryta = naglowek->isSectionHidden(logiczna);
        uklad.kolumny << UkladKolumn::Kolumna{logiczna, ukryta ? 0 : naglowek->sectionSize(logiczna), ukryta};
    }
    ZapiszUkladSiatki(sekcja, uklad.tekst());
}
