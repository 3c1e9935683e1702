#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class FbZapytanie;

// The rows of the note list, kept compact: numbers in a fixed record, the
// texts as UTF-8 in one shared buffer. The calculated columns (sData,
// sNumer, sObciazylismy, sUznalismy) are derived from them on request.
class ListaNot {
public:
    struct Wiersz {
        int32_t IDNOTA, IDFIRMA, DATA, NUMER, IDKONTRAHENT, STRONICOWANIE, LP, MIESIAC, ROK;
        int64_t OBCIAZYLISMY, UZNALISMY;
        uint32_t tresc, nazwa1;       // offsets into the text buffer
        uint16_t dlTresc, dlNazwa1;   // lengths in bytes
        char ZALOKOWANY;
    };

    void wyczysc();
    // Reads every remaining row of an open list statement; false when
    // przerwane said stop (asked now and then) and the rows are partial.
    bool wczytaj(FbZapytanie& q, const std::function<bool()>& przerwane = {});

    int liczba() const { return static_cast<int>(wiersze_.size()); }
    const Wiersz& wiersz(int i) const { return wiersze_[static_cast<size_t>(i)]; }

    QString TRESC(int i) const;
    QString NAZWA1(int i) const;
    QDate sData(int i) const;
    QString sNumer(int i, const QString& szablon) const;
    QString sObciazylismy(int i) const;
    QString sUznalismy(int i) const;

    // Bytes held for the rows, the buffers' unused reserve included.
    size_t pamiec() const;

private:
    std::vector<Wiersz> wiersze_;
    QByteArray teksty_;
};

// An amount as the list shows it: "---" for zero, else two decimals with
// thousands separators, whole however large.
QString KwotaListy(int64_t kwota);
