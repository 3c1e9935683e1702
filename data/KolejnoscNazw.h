#pragma once

#include <QString>

class FbPolaczenie;

// Names are listed in Polish order (Ć after C, Ł after L, Ś after S, Ź and
// Ż after Z, small before capital among equal letters) by the database's
// own ICU collation PL_PL. A database made before it gets it when the
// program connects, like the payment details; earlier workstations go on,
// since nothing they read changes. Where it cannot be had (a login that may
// not add it, an ICU that cannot serve it) the lists keep the order of the
// stored bytes, as before.
struct StanKolejnosciNazw {
    bool polska = false;  // the lists can sort with PL_PL
    bool dodana = false;  // added by this connection
    QString powod;  // why not, in the database's words
};

// Adds the collation when it is missing, in one transaction, and tries it
// on the name columns. Never throws.
StanKolejnosciNazw PrzygotujKolejnoscNazw(FbPolaczenie& polaczenie);

// The statement that makes the collation, the same as in the template.
QString TworzenieKolejnosciPolskiej();

// What follows "order by" in a list of companies or recipients.
QString SortowanieNazw(const StanKolejnosciNazw& stan);
