#pragma once

#include "dialogs/PlikListy.h"

#include <QString>
#include <QStringList>

// The text picklist without its widgets: the items of the file, the
// selected one, and the commands; every add, change and delete writes the
// whole file at once.
class ModelListyWyboru {
public:
    // Reads the file (a missing one is an empty list); nothing selected.
    explicit ModelListyWyboru(const QString& sciezka);

    const QString& SciezkaDoPliku() const { return sciezka_; }
    const QStringList& pozycje() const { return plik_.linie; }
    const PlikListy& plik() const { return plik_; }
    int zaznaczona() const { return zaznaczona_; }  // -1: none
    void zaznacz(int indeks);

    // True when the dialog closes with a choice; Wybrany holds it.
    bool Wybierz();
    void Nowy();
    void Popraw();
    void Usun();
    void Szukaj();
    void PelnaEdycja();

    QString Wybrany;
    QString lokSzukane;

    // What choosing a line yields: the text before its first ":".
    static QString WartoscPozycji(const QString& pozycja);
    // The most of a line the list shows: no note text holds more, and a
    // line of megabytes would hold the window for many seconds while its
    // text is measured and drawn.
    static constexpr int kNajdluzszaWyswietlana = 250;
    // A line as the list shows it: cut after kNajdluzszaWyswietlana
    // characters with "…", tabs expanded to stops every 8 columns, without
    // control and direction characters. The file keeps the whole line.
    static QString DoWyswietlenia(const QString& pozycja);

private:
    static QString bezTabulatorow(const QString& pozycja);
    void zapisz();

    QString sciezka_;
    PlikListy plik_;
    int zaznaczona_ = -1;
};
