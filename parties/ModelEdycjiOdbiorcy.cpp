/*
 * Applies the rules of the recipient dialog to the record in dane: it decides whether OK is
 * available, guards the active flag and passes the record to the save callback.
 */
#include "parties/ModelEdycjiOdbiorcy.h"

#include "app/Komunikaty.h"
#include "app/Uwagi.h"
#include "data/Tekst.h"
#include "parties/Nip.h"

ModelEdycjiOdbiorcy::ModelEdycjiOdbiorcy(const RekordOdbiorcy& poczatkowe, bool ukryjAktywny, bool podglad,
                                         ZapisDialogu<RekordOdbiorcy> zapis)
    : dane(poczatkowe), zapis_(std::move(zapis)), ukryjAktywny_(ukryjAktywny), podglad_(podglad)
{
}

bool ModelEdycjiOdbiorcy::zatwierdz()
{
    // Nothing is checked or stored in view mode, so even a record with too short a name can be
    // closed.
    if (podglad_)
        return true;
    if (!okDostepne())
        return false;
    // Without a callback the left side is already true and ZapiszZDialogu is not called.
    return !zapis_ || ZapiszZDialogu([this] { return zapis_(dane); });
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
    // With the box hidden the user cannot see the flag, so a call from the widget side must not
    // alter it.
    if (!ukryjAktywny_)
        dane.Aktywny = tak;
}

QString ModelEdycjiOdbiorcy::uwagaNip() const
{
    return UwagaNip(dane.NIP);
}
