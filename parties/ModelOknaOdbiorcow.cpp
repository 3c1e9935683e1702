/*
 * Keeps the recipients of one company as a vector of rows read from KONTRAHENT and runs the
 * window's commands on it. The list is read through ibqKontrahent_ in the window's own
 * transaction, while inserts, updates and deletes go through dm_.IBDatabase1 and are followed by a
 * new read. sql_ and szukanaFraza_ describe the list now shown, so a read after a change repeats
 * the last search instead of falling back to the full list. Otworz comes first, because it chooses
 * sql_ by the mode and sets which commands are available.
 */
#include "parties/ModelOknaOdbiorcow.h"

#include "data/KolejnoscNazw.h"

#include "parties/PierwszyZaczynajacySie.h"
#include "parties/AdresWBazie.h"

#include "app/Komunikaty.h"
#include "app/Uzytkownik.h"
#include "data/DM.h"
#include "data/Kwerendy.h"

#include <stdexcept>

namespace {

// No IDKONTRAHENT is given or returned, so Dodaj has to find the new row by its name.
const QString kSqlInsert = QStringLiteral(
    "INSERT INTO KONTRAHENT (IDFIRMA, NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, KRAJ, "
    "TELEFON, AKTYWNY) VALUES (:idfirma, :nazwa1, :nazwa2, :ulica, :numerdomu, :miejscowosc, :kodpocztowy, :nip, "
    ":kraj, :telefon, :aktywny)");
// IDFIRMA is not among the columns set, so a change cannot move a recipient to another company.
const QString kSqlUpdate = QStringLiteral(
    "UPDATE KONTRAHENT SET NAZWA1=:nazwa1, NAZWA2=:nazwa2, ULICA=:ulica, NUMERDOMU=:numerdomu, "
    "MIEJSCOWOSC=:miejscowosc, KODPOCZTOWY=:kodpocztowy, NIP=:nip, KRAJ=:kraj, TELEFON=:telefon, "
    "AKTYWNY=:aktywny WHERE IDKONTRAHENT=:idkontrahent");
// The parameter must be called ID, the name that usunBiezacy binds.
const QString kSqlDelete = QStringLiteral("DELETE FROM KONTRAHENT WHERE IDKONTRAHENT=:ID");
const QString kSqlOdbiorca = QStringLiteral("select * from KONTRAHENT where IDKONTRAHENT=:idkontrahent");

}  // namespace

int& OstatniOdbiorca()
{
    // 0 stands for no choice yet. The reference lets Wybierz assign the value and the next Otworz
    // read it.
    static int wartosc = 0;
    return wartosc;
}

QString& FrazaOdbiorcy()
{
    static QString wartosc;
    return wartosc;
}

ModelOknaOdbiorcow::ModelOknaOdbiorcow(TDataModule1& dm, int idFirmy, bool wybor, QObject* rodzic)
    : ModelOknaStron(rodzic), dm_(dm), idFirmy_(idFirmy), wybor_(wybor), ibtKontrahent_(dm.IBDatabase1),
      ibqKontrahent_(ibtKontrahent_)
{
}

QString ModelOknaOdbiorcow::SqlZarzadzania()
{
    return QStringLiteral("select * from Kontrahent where idfirma=:idfirma order by ") + SortowanieNazw();
}

QString ModelOknaOdbiorcow::SqlWyboru()
{
    return QStringLiteral("select * from Kontrahent where idfirma=:idfirma and aktywny='Y' order by ")
           + SortowanieNazw();
}

