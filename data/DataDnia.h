#pragma once

#include <QDate>

// Dates are stored as whole days from 30 December 1899 (day 0).
int DzienBazy(const QDate& data);
QDate DataZDniaBazy(int dzien);
