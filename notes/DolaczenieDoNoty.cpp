#include "notes/DolaczenieDoNoty.h"

#include "app/Komunikaty.h"
#include "data/DM.h"
#include "data/DataDnia.h"
#include "data/FbTransakcja.h"
#include "data/FbZapytanie.h"
#include "data/Firma.h"
#include "data/Numeracja.h"
#include "data/Tekst.h"
#include "notes/PozycjaNoty.h"

namespace {

// The first position of another recipient in the note of that number and date.
const QString kSqlInnyOdbiorca = QStringLiteral(
    "select first 1 k.NAZWA1, k.NAZWA2 from NOTA n join KONTRAHENT k on k.IDKONTRAHENT = n.IDKONTRAHENT "
    "where n.IDFIRMA = :idfirma and n.NUMER = :numer and n.DATA = :data and n.IDKONTRAHENT <> :idkontrahent "
    "and n.IDNOTA <> :idnota order by n.IDNOTA");

}  // namespace

QString PytanieODolaczenie(const QString& numer, const QString& data, const QString& odbiorca)
{
    return QStringLiteral("Nota nr ") + numer + QStringLiteral(" z dnia ") + data +
           QStringLiteral(" jest wystawiona dla odbiorcy ") + odbiorca +
           QStringLiteral(". Czy dołączyć pozycję do tej noty ?");
}

bool PotwierdzDolaczenie(TDataModule1& dm, const Firma& firma, const PozycjaNoty& p, int idNoty)
{
    QString odbiorca;
    bool jest = false;
    // Read fresh: the note may have come from another workstation a moment ago.
    FbTransakcja::Zapis(dm.IBDatabase1, [&](FbTransakcja& t) {
        FbZapytanie q(t, kSqlInnyOdbiorca);
        q.ustaw(QStringLiteral("idfirma"), FbWartosc::calkowita(firma.IDFIRMA));
        q.ustaw(QStringLiteral("numer"), FbWartosc::calkowita(p.Numer));
        q.ustaw(QStringLiteral("data"), FbWartosc::calkowita(DzienBazy(p.Data)));
        q.ustaw(QStringLiteral("idkontrahent"), FbWartosc::calkowita(p.IDKontrahent));
        q.ustaw(QStringLiteral("idnota"), FbWartosc::calkowita(idNoty));
        q.otworz();
        jest = q.nastepny();
        if (jest)
            odbiorca = przytnij(q.tekstPrzyciety("NAZWA1") + u' ' + q.tekstPrzyciety("NAZWA2"));
        q.zamknij();
    });
    if (!jest)
        return true;
    return ZapytajNie(PytanieODolaczenie(FormatujNumer(firma.SYSTEMNUMERACJI, p.Numer, p.Data),
                                         p.Data.toString(QStringLiteral("dd.MM.yyyy")), odbiorca)) == kIdTak;
}
