#pragma once

#include <QObject>
#include <QString>

#include <functional>

class FbPolaczenie;
class FbTransakcja;
class FbZapytanie;

// What the companies and the recipients windows share without their
// widgets: the current row, the incremental search over the first name
// lines as stored, the return to a row by its key, and a delete that keeps
// the cursor at the deleted row's place.
class ModelOknaStron : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual int liczba() const = 0;
    int biezacy() const { return biezacy_; }  // -1 with an empty list
    void ustawBiezacy(int wiersz);

    // A key typed in the grid: a letter or digit extends the search text.
    void ZnakWSiatce(QChar znak);
    void CofnijWSiatce();
    const QString& lokSzukana() const { return lokSzukana_; }

signals:
    void listaWczytana();
    void biezacyZmieniony();
    void stanZmieniony();  // title and commands

protected:
    // The key of a row, and the first row whose name as stored starts with
    // the text (-1 with none).
    virtual int klucz(int wiersz) const = 0;
    virtual int pierwszyZaczynajacySie(const QString& poczatek, Qt::CaseSensitivity wielkosc) const = 0;
    // Reads the list anew, through czytajListe.
    virtual void otworzListe() = 0;
    // Puts the rows just read in the order the list shows.
    virtual void uporzadkuj() {}

    // Reads the list anew in a new snapshot of the window's transaction:
    // 'przygotuj' sets the statement and its parameters, 'dodaj' takes each
    // row. The cursor goes to the first row.
    void czytajListe(FbTransakcja& t, FbZapytanie& q, const std::function<void()>& wyczysc,
                     const std::function<void()>& przygotuj, const std::function<void()>& dodaj);
    // The cursor on the row with this key; false when it is not listed.
    bool przejdzDo(int klucz);
    // Deletes the current row with the statement (its key as :ID), in a
    // transaction of its own. When the database refuses, the message is
    // shown and nothing changes. The list is read anew either way; the
    // cursor stays at the same place, or goes to the last row when the
    // deleted one was last.
    void usunBiezacy(FbPolaczenie& polaczenie, const QString& sql, const QString& odmowa);

    int biezacy_ = -1;
    QString lokSzukana_;

private:
    void szukajPrzyrostowo();
};
