#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

// Leading and trailing spaces and control characters go; letters with
// diacritics and no-break spaces stay.
QString przytnij(const QString& t);
QString przytnijLewo(const QString& t);

// One line of an address: the first part, then each further part after its
// separator. A separator is left out where the part after it is empty, so a
// town without a country ends without a stray ". "; after several empty
// parts the longest of their separators stands.
QString liniaAdresu(const QString& pierwsza, std::initializer_list<std::pair<QString, QString>> dalsze);