// The statement is written with the bare parameter and the cast is put in at the end, in one place
// for all six comparisons.
QString ModelOknaOdbiorcow::SqlSzukania()
{
    // The engine sizes a bare parameter to the column it is compared with
    // (NIP holds 20 characters), so a longer phrase would not fit: each use
    // is cast to the longest text a parameter can carry in UTF8.
    QString sql = QStringLiteral(
        "select * from KONTRAHENT where (Upper(NAZWA1) like :SzukanaFraza or Upper(NAZWA2) like :SzukanaFraza or "
        "Upper(MIEJSCOWOSC) like :SzukanaFraza or Upper(NIP) like :SzukanaFraza or Upper(ULICA) like :SzukanaFraza "
        "or Upper(INNE) like :SzukanaFraza) and (idfirma=:idfirma) order by ");
    sql += SortowanieNazw();
    return sql.replace(QStringLiteral(":SzukanaFraza"), QStringLiteral("cast(:SzukanaFraza as varchar(8191))"));
}

void ModelOknaOdbiorcow::Otworz()
{
    // The cursor already stands on the first row after the read. It stays there when the last
    // recipient is not listed, for example an inactive one in choose mode.
    sql_ = wybor_ ? SqlWyboru() : SqlZarzadzania();
    otworzListe();
    if (OstatniOdbiorca() != 0)
        przejdzDo(OstatniOdbiorca());
    UstawDostepnosc();
}

void ModelOknaOdbiorcow::otworzListe()
{
    FbZapytanie& q = ibqKontrahent_;
    czytajListe(
        ibtKontrahent_, q, [this] { wiersze_.clear(); },
        [this, &q] {
            // All three list statements take idfirma, but only the search has SzukanaFraza, so
            // that one is bound after asking the query for it.
            q.ustawSql(sql_);
            q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(idFirmy_));
            if (q.maParametr(QStringLiteral("SzukanaFraza")))
                q.ustaw(QStringLiteral("SzukanaFraza"), FbWartosc::napis(szukanaFraza_));
        },
        [this, &q] {
            Wiersz w;
            w.IDKONTRAHENT = static_cast<int>(q.calkowita(q.indeksPola(QStringLiteral("IDKONTRAHENT"))));
            w.nazwa1Zapisana = q.tekst(q.indeksPola(QStringLiteral("NAZWA1")));
            RekordOdbiorcy& r = w.dane;
            CzytajAdres(q, r);
            const QString aktywny = q.tekstPrzyciety("AKTYWNY");
            r.Aktywny = FlagaZTekstu(aktywny);
            w.sAktywny = aktywny == QStringLiteral("Y");
            wiersze_.push_back(std::move(w));
        });
}

// Called by czytajListe once all rows are in. The key is a pair, so rows with the same NAZWA1 are
// ordered by NAZWA2.
void ModelOknaOdbiorcow::uporzadkuj()
{
    UporzadkujPoPolsku(wiersze_, [](const Wiersz& w) { return std::pair(w.dane.NAZWA1, w.dane.NAZWA2); });
}

// Adding needs only a company, so it stays possible on an empty list; the other commands need at
// least one row.
void ModelOknaOdbiorcow::UstawDostepnosc()
{
    const bool saWiersze = !wiersze_.empty();
    akcje_.popraw = akcje_.pokaz = akcje_.kasuj = akcje_.wybierz = akcje_.szukaj = saWiersze;
    akcje_.dodaj = idFirmy_ > 0;
    emit stanZmieniony();
}

// Returns a copy, so editing it leaves the listed row alone. The id goes out through idOdbiorcy,
// where 0 tells Popraw that there is nothing to save.
RekordOdbiorcy ModelOknaOdbiorcow::rekordBiezacy(int& idOdbiorcy) const
{
    if (biezacy_ < 0) {
        // No current row: an empty record, read as the grid would read one.
        idOdbiorcy = 0;
        return RekordOdbiorcy{{}, {}, {}, {}, {}, {}, {}, {}, {}, false};
    }
    idOdbiorcy = wiersz(biezacy_).IDKONTRAHENT;
    return wiersz(biezacy_).dane;
}

