/*
 * Keeps the companies list in wiersze_ and carries out the window's commands on its current row.
 * The list is read in ibtFirma_, while writes and fresh look-ups use separate transactions on the
 * same database. After an insert or an edit the list is read again and the cursor placed anew. An
 * edit carries the record as it was before the dialog, and the database row is compared with it,
 * so a change made meanwhile on another workstation is reported before it can be overwritten.
 */
#include "parties/ModelOknaFirm.h"

#include "parties/PierwszyZaczynajacySie.h"
#include "parties/AdresWBazie.h"

#include "app/Komunikaty.h"
#include "app/Uzytkownik.h"
#include "data/DM.h"
#include "data/KolejnoscNazw.h"
#include "data/Kwerendy.h"
#include "data/Platnosci.h"
#include "data/Tekst.h"

#include <stdexcept>

namespace {

// The parameter names match those of the update, so one binding step in zapisz serves both.
// RETURNING hands back the new key, which the payment details need.
const QString kSqlInsert = QStringLiteral(
    "INSERT INTO FIRMA (NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, KRAJ, TELEFON, "
    "SYSTEMNUMERACJI, NRMIESIECZNA) VALUES (:nazwa1, :nazwa2, :ulica, :numerdomu, :miejscowosc, :kodpocztowy, "
    ":nip, :kraj, :telefon, :systemnumeracji, :nrmiesieczna) RETURNING IDFIRMA");
const QString kSqlUpdate = QStringLiteral(
    "UPDATE FIRMA SET NAZWA1=:nazwa1, NAZWA2=:nazwa2, ULICA=:ulica, NUMERDOMU=:numerdomu, "
    "MIEJSCOWOSC=:miejscowosc, KODPOCZTOWY=:kodpocztowy, NIP=:nip, KRAJ=:kraj, TELEFON=:telefon, "
    "SYSTEMNUMERACJI=:systemnumeracji, NRMIESIECZNA=:nrmiesieczna WHERE IDFIRMA=:idfirma");
const QString kSqlDelete = QStringLiteral("DELETE FROM FIRMA WHERE IDFIRMA=:ID");
const QString kSqlFirma = QStringLiteral("select * from FIRMA where IDFIRMA=:idfirma");
// One row is enough to know that notes exist, so the query stops at the first.
const QString kSqlNotyFirmy = QStringLiteral("select first 1 IDNOTA from NOTA where IDFIRMA=:idfirma");

QString NazwaSerii(bool miesieczna)
{
    return miesieczna ? QStringLiteral("miesięczny") : QStringLiteral("roczny");
}

}  // namespace

// ibqFirma_ is built on ibtFirma_, so ibtFirma_ must stay declared before it in the class: members
// are initialised in the order of declaration.
ModelOknaFirm::ModelOknaFirm(TDataModule1& dm, QObject* rodzic)
    : ModelOknaStron(rodzic), dm_(dm), ibtFirma_(dm.IBDatabase1), ibqFirma_(ibtFirma_)
{
}

void ModelOknaFirm::Otworz()
{
    // An old search text would otherwise stay in the title, which tytul builds from it.
    lokSzukana_.clear();
    otworzListe();
    UstawDostepnosc();
}

void ModelOknaFirm::otworzListe()
{
    FbZapytanie& q = ibqFirma_;
    czytajListe(
        ibtFirma_, q, [this] { wiersze_.clear(); },
        [this, &q] {
            // The text is put together at each reading, so the ordering is the one SortowanieNazw
            // gives at that time.
            q.ustawSql(QStringLiteral("select * from FIRMA order by ") + SortowanieNazw());
        },
        [this, &q] {
            Wiersz w;
            w.IDFIRMA = static_cast<int>(q.calkowita(q.indeksPola(QStringLiteral("IDFIRMA"))));
            w.nazwa1Zapisana = q.tekst(q.indeksPola(QStringLiteral("NAZWA1")));
            RekordFirmy& r = w.dane;
            CzytajAdres(q, r);
            r.SYSTEMNUMERACJI = q.tekstPrzyciety("SYSTEMNUMERACJI");
            r.NrMiesieczna = FlagaZTekstu(q.tekstPrzyciety("NRMIESIECZNA"));
            wiersze_.push_back(std::move(w));
        });
}

