#pragma once

#include <QString>

// Whether a restored file may take the database's place: it opens, holds
// the program's tables FIRMA, KONTRAHENT and NOTA, and is online. The
// restore brings the database online as its very last step, so one left
// offline was cut short even when the service reported no error. The
// reason why not, empty when it may.
QString PowodOdrzuceniaOdtworzonej(const QString& nazwaBazy, const QString& uzytkownik, const QString& haslo);