// Reads the row again in the given transaction and throws when it is gone or differs from
// oczekiwany. For example, with TELEFON expected as 111 and stored as 222, the first attempt
// throws and leaves 222 in oczekiwany; a second attempt finds both equal and passes.
void ModelOknaOdbiorcow::sprawdzBezZmian(FbTransakcja& t, int idOdbiorcy, RekordOdbiorcy& oczekiwany) const
{
    FbZapytanie q(t, kSqlOdbiorca);
    q.ustaw(QStringLiteral("idkontrahent"), FbWartosc::calkowita(idOdbiorcy));
    q.otworz();
    if (!q.nastepny())
        throw std::runtime_error(
            QStringLiteral("Tego odbiorcy już nie ma: usunięto go na innym stanowisku. Zmian nie zapisano.")
                .toStdString());
    RekordOdbiorcy jest;
    CzytajAdres(q, jest);
    jest.Aktywny = FlagaZTekstu(q.tekstPrzyciety("AKTYWNY"));
    q.zamknij();
    if (jest == oczekiwany)
        return;
    QList<ZmianaPola> zmiany;
    PorownajAdres(zmiany, oczekiwany, jest);
    // The flag is not an address field, so its difference is added separately, in words the user
    // can read.
    PorownajPole(zmiany, QStringLiteral("Aktywny"), oczekiwany.Aktywny ? QStringLiteral("tak") : QStringLiteral("nie"),
                 jest.Aktywny ? QStringLiteral("tak") : QStringLiteral("nie"));
    // This must follow the comparisons above, which need the old values to name the differences,
    // and precede the throw, so that the caller's next attempt is measured against the row just
    // found.
    oczekiwany = jest;
    throw std::runtime_error(
        OdmowaZmienionych(QStringLiteral("Dane tego odbiorcy zmieniono w międzyczasie na innym stanowisku:"), zmiany)
            .toStdString());
}

// Serves both kSqlInsert and kSqlUpdate: the parameters present in the statement decide whether
// the company or the recipient's id is bound. An insert passes 0 and no oczekiwany, so neither the
// id nor the check for changes comes into play.
void ModelOknaOdbiorcow::zapisz(const QString& sql, const RekordOdbiorcy& r, int idOdbiorcy,
                                RekordOdbiorcy* oczekiwany)
{
    WykonajZapis(
        dm_.IBDatabase1, sql,
        [&](FbZapytanie& q) {
            if (q.maParametr(QStringLiteral("idfirma")))
                q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(idFirmy_));
            UstawAdres(q, r);
            q.ustaw(QStringLiteral("aktywny"), FbWartosc::napis(FlagaNaTekst(r.Aktywny)));
            if (q.maParametr(QStringLiteral("idkontrahent")))
                q.ustaw(QStringLiteral("idkontrahent"), FbWartosc::calkowita(idOdbiorcy));
        },
        {},
        [&](FbTransakcja& t) {
            if (oczekiwany)
                sprawdzBezZmian(t, idOdbiorcy, *oczekiwany);
        });
}

void ModelOknaOdbiorcow::Dodaj()
{
    if (idFirmy_ <= 0)
        return;
    RekordOdbiorcy r;
    const bool ok = uzytkownik().EdytujOdbiorce(r, wybor_, false, [this](const RekordOdbiorcy& w) {
        zapisz(kSqlInsert, w, 0);
        return true;
    });
    if (ok) {
        otworzListe();
        // The search takes the first row that starts with the new name, in exact case. When the
        // list still shows a search that the new recipient does not match, the result can be -1
        // and the cursor stays on the first row.
        const int i = pierwszyZaczynajacySie(r.NAZWA1, Qt::CaseSensitive);
        if (i >= 0)
            ustawBiezacy(i);
    }
    UstawDostepnosc();
}

void ModelOknaOdbiorcow::Popraw()
{
    int id = 0;
    RekordOdbiorcy r = rekordBiezacy(id);
    // Compared on OK with the row as stored then: what another workstation
    // changed since is refused once, named, and OK again overwrites it.
    RekordOdbiorcy przed = r;
    // przed is captured by reference and lives outside the callback, because a refused save
    // updates it for the next OK in the same dialog.
    const bool ok = uzytkownik().EdytujOdbiorce(r, wybor_, false, [&](const RekordOdbiorcy& w) {
        // Without a current row there is no record to change.
        if (id != 0)
            zapisz(kSqlUpdate, w, id, &przed);
        return true;
    });
    if (!ok)
        return;
    // The return goes by key, not by position, since a changed name can move the row. A row that
    // has left the list, such as one made inactive in choose mode, leaves the cursor on the first
    // row.
    otworzListe();
    przejdzDo(id);
}

