#pragma once

#include <QString>

// A Polish NIP whose check digit is wrong: ten digits once spaces, dashes
// and a leading "PL" are gone, and the weighted sum does not give the last
// one. Anything that is not ten digits is not judged (foreign and old
// numbers exist).
bool BlednaCyfraKontrolnaNip(const QString& nip);
// The note shown beside the field, empty when there is nothing to say.
QString UwagaNip(const QString& nip);
