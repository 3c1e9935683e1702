#pragma once

#include <QString>

// A Polish NIP whose check digit is wrong: ten digits once spaces, dashes
// and a leading "PL" are gone, and the weighted sum does not give the last
// one. Anything that is not ten digits is not judged here.
bool BlednaCyfraKontrolnaNip(const QString& nip);
// The note shown beside the field, empty when there is nothing to say: a
// Polish number that is not ten digits, or whose check digit is wrong. An
// empty field and a number led by another country's two-letter code get
// none. Never more than a note: any text can be saved.
QString UwagaNip(const QString& nip);
