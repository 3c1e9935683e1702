#pragma once

#include "printing/KoderRtf.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <vector>

class ZbiorDanych;

// The report engine: fills an RTF template with named text variables and
// the rows of datasets and writes the finished document. The template
// syntax is described in printing/SZABLONY.txt.
class SilnikRtf {
public:
    SilnikRtf();
    ~SilnikRtf();

    void ustawSzablon(const QString& plik) { szablon_ = plik; }
    void ustawWyjscie(const QString& plik) { wyjscie_ = plik; }
    const QString& plikWyjsciowy() const { return wyjscie_; }

    void wyczyscZmienne() { zmienne_.clear(); }
    // A later variable of the same name replaces the earlier one.
    void utworzZmienna(const QString& nazwa, const QString& wartosc);
    const QList<QPair<QString, QString>>& zmienne() const { return zmienne_; }

    // Character set and language of the inserted text.
    void ustawZnaki(int zestawZnakow, int jezyk);

    // Reads the template, fills it and writes the output file. Throws
    // BladWydruku naming the problem of a template, and
    // BladPlikuWyjsciowego when the output cannot be written.
    void wykonaj(const QList<const ZbiorDanych*>& zbiory);

    struct Element;

private:
    QByteArray wczytajSzablon() const;

    QString szablon_;
    QString wyjscie_;
    QList<QPair<QString, QString>> zmienne_;
    KoderRtf koder_;
};
