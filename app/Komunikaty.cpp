#include "app/Komunikaty.h"

#include "app/Srodowisko.h"
#include "app/Uzytkownik.h"

namespace {
Uzytkownik* gUzytkownik = nullptr;
}

Uzytkownik& uzytkownik()
{
    Q_ASSERT(gUzytkownik);
    return *gUzytkownik;
}

void UstawUzytkownika(Uzytkownik* u)
{
    gUzytkownik = u;
}

int PokazBlad(const QString& tekst)
{
    return uzytkownik().komunikat(QStringLiteral(" BŁĄD !"), tekst, kFlagiBlad);
}

int PokazInformacje(const QString& tekst)
{
    return uzytkownik().komunikat(QStringLiteral(" INFORMACJA"), tekst, kFlagiInformacja);
}

int Zapytaj(const QString& tekst)
{
    return uzytkownik().komunikat(QStringLiteral(" PYTANIE"), tekst, kFlagiPytanie);
}

int ZapytajNie(const QString& tekst)
{
    return uzytkownik().komunikat(QStringLiteral(" PYTANIE"), tekst, kFlagiPytanieNie);
}

void InformacjaSerwisowa(const QString& tekst)
{
    if (srodowisko().trybSerwisowy)
        PokazInformacje(tekst);
}

void PokazWyjatek(const QString& tekst)
{
    uzytkownik().komunikat(QStringLiteral("Kalvet"), tekst, kFlagiBlad);
}
