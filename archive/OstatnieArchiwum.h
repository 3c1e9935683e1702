#pragma once

#include <QDate>
#include <QString>

class TDataModule1;

// The date of the last successful archive, kept in Config.ini (section
// "Ustawienia", key "OstatnieArchiwum", as YYYY-MM-DD) the moment the
// archive succeeds.
QDate OstatnieArchiwum();
bool ZapiszOstatnieArchiwum(const QDate& data);

// The text of the status panel that warns of a missing archive: empty
// without notes, or with an archive younger than 30 days; otherwise
// "Ostatnie archiwum: " with the date or "brak". On a network workstation
// the archive is the server's last checked backup, as recorded in the
// database (table KOPIASERWERA, one row: DATA, PLIK).
QString PanelOstatniegoArchiwum(TDataModule1& dm, const QDate& dzis);
