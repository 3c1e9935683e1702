#pragma once

#include "printing/KoderRtf.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;
class ZbiorDanych;

// The report engine: fills an RTF template with named text variables and
// the rows of datasets and writes the finished document. The template
// syntax is described in printing/SZABLONY.txt.
class SilnikRtf {
public:
    // A template is read whole: anything larger is refused.
    static constexpr qint64 kMaksRozmiarSzablonu = qint64(64) << 20;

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

    // Copies in one document: the template's body is written once for each
    // value, the variable zmienna set to it; every further copy begins a
    // new page and numbers its pages from 1. Fewer than two values: the
    // document once, as usual. Where the body begins: printing/SZABLONY.txt.
    void ustawKopie(const QString& zmienna, const QStringList& wartosci);

    // Called now and then while a long template is filled (about every
    // megabyte read or written), so the caller can keep its window alive.
    // Returning false stops the fill with PrzerwanieWydruku; the output
    // file is then left as it was.
    void ustawPostep(std::function<bool()> postep) { postep_ = std::move(postep); }

    // Reads the template, fills it and writes the output file, in one pass
    // over the template. Throws BladWydruku naming the problem of a
    // template, and BladPlikuWyjsciowego when the output cannot be written
    // (only once the template has been found sound).
    void wykonaj(const QList<const ZbiorDanych*>& zbiory);
    // The same pass over a template already in memory, into wyjscie (a
    // device open for writing, or one that opens so); a QSaveFile is
    // committed at the end.
    void wypelnij(const QByteArray& szablon, const QList<const ZbiorDanych*>& zbiory, QIODevice& wyjscie);

private:
    QByteArray wczytajSzablon() const;

    QString szablon_;
    QString wyjscie_;
    QList<QPair<QString, QString>> zmienne_;
    QString zmiennaKopii_;
    QStringList kopie_;
    KoderRtf koder_;
    std::function<bool()> postep_;
};
