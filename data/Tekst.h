#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

// Leading and trailing spaces and control characters go; letters with
// diacritics and no-break spaces stay.
QString przytnij(const QString& t);
QString przytnijLewo(const QString& t);

// Text from outside (the VAT register, the clipboard, a picklist file) as
// it may be shown and stored: without C0 and C1 control characters and
// without the bidirectional embeddings, overrides and isolates, which would
// turn a name around in the list and on the printed note. With 'linie'
// line breaks stay (CR and LF); a tab becomes a space either way.
QString BezZnakowSterujacych(const QString& t, bool linie = false);

// One line of an address: the first part, then each further part after its
// separator. A separator is left out where the part after it is empty, so a
// town without a country ends without a stray ". "; after several empty
// parts the longest of their separators stands.
QString liniaAdresu(const QString& pierwsza, std::initializer_list<std::pair<QString, QString>> dalsze);
