#pragma once

#include "app/Kontrolki.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>

class QDialog;
class QGridLayout;

// What the company and the recipient dialogs share: the name and address
// fields (with their names, accessible names and typed-length limits) on
// the first five rows of the grid, the outer panel that view mode switches
// off, the OK and Anuluj buttons, and the rules of the name and the NIP.
// A record is anything with the nine text members of both tables; a model
// has the dialog models' constants, dane, okDostepne, uwagaNip, podglad.
class RamaDialoguStrony {
public:
    QLineEdit *edtNazwa1 = nullptr, *edtNazwa2 = nullptr, *edtUlica = nullptr, *edtNumerDomu = nullptr,
              *edtKodPocztowy = nullptr, *edtMiejscowosc = nullptr, *edtKraj = nullptr, *edtNIP = nullptr,
              *edtTelefon = nullptr;
    QLabel* lblUwagaNip = nullptr;
    // The hints under each row of fields: a name too short for OK, a text
    // at its length limit.
    QLabel *lblUwagaNazwy = nullptr, *lblUwagaNazwy2 = nullptr, *lblUwagaUlicy = nullptr, *lblUwagaKodu = nullptr,
           *lblUwagaTelefonu = nullptr;
    QWidget* pnlZewnetrzny = nullptr;
    QPushButton *bbtnOK = nullptr, *bbtnAnuluj = nullptr;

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
    // The fields, the panels and the buttons of the dialog; the grid is
    // returned for the rows of the dialog's own, from its rowCount() on.
    QGridLayout* zbudujRame(QDialog* okno, int szerokosc);

    // The first name line decides whether OK is available, the NIP its
    // note: both follow the typing and show their state at once. View mode
    // switches the fields off; the cursor starts in the name.
    template <class Model>
    void zakonczBudowe(QDialog* okno, Model& model)
    {
        QObject::connect(edtNazwa1, &QLineEdit::textChanged, okno, [&model, ok = bbtnOK](const QString& t) {
            model.dane.NAZWA1 = t;
            ok->setEnabled(model.okDostepne());
        });
        QObject::connect(edtNIP, &QLineEdit::textChanged, okno, [&model, uwaga = lblUwagaNip](const QString& t) {
            model.dane.NIP = t;
            PokazUwage(uwaga, model.uwagaNip());
        });
        bbtnOK->setEnabled(model.okDostepne());
        PokazUwage(lblUwagaNip, model.uwagaNip());
        // After the model has the name, its hint follows.
        if (!model.podglad())
            polaczUwagi([&model] { return model.uwagaNazwy(); });
        polaczPrzyciski(okno, model.podglad());
    }
    // The button that fills the fields from the NIP, beside the NIP field.
    void umiescPrzyciskNip(QPushButton* przycisk);
    // Tab goes through the fields in reading order, then to 'nastepny'.
    void kolejnoscAdresu(QWidget* nastepny) const;

private:
    QGridLayout* siatka_ = nullptr;
    void polaczPrzyciski(QDialog* okno, bool podglad);
    void polaczUwagi(const std::function<QString()>& uwagaNazwy);

    struct Wartosci {
        QString nazwa1, nazwa2, ulica, numerDomu, kodPocztowy, miejscowosc, kraj, nip, telefon;
    };
    void utworz(const Wartosci& w, const Dlugosci& dl);
};
