/*
 * Presents the note list to the report engine as texts, with exact values beside the two amount
 * fields. Fields are addressed by their position in pola(), and rows are read from the referenced
 * list at each call, so that list must outlive the dataset.
 */
#include "printing/ZbiorListyNot.h"

#include "app/Formaty.h"
#include "notes/ListaNot.h"

namespace {

// The order must match the names in pola(): NUMER is 5 here and sixth there. A field added in one
// place only would shift the values after it.
enum Pole {
    IDNOTA, IDFIRMA, IDKONTRAHENT, DATA, NAZWA1, NUMER, OBCIAZYLISMY, UZNALISMY, TRESC, ZALOKOWANY,
    STRONICOWANIE, LP, sNumer, sData, sObciazylismy, sUznalismy, NIP
};

}  // namespace

ZbiorListyNot::ZbiorListyNot(const ListaNot& lista, const QString& szablonNumeru, QHash<int, QString> nipy)
    : lista_(lista), szablon_(szablonNumeru), nipy_(std::move(nipy))
{
}

QStringList ZbiorListyNot::pola() const
{
    return {"IDNOTA", "IDFIRMA", "IDKONTRAHENT", "DATA", "NAZWA1", "NUMER", "OBCIAZYLISMY", "UZNALISMY",
            "TRESC", "ZALOKOWANY", "STRONICOWANIE", "LP", "sNumer", "sData", "sObciazylismy", "sUznalismy", "NIP"};
}

int ZbiorListyNot::liczbaWierszy() const
{
    return lista_.liczba();
}

QString ZbiorListyNot::wartosc(int wiersz, int pole) const
{
    const ListaNot::Wiersz& w = lista_.wiersz(wiersz);
    switch (pole) {
    case IDNOTA: return QString::number(w.IDNOTA);
    case IDFIRMA: return QString::number(w.IDFIRMA);
    case IDKONTRAHENT: return QString::number(w.IDKONTRAHENT);
    case DATA: return QString::number(w.DATA);
    case NAZWA1: return lista_.NAZWA1(wiersz);
    case NUMER: return QString::number(w.NUMER);
    case OBCIAZYLISMY: return KwotaNaTekst(w.OBCIAZYLISMY);
    case UZNALISMY: return KwotaNaTekst(w.UZNALISMY);
    case TRESC: return lista_.TRESC(wiersz);
    // A zero character gives an empty text instead of a NUL in the document.
    case ZALOKOWANY: return w.ZALOKOWANY ? QString(QLatin1Char(w.ZALOKOWANY)) : QString();
    case STRONICOWANIE: return QString::number(w.STRONICOWANIE);
    case LP: return QString::number(w.LP);
    case sNumer:
        // Both parts form the key, so an equal number with another date is formatted anew.
        if (w.NUMER != numerWCache_ || w.DATA != dataNumeruWCache_) {
            numerCache_ = lista_.sNumer(wiersz, szablon_);
            numerWCache_ = w.NUMER;
            dataNumeruWCache_ = w.DATA;
        }
        return numerCache_;
    case sData:
        // Keyed by date alone, so different notes of one day share the text.
        if (w.DATA != dataWCache_) {
            dataCache_ = DataNaTekst(lista_.sData(wiersz));
            dataWCache_ = w.DATA;
        }
        return dataCache_;
    case sObciazylismy: return lista_.sObciazylismy(wiersz);
    case sUznalismy: return lista_.sUznalismy(wiersz);
    case NIP: return nipy_.value(w.IDKONTRAHENT);
    default: return {};
    }
}

bool ZbiorListyNot::jestKwota(int pole) const
{
    // sObciazylismy and sUznalismy are texts only and do not count as amounts.
    return pole == OBCIAZYLISMY || pole == UZNALISMY;
}

int64_t ZbiorListyNot::kwota(int wiersz, int pole) const
{
    const ListaNot::Wiersz& w = lista_.wiersz(wiersz);
    return pole == OBCIAZYLISMY ? w.OBCIAZYLISMY : pole == UZNALISMY ? w.UZNALISMY : 0;
}
