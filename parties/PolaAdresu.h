#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

class QGridLayout;
class QWidget;

// The name and address fields that the company and the recipient dialogs
// share: made with their names, accessible names and typed-length limits,
// laid out on the first five rows of the dialog's grid, read back into the
// record. A record is anything with the nine text members of both tables.
class PolaAdresu {
public:
    QLineEdit *edtNazwa1 = nullptr, *edtNazwa2 = nullptr, *edtUlica = nullptr, *edtNumerDomu = nullptr,
              *edtKodPocztowy = nullptr, *edtMiejscowosc = nullptr, *edtKraj = nullptr, *edtNIP = nullptr,
              *edtTelefon = nullptr;
    QLabel* lblUwagaNip = nullptr;

protected:
    struct Dlugosci {
        int nazwa, ulica, numerDomu, kodPocztowy, miejscowosc, kraj, nip, telefon;
    };
    // The limits of a dialog model with the usual constant names.
    template <class Model>
    static constexpr Dlugosci DlugosciModelu()
    {
        return {Model::kNazwa, Model::kUlica,  Model::kNumerDomu, Model::kKodPocztowy, Model::kMiejscowosc,
                Model::kKraj,  Model::kNip, Model::kTelefon};
    }

    template <class Rekord>
    void utworzPolaAdresu(const Rekord& d, const Dlugosci& dl)
    {
        utworz({d.NAZWA1, d.NAZWA2, d.ULICA, d.NUMERDOMU, d.KODPOCZTOWY, d.MIEJSCOWOSC, d.KRAJ, d.NIP, d.TELEFON}, dl);
    }
    template <class Rekord>
    void odczytajAdres(Rekord& d) const
    {
        d.NAZWA1 = edtNazwa1->text();
        d.NAZWA2 = edtNazwa2->text();
        d.ULICA = edtUlica->text();
        d.NUMERDOMU = edtNumerDomu->text();
        d.MIEJSCOWOSC = edtMiejscowosc->text();
        d.KODPOCZTOWY = edtKodPocztowy->text();
        d.NIP = edtNIP->text();
        d.KRAJ = edtKraj->text();
        d.TELEFON = edtTelefon->text();
    }
    // The first name line decides whether OK is available, the NIP its
    // note: both follow the typing, and show their state at once.
    template <class Model>
    void polaczAdres(QObject* okno, Model& model, QPushButton* ok) const
    {
        QObject::connect(edtNazwa1, &QLineEdit::textChanged, okno, [&model, ok](const QString& t) {
            model.dane.NAZWA1 = t;
            ok->setEnabled(model.okDostepne());
        });
        QObject::connect(edtNIP, &QLineEdit::textChanged, okno, [&model, uwaga = lblUwagaNip](const QString& t) {
            model.dane.NIP = t;
            uwaga->setText(model.uwagaNip());
        });
        ok->setEnabled(model.okDostepne());
        lblUwagaNip->setText(model.uwagaNip());
    }
    // Rows 0 to 4: name on two lines; street and number; postcode, town
    // and country; NIP with its note, and telephone.
    void rozmiescAdres(QGridLayout* siatka) const;
    // Tab goes through the fields in reading order, then to 'nastepny'.
    void kolejnoscAdresu(QWidget* nastepny) const;

private:
    struct Wartosci {
        QString nazwa1, nazwa2, ulica, numerDomu, kodPocztowy, miejscowosc, kraj, nip, telefon;
    };
    void utworz(const Wartosci& w, const Dlugosci& dl);
};
