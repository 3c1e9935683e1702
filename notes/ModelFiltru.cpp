/*
 * Edits a private copy of the filter, so the caller's one is untouched until it takes wynik. A
 * date or amount that cannot be read leaves the last good value in the copy and sets an error that
 * disables OK and feeds the hints. For this reason wynik matches the fields on screen only while
 * okWlaczony is true. The field setters emit stanZmieniony so that the dialog can ask for both
 * again.
 */
#include "notes/ModelFiltru.h"

#include "app/Komunikaty.h"
#include "app/Uwagi.h"
#include "app/Uzytkownik.h"
#include "data/Kwerendy.h"
#include "notes/TekstKwoty.h"

ModelFiltru::ModelFiltru(TDataModule1& dm, const FiltrNot& filtr, int idFirmy, QObject* rodzic)
    : QObject(rodzic), dm_(dm), filtr_(filtr), idFirmy_(idFirmy)
{
    IDKontrahent = filtr.IDKontrahent;
    nazwaOdbiorcy_ = NazwaOdbiorcy(dm_, IDKontrahent);
    for (int p = 0; p < LiczbaPol; ++p)
        teksty_[p] = KwotaPola(kwota(p));
}

QString ModelFiltru::TrescFiltru(const QString& wpisana)
{
    // Cut after upper-casing, because that can lengthen a text: "ß" becomes "SS". The other order
    // could exceed the limit.
    return wpisana.toUpper().left(kMaxTresci);
}

// Returns a reference so the same mapping serves reading in the constructor and writing in
// ustawKwote. A pole outside the enum would land on UznalismyDo.
int64_t& ModelFiltru::kwota(int pole)
{
    switch (pole) {
    case ObciazylismyOd: return filtr_.ObciazylismyOd;
    case ObciazylismyDo: return filtr_.ObciazylismyDo;
    case UznalismyOd: return filtr_.UznalismyOd;
    default: return filtr_.UznalismyDo;
    }
}

bool ModelFiltru::okWlaczony() const
{
    // Only unreadable amounts block OK; a refused key does not, since the text in the field is
    // still as it was.
    for (const QString& b : bledy_)
        if (!b.isEmpty())
            return false;
    return !bladOd_ && !bladDo_;
}

QString ModelFiltru::uwagaDat() const
{
    const QString jak = QStringLiteral(" nie ma takiej daty: proszę wpisać dd.mm.rrrr.");
    return PolaczUwagi({bladOd_ ? QStringLiteral("Data OD:") + jak : QString(),
                        bladDo_ ? QStringLiteral("Data DO:") + jak : QString()});
}

QString ModelFiltru::uwagaKwot(int pierwsze, int drugie) const
{
    // Indexed by Pole, so the order must follow that enum.
    static const char* const nazwy[] = {"Obciążyliśmy OD", "Obciążyliśmy DO", "Uznaliśmy OD", "Uznaliśmy DO"};
    QStringList uwagi;
    for (int p : {pierwsze, drugie}) {
        // A reading error takes precedence over the note about a refused key.
        const QString u = !bledy_[p].isEmpty() ? bledy_[p] : odrzucone_[p] ? UwagaMiejscPoPrzecinku() : QString();
        if (!u.isEmpty())
            uwagi << QString::fromUtf8(nazwy[p]) + QStringLiteral(": ") + u;
    }
    return PolaczUwagi(uwagi);
}

QString ModelFiltru::uwagaTresci() const
{
    return UwagaLimitu(QStringLiteral("Treść"), filtr_.Tresc.size(), kMaxTresci);
}

void ModelFiltru::ustawDataOd(const QDate& d)
{
    bladOd_ = !d.isValid();
    if (!bladOd_)
        filtr_.DataOd = d;
    emit stanZmieniony();
}

void ModelFiltru::ustawDataDo(const QDate& d)
{
    bladDo_ = !d.isValid();
    if (!bladDo_)
        filtr_.DataDo = d;
    emit stanZmieniony();
}

void ModelFiltru::ustawKwote(int pole, const QString& tekst)
{
    teksty_[pole] = tekst;
    // New text ends the hint about the key refused earlier.
    odrzucone_[pole] = false;
    int64_t v = 0;
    if (CzytajKwote(tekst, v, &bledy_[pole]))
        kwota(pole) = v;
    emit stanZmieniony();
}

void ModelFiltru::odrzuconoKwote(int pole)
{
    odrzucone_[pole] = true;
    emit stanZmieniony();
}

void ModelFiltru::ustawTresc(const QString& tekst)
{
    filtr_.Tresc = TrescFiltru(tekst);
    emit stanZmieniony();
}

void ModelFiltru::listaOdbiorcow()
{
    // Cancelling the chooser clears the recipient condition.
    IDKontrahent = uzytkownik().WybierzOdbiorce(idFirmy_, true);
    // The id is kept twice, in the public field and in the filter; both must change together.
    filtr_.IDKontrahent = IDKontrahent;
    nazwaOdbiorcy_ = NazwaOdbiorcy(dm_, IDKontrahent);
    emit odbiorcaZmieniony(nazwaOdbiorcy_);
}

void ModelFiltru::klawiszWPoluOdbiorcy()
{
    PokazBlad(QStringLiteral("Dane w tym polu można wprowadzić tylko z pomocą przycisku LISTA."));
}