void ModelOknaFirm::uporzadkuj()
{
    // The pair compares NAZWA1 first and NAZWA2 only on a tie, so two companies named "Alfa" are
    // ordered by their second line.
    UporzadkujPoPolsku(wiersze_, [](const Wiersz& w) { return std::pair(w.dane.NAZWA1, w.dane.NAZWA2); });
}

void ModelOknaFirm::UstawDostepnosc()
{
    const bool saWiersze = !wiersze_.empty();
    // Four commands need a row to work on and share one condition. Adding has no flag, as it also
    // works on an empty list.
    akcje_.popraw = akcje_.pokaz = akcje_.kasuj = akcje_.wybierz = saWiersze;
    emit stanZmieniony();
}

RekordFirmy ModelOknaFirm::rekordBiezacy(int& idFirmy) const
{
    // A negative biezacy_ means no current row. The id 0 tells the caller so, and the template is
    // emptied explicitly so that no starting value of RekordFirmy appears for a company that does
    // not exist.
    if (biezacy_ < 0) {
        idFirmy = 0;
        RekordFirmy pusty;
        pusty.SYSTEMNUMERACJI.clear();
        return pusty;
    }
    idFirmy = wiersz(biezacy_).IDFIRMA;
    return wiersz(biezacy_).dane;
}

// Reads the company again inside t and returns quietly only if the whole record equals oczekiwany.
// A missing row or any difference ends in an exception whose text is meant for the user.
void ModelOknaFirm::sprawdzBezZmian(FbTransakcja& t, int idFirmy, RekordFirmy& oczekiwany) const
{
    FbZapytanie q(t, kSqlFirma);
    q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(idFirmy));
    q.otworz();
    if (!q.nastepny())
        throw std::runtime_error(
            QStringLiteral("Tej firmy już nie ma: usunięto ją na innym stanowisku. Zmian nie zapisano.").toStdString());
    RekordFirmy jest;
    CzytajAdres(q, jest);
    jest.SYSTEMNUMERACJI = q.tekstPrzyciety("SYSTEMNUMERACJI");
    jest.NrMiesieczna = FlagaZTekstu(q.tekstPrzyciety("NRMIESIECZNA"));
    q.zamknij();
    // Payment details are read only if the expected record has them. A company without a payment
    // row counts as one with the defaults, just as in dolaczPlatnosci, so the lack of a row is not
    // taken for a change.
    if (oczekiwany.platnosci)
        jest.platnosci = CzytajPlatnosci(t, idFirmy).value_or(DanePlatnosci{});
    if (jest == oczekiwany)
        return;
    QList<ZmianaPola> zmiany;
    PorownajAdres(zmiany, oczekiwany, jest);
    PorownajPole(zmiany, QStringLiteral("System numeracji"), NazwaSerii(oczekiwany.NrMiesieczna),
                 NazwaSerii(jest.NrMiesieczna));
    PorownajPole(zmiany, QStringLiteral("Szablon numeracji"), oczekiwany.SYSTEMNUMERACJI, jest.SYSTEMNUMERACJI);
    if (oczekiwany.platnosci && jest.platnosci) {
        const DanePlatnosci &a = *oczekiwany.platnosci, &b = *jest.platnosci;
        PorownajPole(zmiany, QStringLiteral("Numer rachunku"), a.NRKONTA, b.NRKONTA);
        PorownajPole(zmiany, QStringLiteral("Bank"), a.BANK, b.BANK);
        PorownajPole(zmiany, QStringLiteral("Termin płatności (dni)"), QString::number(a.TERMIN),
                     QString::number(b.TERMIN));
        PorownajPole(zmiany, QStringLiteral("Sposób zapłaty"), a.SPOSOB, b.SPOSOB);
    }
    // Must come before the throw. If TERMIN was expected as 14 and 21 is found, the message names
    // that field and oczekiwany now holds 21, so the next attempt passes unless something changed
    // once more.
    oczekiwany = jest;
    throw std::runtime_error(
        OdmowaZmienionych(QStringLiteral("Dane tej firmy zmieniono w międzyczasie na innym stanowisku:"), zmiany)
            .toStdString());
}

