#pragma once

#include <QString>

#include <functional>

// The standard message boxes. Return codes of the pressed button.
constexpr int kIdOk = 1;
constexpr int kIdTak = 6;
constexpr int kIdNie = 7;

constexpr int kFlagiOk = 0;
constexpr int kFlagiBlad = 16;
constexpr int kFlagiPytanie = 36;
constexpr int kFlagiInformacja = 64;
constexpr int kFlagiPytanieNie = 292;

int PokazBlad(const QString& tekst);
int PokazInformacje(const QString& tekst);
int Zapytaj(const QString& tekst);
int ZapytajNie(const QString& tekst);
// Shown only in service mode.
void InformacjaSerwisowa(const QString& tekst);
// The general error display: an error no operation handled, in its own words.
void PokazWyjatek(const QString& tekst);
// Runs an action; an error it does not handle ends it and is shown, the
// program goes on.
void Bezpiecznie(const std::function<void()>& akcja);
// The save of an edit dialog that is still open: true when it stored the
// values. An error is shown as Bezpiecznie shows it and counts as not
// stored, so the dialog stays open.
bool ZapiszZDialogu(const std::function<bool()>& zapis);
