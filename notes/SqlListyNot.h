#pragma once

#include <QString>

// The text of the note-list statement, one per run: the base text at start,
// the filter puts its conditions between the head and the tail.
QString GlowaSqlListyNot();
QString OgonSqlListyNot();
QString BazowySqlListyNot();

QString& SqlListyNot();
