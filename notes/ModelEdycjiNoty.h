#pragma once

#include "app/Uzytkownik.h"
#include "data/Firma.h"
#include "notes/PozycjaNoty.h"

#include <QObject>
#include <QString>

class TDataModule1;

// The rules of the note position dialog: the number that follows the date
// of a new note, the OK rule, the two "Lista" buttons, the amounts read
// exactly from what the user types, the length of the text as stored, the
// checks of the date on OK, and what view mode and a further position of a
// note leave editable.
class ModelEdycjiNoty : public QObject {
    Q_OBJECT
public:
    // The text as typed, with each line break counted as the CR LF stored.
    static constexpr int kMaxTresci = 200;
    // A date further from today than this is confirmed before saving.
    static constexpr int kDniBezPytania = 366;

    // zapis stores the values when OK is pressed (none: nothing to store).
    ModelEdycjiNoty(TDataModule1& dm, const Firma& firma, int tryb, bool podglad, const PozycjaNoty& pozycja,
                    ZapisDialogu<PozycjaNoty> zapis = {}, QObject* rodzic = nullptr);

    // Characters the text takes in the database: trimmed, line breaks as CR LF.
    static int DlugoscZapisu(const QString& tekst);
    static QString PytanieODacie(const QDate& data);
    static QString BladDaty();

    QString tytul() const;
    bool podglad() const { return podglad_; }
    // A further position keeps the number, the date and the recipient.
    bool numerIDataTylkoDoOdczytu() const { return tryb_ == 2; }
    bool listaOdbiorcowWidoczna() const { return tryb_ != 2; }
    // The amount "Obciążyliśmy" takes the focus when the dialog opens;
    // otherwise the first enabled control does.
    bool fokusNaObciazylismy() const { return !SzukajNumeru && !podglad_; }

    // 0: no number yet (the field is empty and OK waits for one).
    int numer() const { return pozycja_.Numer; }
    QDate data() const { return pozycja_.Data; }
    QString nazwaOdbiorcy() const { return nazwaOdbiorcy_; }
    QString tekstObciazylismy() const { return tekstObc_; }
    QString tekstUznalismy() const { return tekstUzn_; }
    QString tresc() const { return pozycja_.Tresc; }
    bool okWlaczony() const { return okWlaczony_; }

    // The hints under the fields, empty when there is nothing to say: a
    // date that does not exist, an amount that cannot be taken (or whose
    // third decimal was refused), the text at its length limit.
    QString uwagaDaty() const;
    QString uwagaObciazylismy() const { return uwagaKwoty(bladObc_, odrzuconoObc_); }
    QString uwagaUznalismy() const { return uwagaKwoty(bladUzn_, odrzuconoUzn_); }
    QString uwagaTresci() const;

    void ustawNumer(int numer);
    // An invalid date stands for a text that is no date: it is not taken,
    // and OK waits for a real one.
    void ustawDate(const QDate& data);
    void ustawObciazylismy(const QString& tekst);
    void ustawUznalismy(const QString& tekst);
    // The field refused a key (a third decimal): said under the field until
    // its next change.
    void odrzuconoObciazylismy();
    void odrzuconoUznalismy();
    // The text field changed. Its stored form may hold kMaxTresci
    // characters, a text stored longer before may only get shorter: of what
    // was typed or pasted only as much stays as fits, and nadmiarTresci
    // names the characters of tekst the field takes out again.
    void ustawTresc(const QString& tekst);
    void listaOdbiorcow();
    void listaOpisow();
    // A key pressed in the read-only recipient field.
    void klawiszWPoluOdbiorcy();

    // The values on OK: the text trimmed; a number left as proposed is
    // marked so.
    PozycjaNoty wynik() const;
    // OK pressed: true when the dialog may close (view mode, or the values
    // were stored). An impossible date is refused with a message, a date
    // far from today asked about; a failed save is shown. In each case the
    // dialog stays open with everything typed.
    bool zatwierdz();

    int IDKontrahent = 0;
    // True for a new note: the number follows the date.
    bool SzukajNumeru = false;

signals:
    void numerZmieniony(int numer);
    void odbiorcaZmieniony(const QString& nazwa);
    void trescZmieniona(const QString& tresc);
    void nadmiarTresci(int od, int ile);
    void stanZmieniony();  // OK and the hints

private:
    void regulaOk();
    void proponujNumer();
    bool potwierdzDate() const;
    static QString uwagaKwoty(const QString& blad, bool odrzucono);

    TDataModule1& dm_;
    Firma firma_;
    int tryb_;
    bool podglad_;
    ZapisDialogu<PozycjaNoty> zapis_;
    PozycjaNoty pozycja_;
    int numerProponowany_ = 0;
    QDate dataPoczatkowa_;
    QString nazwaOdbiorcy_;
    QString tekstObc_, tekstUzn_;
    QString bladObc_, bladUzn_;
    bool odrzuconoObc_ = false, odrzuconoUzn_ = false;
    bool dataBledna_ = false;
    bool okWlaczony_ = false;
};
