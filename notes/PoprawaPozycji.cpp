/*
 * Saves an edited note position in stages: one transaction compares the stored row with baza_,
 * then any questions are asked between transactions, and a last transaction repeats the checks and
 * writes. When number, date and recipient equal the base, the questions are skipped. Refusals
 * leave as exceptions, an answer of No as false. baza_ is the state carried from one Zapisz to the
 * next: a refusal over changed contents first moves it to the row just found.
 */
#include "notes/PoprawaPozycji.h"

#include "app/Komunikaty.h"
#include "app/ZmianyWMiedzyczasie.h"
#include "data/DM.h"
#include "data/DataDnia.h"
#include "data/FbBlad.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "data/Kwerendy.h"
#include "data/Numeracja.h"
#include "data/RodzajBleduBazy.h"
#include "data/Tekst.h"
#include "notes/DolaczenieDoNoty.h"
#include "notes/InstrukcjeNoty.h"
#include "notes/NumerWOkresie.h"
#include "notes/TekstKwoty.h"

#include <stdexcept>

namespace {

// The other positions of the note follow the one changed: its date (with
// MIESIAC and ROK) and its recipient; their amounts and texts stay.
const QString kSqlCalaNota = QStringLiteral(
    "update NOTA set DATA = :data, MIESIAC = :miesiac, ROK = :rok, IDKONTRAHENT = :idkontrahent "
    "where IDFIRMA = :idfirma and NUMER = :numer and DATA = :staradata and IDNOTA <> :idnota");

QString dzien(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// "3 pozycje", "5 pozycji"
QString pozycji(int n)
{
    // The last digit chooses the form, except for 12 to 14: 3 and 22 give "pozycje", while 5, 12
    // and 25 give "pozycji". Zapisz passes at least 2, so no singular form is needed.
    const int j = n % 10, d = n % 100;
    return QString::number(n)
           + (j >= 2 && j <= 4 && (d < 12 || d > 14) ? QStringLiteral(" pozycje") : QStringLiteral(" pozycji"));
}

}  // namespace

// Copies firma and wczytana but keeps only a reference to dm, which must outlive this object.
PoprawaPozycji::PoprawaPozycji(TDataModule1& dm, const Firma& firma, int idNoty, const PozycjaNoty& wczytana)
    : dm_(dm), firma_(firma), idNoty_(idNoty), baza_(wczytana)
{
}

QString PoprawaPozycji::PytanieOCalaNote(const Firma& firma, const PozycjaNoty& bylo, int pozycjiNoty,
                                         const PozycjaNoty& w, const QString& odbiorca)
{
    // Collects the date, the recipient or both joined by " i ". Zapisz asks only when the number
    // is unchanged and one of these two differs, so the question does not end up with an empty
    // change.
    QString zmiana;
    if (w.Data != bylo.Data)
        zmiana = QStringLiteral("datę na ") + dzien(w.Data);
    if (w.IDKontrahent != bylo.IDKontrahent)
        zmiana += (zmiana.isEmpty() ? QString() : QStringLiteral(" i ")) + QStringLiteral("odbiorcę na ") + odbiorca;
    return QStringLiteral("Pozycja należy do noty nr ") + FormatujNumer(firma.SYSTEMNUMERACJI, bylo.Numer, bylo.Data)
           + QStringLiteral(" z dnia ") + dzien(bylo.Data) + QStringLiteral(", która ma ") + pozycji(pozycjiNoty)
           + QStringLiteral(". Jedna nota ma jedną datę i jednego odbiorcę.\r\n\r\nCzy zmienić ") + zmiana
           + QStringLiteral(" w całej nocie (we wszystkich jej pozycjach) ?\r\n"
                            "(Nie: powrót do edycji; pozycję można wydzielić jako osobną notę, zmieniając jej numer.)");
}

QString PoprawaPozycji::PytanieONowyNumer(const Firma& firma, const PozycjaNoty& bylo, const PozycjaNoty& w,
                                          int proponowany)
{
    // Each number is formatted with its own date: the old one with bylo.Data, the proposed one
    // with w.Data.
    return QStringLiteral("Data ") + dzien(w.Data) + QStringLiteral(" należy do innego okresu numeracji niż nota nr ")
           + FormatujNumer(firma.SYSTEMNUMERACJI, bylo.Numer, bylo.Data) + QStringLiteral(" z dnia ")
           + dzien(bylo.Data) + QStringLiteral(", która ma też inne pozycje.\r\n"
                                               "Pozycja zostanie wydzielona jako nowa nota z kolejnym wolnym numerem "
                                               "w tym okresie: ")
           + FormatujNumer(firma.SYSTEMNUMERACJI, proponowany, w.Data)
           + QStringLiteral(".\r\n\r\nCzy zapisać pozycję jako nową notę ?");
}

void PoprawaPozycji::sprawdzBezZmian(FbTransakcja& t)
{
    // Read in the caller's transaction, so that a caller about to write can check and update in
    // the same one.
    const std::optional<PozycjaNoty> jest = CzytajPozycjeNoty(t, idNoty_);
    if (!jest)
        throw std::runtime_error(OdmowaUsunietejPozycji().toStdString());
    // The comparison leaves out NumerProponowany, so a difference in that flag alone does not
    // count as a change.
    if (*jest == baza_)
        return;
    const QString& szablon = firma_.SYSTEMNUMERACJI;
    QList<ZmianaPola> zmiany;
    PorownajPole(zmiany, QStringLiteral("Numer noty"), FormatujNumer(szablon, baza_.Numer, baza_.Data),
                 FormatujNumer(szablon, jest->Numer, jest->Data));
    PorownajPole(zmiany, QStringLiteral("Data"), dzien(baza_.Data), dzien(jest->Data));
    PorownajPole(zmiany, QStringLiteral("Odbiorca"), przytnij(NazwaOdbiorcy(dm_, baza_.IDKontrahent)),
                 przytnij(NazwaOdbiorcy(dm_, jest->IDKontrahent)));
    PorownajPole(zmiany, QStringLiteral("Obciążyliśmy"), KwotaPola(baza_.Obciazylismy), KwotaPola(jest->Obciazylismy));
    PorownajPole(zmiany, QStringLiteral("Uznaliśmy"), KwotaPola(baza_.Uznalismy), KwotaPola(jest->Uznalismy));
    PorownajPole(zmiany, QStringLiteral("Treść noty"), baza_.Tresc, jest->Tresc);
    // Replaced only after the list is built, which still needs the old values, and before the
    // throw; otherwise each later OK would be refused for the same change.
    baza_ = *jest;
    throw std::runtime_error(
        OdmowaZmienionych(QStringLiteral("Tę pozycję noty zmieniono w międzyczasie na innym stanowisku:"), zmiany)
            .toStdString());
}

bool PoprawaPozycji::Zapisz(const PozycjaNoty& w)
{
    // Told before any question is asked about the note.
    FbTransakcja::Zapis(dm_.IBDatabase1, [this](FbTransakcja& t) { sprawdzBezZmian(t); });

    // A working copy, because the new-note path below replaces its number.
    PozycjaNoty p = w;
    // The first check has just passed, so baza_ matches the row as stored. With these three fields
    // unchanged the position stays in its note, and no number check or question is needed.
    if (p.Numer == baza_.Numer && p.Data == baza_.Data && p.IDKontrahent == baza_.IDKontrahent) {
        try {
            FbTransakcja::Zapis(dm_.IBDatabase1, [&](FbTransakcja& t) {
                // Checked again because the row may have changed since the first transaction
                // ended.
                sprawdzBezZmian(t);
                if (!ZmienPozycjeNoty(t, idNoty_, p))
                    throw std::runtime_error(OdmowaUsunietejPozycji().toStdString());
            });
        } catch (const BladBazy& e) {
            // Held and then changed on another workstation: the message says
            // so, and OK again saves over what it stored.
            if (RodzajBledu(e) == RodzajBleduBazy::Konflikt) {
                // Takes the stored row as the new base in a transaction of its own. A failure here
                // is swallowed so that the conflict itself still reaches the caller through the
                // rethrow; baza_ then stays as it was, and the next OK compares with the old
                // values.
                try {
                    FbTransakcja::Zapis(dm_.IBDatabase1, [&](FbTransakcja& t) {
                        if (const auto jest = CzytajPozycjeNoty(t, idNoty_))
                            baza_ = *jest;
                    });
                } catch (const std::exception&) {
                }
            }
            throw;
        }
        return true;
    }

    // Number, date or recipient change: which note the position belongs to.
    int inne = 0;
    // Counts the note's other positions by the old number and date, since that is how they are
    // still stored.
    FbTransakcja::Zapis(dm_.IBDatabase1, [&](FbTransakcja& t) {
        inne = InnePozycjeNoty(t, firma_, baza_.Numer, baza_.Data, idNoty_);
    });
    bool calaNota = false, nowyNumer = false;
    // A position alone in its note, or one given another number, skips both questions and goes on
    // to PotwierdzDolaczenie.
    if (inne > 0 && p.Numer == baza_.Numer) {
        // Alone it would leave the note's number on two notes.
        if (TenSamOkresNumeracji(firma_, p.Data, baza_.Data)) {
            const QString odbiorca = przytnij(NazwaOdbiorcy(dm_, p.IDKontrahent));
            // The count in inne excludes this position, hence + 1: two others make a note of 3.
            if (ZapytajNie(PytanieOCalaNote(firma_, baza_, inne + 1, p, odbiorca)) != kIdTak)
                return false;
            calaNota = true;
        } else {
            // The number shown here is only a proposal. The one stored is taken again in the last
            // transaction and may differ if another workstation used this one while the question
            // stood open.
            if (ZapytajNie(PytanieONowyNumer(firma_, baza_, p, ProponowanyNumer(dm_, firma_, p.Data))) != kIdTak)
                return false;
            nowyNumer = true;
        }
    }
    // Keeps the number and date under which the other positions are stored; p already carries the
    // new date and recipient.
    const PozycjaNoty stara = baza_;
    // For a whole note, another note holding the number is refused outright, without an offer to
    // join. A new number needs no check here, as it is chosen only in the last transaction.
    if (calaNota) {
        std::optional<NotaZNumerem> nota;
        FbTransakcja::Zapis(dm_.IBDatabase1,
                            [&](FbTransakcja& t) { nota = InnaNotaZNumerem(t, firma_, p, idNoty_, &stara); });
        if (nota)
            throw std::runtime_error(OdmowaNumeru(firma_, p.Numer, *nota).toStdString());
    } else if (!nowyNumer && !PotwierdzDolaczenie(dm_, firma_, p, idNoty_)) {
        return false;
    }

    // Under the company's lock: numbers given or checked meanwhile on other
    // workstations are seen, and theirs wait for this one.
    FbTransakcja::ZapisPonawiany(dm_.IBDatabase1, [&](FbTransakcja& t) {
        // Assigned inside the block, so if the block runs again the number is taken afresh.
        if (nowyNumer)
            p.Numer = NumerDoZapisu(t, firma_, p.Data);
        else
            SprawdzNumerPrzedZapisem(t, firma_, p, idNoty_, calaNota ? &stara : nullptr);
        // Must stay before both updates: once the whole-note statement has run, a refusal would
        // come after rows were already changed.
        sprawdzBezZmian(t);
        if (calaNota) {
            // Finds the rows by company, old number and old date rather than by a list of ids, so
            // a position added to the note meanwhile is changed too. In a note of 3 it updates 2
            // rows; the third, idNoty_, is left to ZmienPozycjeNoty, which also stores its amounts
            // and text.
            FbZapytanie q(t, kSqlCalaNota);
            q.ustaw(QStringLiteral("data"), FbWartosc::calkowita(DzienBazy(p.Data)));
            q.ustaw(QStringLiteral("miesiac"), FbWartosc::calkowita(MiesiacDaty(p.Data)));
            q.ustaw(QStringLiteral("rok"), FbWartosc::calkowita(RokDaty(p.Data)));
            q.ustaw(QStringLiteral("idkontrahent"), FbWartosc::calkowita(p.IDKontrahent));
            q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(firma_.IDFIRMA));
            q.ustaw(QStringLiteral("numer"), FbWartosc::calkowita(stara.Numer));
            q.ustaw(QStringLiteral("staradata"), FbWartosc::calkowita(DzienBazy(stara.Data)));
            q.ustaw(QStringLiteral("idnota"), FbWartosc::calkowita(idNoty_));
            q.wykonaj();
        }
        // Runs in the same transaction as the statement above, so the note does not end up with
        // two dates or recipients if this update fails.
        if (!ZmienPozycjeNoty(t, idNoty_, p))
            throw std::runtime_error(OdmowaUsunietejPozycji().toStdString());
    });
    return true;
}
