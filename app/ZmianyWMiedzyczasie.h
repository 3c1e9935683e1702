#pragma once

#include <QList>
#include <QString>

// A field another workstation changed while an edit dialog stood open: its
// label, the value the dialog was opened with and the one stored now.
struct ZmianaPola {
    QString etykieta, bylo, jest;
};

// Adds the field to zmiany when the two values differ.
void PorownajPole(QList<ZmianaPola>& zmiany, const QString& etykieta, const QString& bylo, const QString& jest);

// The refusal of a save that met such changes: naglowek, a line a field
// ("Obciążyliśmy: 290,00 (było 250,00)") and what OK pressed again does.
QString OdmowaZmienionych(const QString& naglowek, const QList<ZmianaPola>& zmiany);
