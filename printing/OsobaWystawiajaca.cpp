/*
 * Offers the stored name for editing and, unless the input is cancelled, stores the entry as
 * NazwaWystawiajacego returns it.
 */
#include "printing/OsobaWystawiajaca.h"

#include "app/Ustawienia.h"
#include "app/Uzytkownik.h"

void UstawOsobeWystawiajaca()
{
    QString nazwa = ustawienia().Wystawil;
    if (!uzytkownik().WprowadzTekst(QStringLiteral("Wystawił"),
                                    QStringLiteral("Imię i nazwisko osoby wystawiającej noty na tym stanowisku:"),
                                    nazwa))
        return;
    ustawienia().Wystawil = NazwaWystawiajacego(nazwa);
}
