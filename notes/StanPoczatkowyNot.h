#pragma once

// The state of the note list at the start of a run: the base list
// statement, the filter's defaults, today as the date of a new note.
void UstawStanPoczatkowyNot();
