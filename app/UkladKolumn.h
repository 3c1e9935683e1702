#pragma once

#include <QList>
#include <QString>

#include <optional>

// A grid's column layout as plain text that the program checks itself:
// the columns in the order they are shown, each as its model index, its
// width and "u" when hidden, e.g. "0:90,2:220,1:110:u". A value read from
// Config.ini is outside input: anything that does not fit the grid exactly
// is refused, and the grid keeps the layout it was built with.
class UkladKolumn {
public:
    struct Kolumna {
        int logiczna = 0;
        int szerokosc = 0;
        bool ukryta = false;
        friend bool operator==(const Kolumna&, const Kolumna&) = default;
    };

    static constexpr int kMaksSzerokosc = 10000;
    static constexpr qsizetype kMaksDlugosc = 4096;

    // nullopt when the text is not a layout of exactly liczbaKolumn columns.
    static std::optional<UkladKolumn> zTekstu(const QString& tekst, int liczbaKolumn);
    QString tekst() const;

    QList<Kolumna> kolumny;  // in the order shown
};
