#include "parties/ModelEdycjiOdbiorcy.h"

#include "app/Uwagi.h"
#include "data/Tekst.h"
#include "parties/Nip.h"

ModelEdycjiOdbiorcy::ModelEdycjiOdbiorcy(const RekordOdbiorcy& poczatkowe, bool ukryjAktywny, bool podglad)
    : dane(poczatkowe), ukryjAktywny_(ukryjAktywny), podglad_(podglad)
{
}

QString ModelEdycjiOdbiorcy::tytul() const
{
    return podglad_ ? QStringLiteral(" Podgląd danych odbiorcy") : QStringLiteral(" Edycja odbiorcy");
}

bool ModelEdycjiOdbiorcy::okDostepne() const
{
    return przytnij(dane.NAZWA1).size() >= 3;
}

QString ModelEdycjiOdbiorcy::uwagaNazwy() const
{
    return okDostepne() || podglad_ ? QString() : UwagaZaKrotkiego(QStringLiteral("Nazwa"), 3);
}

void ModelEdycjiOdbiorcy::ustawAktywny(bool tak)
{
    if (!ukryjAktywny_)
        dane.Aktywny = tak;
}

QString ModelEdycjiOdbiorcy::uwagaNip() const
{
    return UwagaNip(dane.NIP);
}