void ModelOknaOdbiorcow::Pokaz()
{
    int id = 0;
    RekordOdbiorcy r = rekordBiezacy(id);
    // The callback is empty and r is a copy, so nothing is written from here.
    uzytkownik().EdytujOdbiorce(r, wybor_, true, {});
}

void ModelOknaOdbiorcow::Kasuj()
{
    if (ZapytajNie(QStringLiteral("Czy usunąć zaznaczonego odbiorcę ?")) != kIdTak)
        return;
    // The list is read anew even after a refusal, so the commands are set again afterwards: the
    // last row may be gone.
    usunBiezacy(dm_.IBDatabase1, kSqlDelete, QStringLiteral("Nie można usunąć tego odbiorcę !"));
    UstawDostepnosc();
}

void ModelOknaOdbiorcow::Szukaj()
{
    // Edited as a copy, so cancelling keeps the phrase of the previous search.
    QString fraza = FrazaOdbiorcy();
    if (!uzytkownik().WprowadzTekst(QStringLiteral("Filtrowanie wg zadanej frazy"),
                                    QStringLiteral("Fraza z nazwy firmy, ulicy, miasta lub NIP"), fraza))
        return;
    FrazaOdbiorcy() = fraza;
    // A search the database refuses leaves the list, its cursor and its
    // query as they were: later changes re-read the list that is shown.
    const QString poprzedniSql = sql_;
    const QString poprzedniaFraza = szukanaFraza_;
    const std::vector<Wiersz> poprzednie = wiersze_;
    const int poprzedniBiezacy = biezacy_;
    sql_ = SqlSzukania();
    // Upper case matches the Upper() calls in the statement, and the percent signs allow the
    // phrase anywhere in the text: "kowal" becomes "%KOWAL%".
    szukanaFraza_ = u'%' + fraza.toUpper() + u'%';
    uzytkownik().zajety(true);
    try {
        otworzListe();
    } catch (...) {
        uzytkownik().zajety(false);
        sql_ = poprzedniSql;
        szukanaFraza_ = poprzedniaFraza;
        // The rows go back before the signal, so that its receivers read the old list. The cursor
        // comes last, because ustawBiezacy limits it to the number of rows present.
        wiersze_ = poprzednie;
        emit listaWczytana();
        ustawBiezacy(poprzedniBiezacy);
        throw;
    }
    uzytkownik().zajety(false);
    // The read put the cursor on the first row; a search moves it to the last one, for example row
    // 4 of 5 rows counted from 0.
    if (!wiersze_.empty())
        ustawBiezacy(liczba() - 1);
}

bool ModelOknaOdbiorcow::Wybierz()
{
    if (!wybor_ || !akcje_.wybierz)
        return false;
    // Without a current row the choice is 0, which also makes the next Otworz skip the return to a
    // row.
    Wynik = biezacy_ >= 0 ? wiersz(biezacy_).IDKONTRAHENT : 0;
    OstatniOdbiorca() = Wynik;
    return true;
}

QString ModelOknaOdbiorcow::tytul() const
{
    return lokSzukana_.isEmpty() ? QStringLiteral("Odbiorcy") : QStringLiteral("Odbiorcy - ") + lokSzukana_;
}

int ModelOknaOdbiorcow::klucz(int i) const
{
    return wiersz(i).IDKONTRAHENT;
}

int ModelOknaOdbiorcow::pierwszyZaczynajacySie(const QString& poczatek, Qt::CaseSensitivity wielkosc) const
{
    return PierwszyZaczynajacySie(wiersze_, poczatek, wielkosc);
}
