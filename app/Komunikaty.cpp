/*
 * Sends message boxes through the one object registered with UstawUzytkownika, which has to be
 * called before the first message. Bezpiecznie turns exceptions into such messages, and
 * ZapiszZDialogu builds on it to reduce a save to true or false.
 */
#include "app/Komunikaty.h"

#include "app/OpisBleduBazy.h"
#include "app/Srodowisko.h"
#include "app/Uzytkownik.h"
#include "data/FbBlad.h"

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
    // Only the pointer is kept, so the object must outlive every later message.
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

void Bezpiecznie(const std::function<void()>& akcja)
{
    try {
        akcja();
    } catch (const BladBazy& e) {
        // Database errors are caught apart from the general handler because TekstBleduBazy puts a
        // Polish explanation before the server's words.
        PokazWyjatek(TekstBleduBazy(e));
    } catch (const std::exception& e) {
        PokazWyjatek(QString::fromUtf8(e.what()));
    }
}

bool ZapiszZDialogu(const std::function<bool()>& zapis)
{
    // Stays false when zapis throws, because the assignment in the lambda is then not reached.
    bool zapisane = false;
    Bezpiecznie([&] { zapisane = zapis(); });
    return zapisane;
}
