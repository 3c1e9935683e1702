#pragma once

#include <QString>

// The settings of the workstation, section "Ustawienia" of Config.ini.
struct Ustawienia {
    int IDFirma = 1;
    bool WierszPodwojny = true;
    // Who issues the notes at this workstation, printed above the
    // signature ("Wystawił"); key "Wystawil", empty: none.
    QString Wystawil;
};

Ustawienia& ustawienia();
// The settings a run starts with.
void UstawUstawienia(const Ustawienia& u);

// Reads the settings of the work folder; a missing key or a value that is
// not an integer takes its default. A file that cannot be read gives the
// defaults and its message, with the reason, once in a run.
void WczytajUstawienia();
// Writes the keys, every other line of the file kept ("Wystawil" only when
// it has a value or was there); false when the file cannot be written. A file that could not be read at start is not
// overwritten, so nothing in it is lost.
bool ZapiszUstawienia();

// Integer and Boolean reading rules of the settings file.
int CalkowitaZTekstu(const QString& tekst, int domyslna);
bool LogicznaZTekstu(const QString& tekst, bool domyslna);

// A name as the setting keeps it: one line without control characters,
// single spaces, at most 100 characters.
QString NazwaWystawiajacego(const QString& tekst);
