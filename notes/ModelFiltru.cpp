#include "notes/ModelFiltru.h"

#include "app/Komunikaty.h"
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
    return wpisana.toUpper().left(kMaxTresci);
}

int64_t& ModelFiltru::kwota(int pole)
{
    switch (pole) {
    case ObciazylismyOd: return filtr_.ObciazylismyOd;
    case ObciazylismyDo: return filtr_.ObciazylismyDo;
    case UznalismyOd: return filtr_.UznalismyOd;
    default: return filtr_.UznalismyDo;
    }
}

QString ModelFiltru::bladKwoty() const
{
    static const char* const nazwy[] = {"Obciążyliśmy OD", "Obciążyliśmy DO", "Uznaliśmy OD", "Uznaliśmy DO"};
    for (int p = 0; p < LiczbaPol; ++p)
        if (!bledy_[p].isEmpty())
            return QString::fromUtf8(nazwy[p]) + QStringLiteral(": ") + bledy_[p];
    return {};
}

void ModelFiltru::ustawKwote(int pole, const QString& tekst)
{
    teksty_[pole] = tekst;
    int64_t v = 0;
    if (CzytajKwote(tekst, v, &bledy_[pole]))
        kwota(pole) = v;
    emit stanZmieniony();
}

void ModelFiltru::listaOdbiorcow()
{
    // Cancelling the chooser clears the recipient condition.
    IDKontrahent = uzytkownik().WybierzOdbiorce(idFirmy_, true);
    filtr_.IDKontrahent = IDKontrahent;
    nazwaOdbiorcy_ = NazwaOdbiorcy(dm_, IDKontrahent);
    emit odbiorcaZmieniony(nazwaOdbiorcy_);
}

void ModelFiltru::klawiszWPoluOdbiorcy()
{
    PokazBlad(QStringLiteral("Dane w tym polu można wprowadzić tylko z pomocą przycisku LISTA."));
}
