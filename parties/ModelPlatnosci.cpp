/*
 * Edits the caller's optional payment details in place, shortening or limiting each value on its
 * way in. Without details the setters do nothing and opis gives the reason. The model holds a
 * reference, so the optional must outlive it.
 */
#include "parties/ModelPlatnosci.h"

#include "parties/RachunekBankowy.h"

#include <algorithm>

ModelPlatnosci::ModelPlatnosci(std::optional<DanePlatnosci>& dane) : dane_(dane)
{
}

QString ModelPlatnosci::opis() const
{
    return dostepne() ? QString()
                      : QStringLiteral("Dane płatności są niedostępne: baza danych nie ma ich tabeli "
                                       "albo brak do niej uprawnień.");
}

void ModelPlatnosci::ustawRachunek(const QString& tekst)
{
    // The limit of 42 fits 34 characters in nine groups with eight spaces between them.
    if (dane_)
        dane_->NRKONTA = tekst.left(kRachunek);
}

void ModelPlatnosci::ustawBank(const QString& tekst)
{
    if (dane_)
        dane_->BANK = tekst.left(kBank);
}

void ModelPlatnosci::ustawTermin(int dni)
{
    // For example, -5 becomes 0 and 1200 becomes 999.
    if (dane_)
        dane_->TERMIN = std::clamp(dni, 0, kNajdluzszyTermin);
}

void ModelPlatnosci::ustawSposob(const QString& tekst)
{
    if (dane_)
        dane_->SPOSOB = tekst.left(kSposob);
}

QString ModelPlatnosci::uwagaRachunku() const
{
    return dane_ ? UwagaRachunku(dane_->NRKONTA) : QString();
}

QStringList ModelPlatnosci::SposobyZaplaty()
{
    return {DanePlatnosci::DomyslnySposob(), QStringLiteral("gotówka"), QStringLiteral("kompensata"),
            QStringLiteral("karta płatnicza")};
}