// Serves inserts (idFirmy 0, no oczekiwany) and updates alike. The three steps given to
// WykonajZapis bind the values, store the payment details and compare the row with what was
// expected.
void ModelOknaFirm::zapisz(const QString& sql, const RekordFirmy& r, int idFirmy, RekordFirmy* oczekiwany)
{
    // The payment details in the same transaction: both or neither.
    WykonajZapis(
        dm_.IBDatabase1, sql,
        [&](FbZapytanie& q) {
            UstawAdres(q, r);
            q.ustaw(QStringLiteral("systemnumeracji"), FbWartosc::napis(r.SYSTEMNUMERACJI));
            q.ustaw(QStringLiteral("nrmiesieczna"), FbWartosc::napis(FlagaNaTekst(r.NrMiesieczna)));
            // Only the update has this parameter; the insert text does not name it.
            if (q.maParametr(QStringLiteral("idfirma")))
                q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(idFirmy));
        },
        [&](FbZapytanie& q, FbTransakcja& t) {
            // For an insert idFirmy is 0 and the key comes from column 0 of RETURNING; for company
            // 12 it is simply 12. An empty platnosci leaves the stored details untouched.
            if (r.platnosci)
                ZapiszPlatnosci(t, idFirmy ? idFirmy : static_cast<int>(q.calkowita(0)), *r.platnosci);
        },
        [&](FbTransakcja& t) {
            // Popraw has compared once already, but its question may have stood on the screen
            // since, so the comparison is repeated in the transaction that writes.
            if (oczekiwany)
                sprawdzBezZmian(t, idFirmy, *oczekiwany);
        });
}

void ModelOknaFirm::dolaczPlatnosci(RekordFirmy& r, int idFirmy)
{
    // An empty optional and a default DanePlatnosci differ: empty makes zapisz and sprawdzBezZmian
    // skip the payment details, while the defaults are compared and stored.
    if (!dm_.platnosci().dostepna) {
        r.platnosci.reset();
        return;
    }
    if (!idFirmy) {
        r.platnosci = DanePlatnosci{};
        return;
    }
    // Read fresh, not in the list's snapshot.
    FbTransakcja::Zapis(dm_.IBDatabase1, [&](FbTransakcja& t) {
        r.platnosci = CzytajPlatnosci(t, idFirmy).value_or(DanePlatnosci{});
    });
}

bool ModelOknaFirm::maNoty(int idFirmy) const
{
    bool sa = false;
    FbTransakcja::Zapis(dm_.IBDatabase1, [&](FbTransakcja& t) {
        FbZapytanie q(t, kSqlNotyFirmy);
        q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(idFirmy));
        q.otworz();
        sa = q.nastepny();
        q.zamknij();
    });
    return sa;
}

QString ModelOknaFirm::PytanieOZmianeNumeracji()
{
    return QStringLiteral("Ta firma ma już wystawione noty.\r\n"
                          "Po zmianie szablonu numeracji wystawione noty będą wyświetlane i drukowane\r\n"
                          "z nowymi numerami. Zmiana systemu numeracji (miesięczny / roczny) zmienia\r\n"
                          "numery proponowane dla kolejnych not.\r\n"
                          "\r\n"
                          "Czy zapisać zmianę numeracji ?");
}

// Returns true when the save may go on. The question appears only if the numbering really changes
// and the company has notes, so the database is not asked about notes on an ordinary edit.
bool ModelOknaFirm::potwierdzNumeracje(const RekordFirmy& przed, const RekordFirmy& po, int idFirmy) const
{
    // The numbers are formatted when shown: a new template re-labels every
    // note of the company, old ones included.
    const bool zmiana = przytnij(po.SYSTEMNUMERACJI) != przytnij(przed.SYSTEMNUMERACJI)
                        || po.NrMiesieczna != przed.NrMiesieczna;
    if (!zmiana || !maNoty(idFirmy))
        return true;
    // Any answer other than yes stops the save.
    return ZapytajNie(PytanieOZmianeNumeracji()) == kIdTak;
}

