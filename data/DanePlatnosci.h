#pragma once

#include <QString>

// The payment details of an issuing company: the account the notes name,
// its bank, the term in days counted from the note's date and the method.
// A company without a row of them has none.
struct DanePlatnosci {
    static constexpr int kDomyslnyTermin = 14;

    QString NRKONTA, BANK;
    int TERMIN = kDomyslnyTermin;
    QString SPOSOB = DomyslnySposob();

    static QString DomyslnySposob() { return QStringLiteral("przelew"); }
    // Nothing the user gave: no account, no bank, the default term and
    // method. Such details are not stored.
    bool puste() const;

    bool operator==(const DanePlatnosci&) const = default;
};
