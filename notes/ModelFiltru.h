#pragma once

#include "notes/FiltrNot.h"

#include <QObject>
#include <QString>

class TDataModule1;

// The rules of the filter dialog: the recipient chosen through "Lista",
// the text upper-cased as it is typed, the amounts read exactly. The
// filter changes only on OK.
class ModelFiltru : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxTresci = 250;

    ModelFiltru(TDataModule1& dm, const FiltrNot& filtr, int idFirmy, QObject* rodzic = nullptr);

    // The text field's rule, applied to every change typed.
    static QString TrescFiltru(const QString& wpisana);

    QString nazwaOdbiorcy() const { return nazwaOdbiorcy_; }
    QDate dataOd() const { return filtr_.DataOd; }
    QDate dataDo() const { return filtr_.DataDo; }
    QString tekstKwoty(int pole) const { return teksty_[pole]; }
    QString tresc() const { return filtr_.Tresc; }
    // OK waits for readable amounts and real dates.
    bool okWlaczony() const;

    // The hints under the rows of fields, empty when there is nothing to
    // say: a date that does not exist, an amount that cannot be taken (or
    // whose third decimal was refused), the text at its length limit.
    QString uwagaDat() const;
    QString uwagaKwot(int pierwsze, int drugie) const;
    QString uwagaTresci() const;

    // Amount fields in the dialog's order.
    enum Pole { ObciazylismyOd, ObciazylismyDo, UznalismyOd, UznalismyDo, LiczbaPol };

    void listaOdbiorcow();
    void klawiszWPoluOdbiorcy();
    // An invalid date stands for a text that is no date: not taken.
    void ustawDataOd(const QDate& d);
    void ustawDataDo(const QDate& d);
    void ustawKwote(int pole, const QString& tekst);
    // The field refused a key (a third decimal).
    void odrzuconoKwote(int pole);
    void ustawTresc(const QString& tekst);

    // The values the filter takes on OK.
    const FiltrNot& wynik() const { return filtr_; }

    int IDKontrahent = 0;

signals:
    void odbiorcaZmieniony(const QString& nazwa);
    void stanZmieniony();

private:
    int64_t& kwota(int pole);

    TDataModule1& dm_;
    FiltrNot filtr_;
    int idFirmy_;
    QString nazwaOdbiorcy_;
    QString teksty_[LiczbaPol];
    QString bledy_[LiczbaPol];
    bool odrzucone_[LiczbaPol] = {};
    bool bladOd_ = false, bladDo_ = false;
};
