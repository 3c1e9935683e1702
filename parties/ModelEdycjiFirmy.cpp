/*
 * Applies the rules of the company dialog to the record in dane and hands it to the save callback
 * on OK. The numbering template is checked when the dialog opens and when the monthly series is
 * newly selected, both times through sprawdzSzablon, which may rewrite it.
 */
#include "parties/ModelEdycjiFirmy.h"

#include "app/Komunikaty.h"
#include "app/Uwagi.h"
#include "data/Tekst.h"
#include "parties/Nip.h"

ModelEdycjiFirmy::ModelEdycjiFirmy(const RekordFirmy& poczatkowe, bool podglad, ZapisDialogu<RekordFirmy> zapis)
    : dane(poczatkowe), zapis_(std::move(zapis)), podglad_(podglad)
{
}

bool ModelEdycjiFirmy::zatwierdz()
{
    // View mode comes before the name check, so a stored record with a short name can still be
    // closed.
    if (podglad_)
        return true;
    if (!okDostepne())
        return false;
    return !zapis_ || ZapiszZDialogu([this] { return zapis_(dane); });
}

QString ModelEdycjiFirmy::tytul() const
{
    return podglad_ ? QStringLiteral(" Podgląd danych firmy") : QStringLiteral(" Edycja firmy - szczegóły");
}

void ModelEdycjiFirmy::otworz()
{
    if (dane.NrMiesieczna)
        sprawdzSzablon();
}

bool ModelEdycjiFirmy::okDostepne() const
{
    // Spaces around the name do not count: " Jo " has 2 characters and keeps OK off, "Jan" has 3
    // and passes.
    return przytnij(dane.NAZWA1).size() >= 3;
}

QString ModelEdycjiFirmy::uwagaNazwy() const
{
    return okDostepne() || podglad_ ? QString() : UwagaZaKrotkiego(QStringLiteral("Nazwa"), 3);
}

void ModelEdycjiFirmy::ustawSzablon(const QString& tekst)
{
    // Cut after the upper-casing, because that can lengthen a text ("ß" becomes "SS"); the limit
    // of 30 then holds for the result.
    dane.SYSTEMNUMERACJI = tekst.toUpper().left(kSzablon);
}

bool ModelEdycjiFirmy::wybierzSerie(bool miesieczna)
{
    const bool bylaMiesieczna = dane.NrMiesieczna;
    dane.NrMiesieczna = miesieczna;
    // Only a step from yearly to monthly asks; selecting the monthly series again does not repeat
    // the question.
    if (!miesieczna || bylaMiesieczna)
        return false;
    return sprawdzSzablon();
}

QString ModelEdycjiFirmy::uwagaNip() const
{
    return UwagaNip(dane.NIP);
}

QString ModelEdycjiFirmy::PytanieOSzablon()
{
    return QStringLiteral("Ustawiony jest MIESIĘCZNY system numeracji. Tymczasem numer noty\r\n"
                          "nie zawiera numeru miesiąca. Zalecana jest zmiana tego ustawienia.\r\n"
                          "\r\n"
                          "Czy ustawić system numeracji NN/MM/RRRR ?");
}

bool ModelEdycjiFirmy::sprawdzSzablon()
{
    // "nn/mm/rrrr" passes in any case of letters, while "NN/RRRR" leads to the question. False
    // means the template was left alone, either because it was in order or because the user
    // declined.
    if (dane.SYSTEMNUMERACJI.toUpper().contains(QStringLiteral("MM")))
        return false;
    if (Zapytaj(PytanieOSzablon()) != kIdTak)
        return false;
    dane.SYSTEMNUMERACJI = QStringLiteral("NN/MM/RRRR");
    return true;
}
