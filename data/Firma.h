#pragma once

#include <QString>

// One issuing company as the lookups read it: trimmed texts and the
// monthly-numbering flag. IDFIRMA 0 means none.
struct Firma {
    int IDFIRMA = 0;
    QString NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, SYSTEMNUMERACJI;
    bool NrMiesieczna = false;
};
