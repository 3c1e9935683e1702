/*
 * Checks in NOTA whether a number is already taken, and words the refusal. A note is the set of
 * rows sharing company, number and date; InnaNotaZNumerem finds a row that clashes with a
 * position, OdmowaNumeru turns that row into a message, and InnePozycjeNoty counts a note's other
 * rows. The queries run in the caller's transaction and change nothing.
 */
#include "notes/NumerWOkresie.h"

#include "data/DataDnia.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "data/Firma.h"
#include "data/Numeracja.h"
#include "data/Tekst.h"
#include "notes/PozycjaNoty.h"

namespace {

// A row clashes when its date or its recipient differs; the same number, date and recipient is
// just another position of the same note. If number 7 is held on 3 May for recipient 5, a new
// position with 7, 3 May and recipient 5 passes, but recipient 6 finds the clash. The left join
// keeps a clashing row even when its recipient has no KONTRAHENT row.
const QString kSqlInnaNota = QStringLiteral(
    "select first 1 n.IDNOTA, n.DATA, n.IDKONTRAHENT, k.NAZWA1, k.NAZWA2 from NOTA n "
    "left join KONTRAHENT k on k.IDKONTRAHENT = n.IDKONTRAHENT "
    "where n.IDFIRMA = :idfirma and n.NUMER = :numer and n.DATA >= :dataod and n.DATA <= :datado "
    "and n.IDNOTA <> :idnota and (n.DATA <> :data or n.IDKONTRAHENT <> :idkontrahent) "
    "and not (n.NUMER = :pominnumer and n.DATA = :pomindata) "
    "order by case when n.DATA <> :data then 0 else 1 end, n.IDNOTA");

const QString kSqlPozycjeNoty = QStringLiteral(
    "select count(*) from NOTA where IDFIRMA = :idfirma and NUMER = :numer and DATA = :data and IDNOTA <> :idnota");

}  // namespace

std::optional<NotaZNumerem> InnaNotaZNumerem(FbTransakcja& t, const Firma& firma, const PozycjaNoty& p, int idNoty,
                                             const PozycjaNoty* pominieta)
{
    FbZapytanie q(t, kSqlInnaNota);
    q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(firma.IDFIRMA));
    q.ustaw(QStringLiteral("numer"), FbWartosc::calkowita(p.Numer));
    // Both ends are inclusive and follow from p's own date, so the same number in another period
    // is no clash.
    q.ustaw(QStringLiteral("dataod"), FbWartosc::calkowita(DzienBazy(PoczatekOkresu(firma, p.Data))));
    q.ustaw(QStringLiteral("datado"), FbWartosc::calkowita(DzienBazy(KoniecOkresu(firma, p.Data))));
    q.ustaw(QStringLiteral("idnota"), FbWartosc::calkowita(idNoty));
    q.ustaw(QStringLiteral("data"), FbWartosc::calkowita(DzienBazy(p.Data)));
    q.ustaw(QStringLiteral("idkontrahent"), FbWartosc::calkowita(p.IDKontrahent));
    // Numbers start at 1: 0 leaves nothing out.
    q.ustaw(QStringLiteral("pominnumer"), FbWartosc::calkowita(pominieta ? pominieta->Numer : 0));
    // When a whole note moves from 3 May to 4 May, its other positions still stand under 3 May in
    // the table; without this pair they would be reported as a clash.
    q.ustaw(QStringLiteral("pomindata"), FbWartosc::calkowita(pominieta ? DzienBazy(pominieta->Data) : 0));
    q.otworz();
    std::optional<NotaZNumerem> nota;
    // No row means the number is free, and the result stays empty.
    if (q.nastepny())
        nota = NotaZNumerem{static_cast<int>(q.calkowita(0)), DataZDniaBazy(static_cast<int>(q.calkowita(1))),
                            static_cast<int>(q.calkowita(2)),
                            przytnij(q.tekstPrzyciety(3) + u' ' + q.tekstPrzyciety(4))};
    q.zamknij();
    return nota;
}

int InnePozycjeNoty(FbTransakcja& t, const Firma& firma, int numer, const QDate& data, int idNoty)
{
    FbZapytanie q(t, kSqlPozycjeNoty);
    q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(firma.IDFIRMA));
    q.ustaw(QStringLiteral("numer"), FbWartosc::calkowita(numer));
    q.ustaw(QStringLiteral("data"), FbWartosc::calkowita(DzienBazy(data)));
    q.ustaw(QStringLiteral("idnota"), FbWartosc::calkowita(idNoty));
    q.otworz();
    const int ile = q.nastepny() ? static_cast<int>(q.calkowita(0)) : 0;
    q.zamknij();
    return ile;
}

QString OdmowaNumeru(const Firma& firma, int numer, const NotaZNumerem& nota)
{
    // The number is formatted with the date of the note that holds it, not the date being entered.
    return QStringLiteral("Numer ") + FormatujNumer(firma.SYSTEMNUMERACJI, numer, nota.Data)
           + QStringLiteral(" ma już nota z dnia ") + nota.Data.toString(QStringLiteral("dd.MM.yyyy"))
           + QStringLiteral(" dla odbiorcy ") + nota.odbiorca
           + QStringLiteral(".\r\nJeden numer należy do jednej noty (jednej daty i jednego odbiorcy): "
                            "proszę wpisać inny numer.");
}