void ModelOknaFirm::Dodaj()
{
    RekordFirmy r;
    dolaczPlatnosci(r, 0);
    const bool ok = uzytkownik().EdytujFirme(r, false, [this](const RekordFirmy& w) {
        zapisz(kSqlInsert, w, 0);
        return true;
    });
    if (ok) {
        otworzListe();
        // zapisz does not return the new key, so the row is looked up by the name just entered.
        // The first match becomes current, also when several rows begin alike; without a match the
        // cursor is not moved here.
        const int i = pierwszyZaczynajacySie(r.NAZWA1, Qt::CaseSensitive);
        if (i >= 0)
            ustawBiezacy(i);
    }
    UstawDostepnosc();
}

void ModelOknaFirm::Popraw()
{
    int id = 0;
    // przed stays the point of comparison while r is the copy given to the dialog. Both start with
    // the same payment details, so these are attached before the copy is made.
    RekordFirmy przed = rekordBiezacy(id);
    dolaczPlatnosci(przed, id);
    RekordFirmy r = przed;
    const bool ok = uzytkownik().EdytujFirme(r, false, [&](const RekordFirmy& w) {
        // What another workstation changed since is said before anything
        // is asked; przed then holds it, so OK again overwrites it.
        FbTransakcja::Zapis(dm_.IBDatabase1, [&](FbTransakcja& t) { sprawdzBezZmian(t, id, przed); });
        // Compared with przed after the check above, which may have just renewed it. False means
        // that nothing was stored.
        if (!potwierdzNumeracje(przed, w, id))
            return false;
        zapisz(kSqlUpdate, w, id, &przed);
        return true;
    });
    if (!ok)
        return;
    // A changed name can move the row in the ordering, so after the reading the cursor is placed
    // by key and not by its former position.
    otworzListe();
    przejdzDo(id);
}

void ModelOknaFirm::Pokaz()
{
    int id = 0;
    RekordFirmy r = rekordBiezacy(id);
    dolaczPlatnosci(r, id);
    // View mode needs no save callback, and any edits to the local r are dropped.
    uzytkownik().EdytujFirme(r, true, {});
}

void ModelOknaFirm::Kasuj()
{
    // At least one company has to remain. The count is that of the loaded list, and the refusal
    // comes before the user is asked to confirm.
    if (liczba() < 2) {
        PokazBlad(QStringLiteral("Nie można usunąć jedynej (ostatniej) firmy !"));
        return;
    }
    if (ZapytajNie(QStringLiteral("Czy usunąć zaznaczoną firmę ?")) != kIdTak)
        return;
    usunBiezacy(dm_.IBDatabase1, kSqlDelete, QStringLiteral("Nie można usunąć tej firmy !"));
    // The flags are worked out again from the rows left after the attempt.
    UstawDostepnosc();
}

void ModelOknaFirm::Wybierz()
{
    Wynik = biezacy_ >= 0 ? wiersz(biezacy_).IDFIRMA : 0;
}

QString ModelOknaFirm::tytul() const
{
    // With "al" typed in the search the title reads "Firmy - al".
    return lokSzukana_.isEmpty() ? QStringLiteral("Firmy") : QStringLiteral("Firmy - ") + lokSzukana_;
}

int ModelOknaFirm::klucz(int i) const
{
    // IDFIRMA identifies a row for the base class, since row numbers change with each reading or
    // sorting.
    return wiersz(i).IDFIRMA;
}

int ModelOknaFirm::pierwszyZaczynajacySie(const QString& poczatek, Qt::CaseSensitivity wielkosc) const
{
    return PierwszyZaczynajacySie(wiersze_, poczatek, wielkosc);
}
