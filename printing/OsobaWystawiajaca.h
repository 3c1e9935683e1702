#pragma once

// "Osoba wystawiająca noty..." of the "&Ustawienia" menu: the name of the
// person who issues notes at this workstation, asked in a one-line input
// and kept in the settings (Config.ini, [Ustawienia], Wystawil). The
// printouts show it above the signature; empty: no name.
void UstawOsobeWystawiajaca();
