#pragma once

#include "data/Firma.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "notes/ListaNot.h"
#include "notes/OdczytListyWTle.h"
#include "notes/SumyListy.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class TDataModule1;
struct PozycjaNoty;

// The state and rules of the main window: the selected company, the note
// list read in the window's own transaction, its current row, the enabled
// actions and the refresh on the database event. No widgets here.
class ModelOknaGlownego : public QObject {
    Q_OBJECT
public:
    struct Akcje {
        bool dodaj = true, popraw = false, pokaz = false, kasuj = false, drukuj = false;
        bool up = true, down = true;
        // A copy is a new note: allowed where adding is, of a listed note.
        bool kopiuj = false;
    };

    explicit ModelOknaGlownego(TDataModule1& dm, QObject* rodzic = nullptr);
    ~ModelOknaGlownego() override;

    Firma AktualnaFirma;

    // The company at start: the one of the settings, else the first one.
    void WybierzFirmeNaStarcie();
    void WczytajListeNot();
    void UstawAkcje();
    void ZapiszPozycje(int idNoty, int numer, int data, int idKontrahenta, int64_t obciazylismy,
                       int64_t uznalismy, const QString& tresc);
    // Every change of NOTA runs in a transaction of its own (see
    // FbTransakcja::Zapis), never in the list's snapshot: it sees what was
    // committed after the list was read, and a failure leaves the list
    // and its refresh on the event as they were.
    void Zapisz(const std::function<void(FbTransakcja&)>& instrukcje);
    // The UPDATE of one position, committed; the list is not read again.
    void ZmienPozycje(int idNoty, const PozycjaNoty& p);
    void ZmianaFirmy();
    void UstawWierszPodwojny(bool tak);
    // The database said NOTA changed somewhere. The list is read again on
    // a thread of its own and put in place when read: the window goes on
    // answering meanwhile. Events that come while a read runs make one
    // more read after it; a result overtaken by a newer read of the list
    // (a save here, the filter, another company) is dropped; a failed read
    // is shown and leaves the list as it was. The current row stays by its
    // note.
    void OdswiezNota();
    bool odczytWToku() const { return numerWToku_ != 0; }
    // The reading thread's connection is closed (the database is to be
    // closed or replaced); a later refresh opens it again.
    void zwolnijOdczyt();
    // How long a read runs before postepOdczytu(true) says so.
    void ustawOpoznieniePostepu(int ms) { zegarPostepu_.setInterval(ms); }
    // While a printout walks the list, a change the database announces is
    // not read in under it: the printout reads the list again at its end.
    void wstrzymajOdswiezanie(bool tak) { odswiezanieWstrzymane_ = tak; }
    // The exit question; true when the program may end.
    bool PotwierdzWyjscie();

    const ListaNot& lista() const { return lista_; }
    // The count and sums of the listed rows, as read with them.
    const SumyListy& sumy() const { return sumy_; }
    int biezacy() const { return biezacy_; }  // -1 with an empty list
    void ustawBiezacy(int wiersz);
    int IDNOTABiezacej() const;
    // The ordinal number of the current row, to come back to after a re-read.
    int ZapamietajPozycje() const { return biezacy_; }
    void WrocDoPozycji(int pozycja);
    // The row of this position becomes current; false when it is not listed.
    bool PrzejdzDoNoty(int idNoty);

    // Typing in the list: each character extends the text searched for, and
    // the first row whose number as shown or recipient begins with it
    // becomes current (the cursor stays where none does); Backspace takes
    // the last character back. Another row made current in any other way,
    // or the list read again, starts the search afresh.
    void ZnakWSiatce(QChar znak);
    void CofnijWSiatce();
    const QString& lokSzukana() const { return lokSzukana_; }

    const Akcje& akcje() const { return akcje_; }
    bool wierszPodwojny() const;
    QString panelFiltru() const { return panelFiltru_; }
    void ustawPanelFiltru(const QString& tekst) { panelFiltru_ = tekst; }
    QString panelFirmy() const;
    bool brakFirmy() const { return AktualnaFirma.IDFIRMA == 0; }

    QString sNumer(int wiersz) const;
    // Re-opens the list on another statement (a printout narrows it to one
    // note); the next WczytajListeNot puts SqlListyNot back.
    void OtworzListe(const QString& sql, const QList<QPair<QString, FbWartosc>>& parametry);

    TDataModule1& dm() const { return dm_; }
    // The transaction the list was read in: what belongs to the list's
    // snapshot (the recipients' NIP of a printout) is read there too.
    FbTransakcja& ibtNota() { return ibtNota_; }

signals:
    void listaWczytana();     // the rows were replaced
    void stanZmieniony();     // actions, panels, line height
    void biezacyZmieniony();  // another row is current
    // A word for the status bar about what an operation did, e.g. where
    // it wrote a file.
    void komunikatStanu(const QString& tekst);
    void szukanaZmieniona();  // the text typed in the list
    // A refresh in the background has taken long enough to say so; false
    // when it is over.
    void postepOdczytu(bool trwa);

private:
    void otworzListe();
    void szukaj();
    void wyczyscSzukana();
    // The one way the list is read: a fresh snapshot, the statement with its
    // parameters bound by wiaz, every row, the last one current.
    void wczytajWiersze(const QString& sql, const std::function<void(FbZapytanie&)>& wiaz);
    void zlecOdczyt();
    void odczytano(int numer, const std::shared_ptr<OdczytListyWTle::Wynik>& wynik);
    void koniecPostepu();
    // The row of that note in the list, or -1.
    int wierszNoty(int idNoty) const;

    TDataModule1& dm_;
    FbTransakcja ibtNota_;
    FbZapytanie ibqNota_;
    ListaNot lista_;
    SumyListy sumy_;
    int biezacy_ = -1;
    bool firmaUstalona_ = false;  // the company was read or chosen
    bool odswiezanieWstrzymane_ = false;
    Akcje akcje_;
    QString panelFiltru_ = QStringLiteral(" ");
    QString lokSzukana_;

    std::unique_ptr<OdczytListyWTle> odczyt_;  // made at the first refresh
    int numerListy_ = 0;  // the newest read, in the background or not
    int numerWToku_ = 0;  // the background read running, 0 for none
    bool odczytZalegly_ = false;  // an event came while it ran
    QTimer zegarPostepu_;
    bool postep_ = false;
};
