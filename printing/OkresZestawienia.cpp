/*
 * Finds the period a register covers and puts it into words. ZakresZestawienia works on day
 * numbers, taking the bounds from the listed notes and then from the filter, and converts to dates
 * only at the end. OkresZestawienia only phrases that result, so a title and a file name built
 * from the same dates agree.
 */
#include "printing/OkresZestawienia.h"

#include "app/Formaty.h"
#include "data/DataDnia.h"
#include "notes/FiltrNot.h"
#include "notes/ListaNot.h"

#include <algorithm>
#include <optional>

namespace {

// An empty result means that the filter sets no bound on this side.
std::optional<int> dzienFiltru(const QDate& data)
{
    if (!data.isValid() || DzienBazy(data) <= 0)
        return std::nullopt;
    return DzienBazy(data);
}

}  // namespace

DatyZestawienia ZakresZestawienia(const ListaNot& lista, bool filtrowana, const FiltrNot& filtr)
{
    // Earliest and latest, not first and last: the list runs in number
    // order within a month, and numbers need not follow the dates.
    std::optional<int> od, doDnia;
    for (int i = 0; i < lista.liczba(); ++i) {
        const int d = lista.wiersz(i).DATA;
        od = od ? std::min(*od, d) : d;
        doDnia = doDnia ? std::max(*doDnia, d) : d;
    }
    // A filter date replaces the listed one, it does not just widen it: notes from 5 to 20 March
    // under a filter from 1 March with no end give 1 to 20 March.
    if (filtrowana) {
        if (const auto f = dzienFiltru(filtr.DataOd))
            od = f;
        if (const auto f = dzienFiltru(filtr.DataDo))
            doDnia = f;
    }
    DatyZestawienia d;
    if (od)
        d.od = DataZDniaBazy(*od);
    if (doDnia)
        d.doDnia = DataZDniaBazy(*doDnia);
    return d;
}

QString OkresZestawienia(const ListaNot& lista, bool filtrowana, const FiltrNot& filtr)
{
    const DatyZestawienia d = ZakresZestawienia(lista, filtrowana, filtr);
    if (d.od && d.doDnia)
        return *d.od == *d.doDnia ? QStringLiteral("za dzień ") + DataNaTekst(*d.od)
                                  : QStringLiteral("za okres od ") + DataNaTekst(*d.od) + QStringLiteral(" do ") +
                                        DataNaTekst(*d.doDnia);
    // A list with any position sets both bounds, so a single bound comes only from an empty list
    // with a filter open on one side.
    if (d.od)
        return QStringLiteral("za okres od ") + DataNaTekst(*d.od);
    if (d.doDnia)
        return QStringLiteral("za okres do ") + DataNaTekst(*d.doDnia);
    return {};
}
