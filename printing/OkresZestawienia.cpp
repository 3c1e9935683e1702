#include "printing/OkresZestawienia.h"

#include "app/Formaty.h"
#include "data/DataDnia.h"
#include "notes/FiltrNot.h"
#include "notes/ListaNot.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<int> dzienFiltru(const QDate& data)
{
    if (!data.isValid() || DzienBazy(data) <= 0)
        return std::nullopt;
    return DzienBazy(data);
}

}  // namespace

QString OkresZestawienia(const ListaNot& lista, bool filtrowana, const FiltrNot& filtr)
{
    // Earliest and latest, not first and last: the list runs in number
    // order within a month, and numbers need not follow the dates.
    std::optional<int> od, doDnia;
    for (int i = 0; i < lista.liczba(); ++i) {
        const int d = lista.wiersz(i).DATA;
        od = od ? std::min(*od, d) : d;
        doDnia = doDnia ? std::max(*doDnia, d) : d;
    }
    if (filtrowana) {
        if (const auto f = dzienFiltru(filtr.DataOd))
            od = f;
        if (const auto f = dzienFiltru(filtr.DataDo))
            doDnia = f;
    }
    const auto data = [](int dzien) { return DataNaTekst(DataZDniaBazy(dzien)); };
    if (od && doDnia)
        return *od == *doDnia ? QStringLiteral("za dzień ") + data(*od)
                              : QStringLiteral("za okres od ") + data(*od) + QStringLiteral(" do ") + data(*doDnia);
    if (od)
        return QStringLiteral("za okres od ") + data(*od);
    if (doDnia)
        return QStringLiteral("za okres do ") + data(*doDnia);
    return {};
}
