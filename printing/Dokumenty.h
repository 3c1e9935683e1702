#pragma once

#include <QString>
#include <QStringList>

// The desktop's side of a printout on Linux: the editor's lock on an open
// document and the conversion to PDF.

// True when the document is held open by an editor (LibreOffice keeps a
// lock file ".~lock.<name>#" beside it) or cannot be written; powod says
// which. The lock of an editor of this session that is gone is removed.
bool PlikZablokowany(const QString& plik, QString* powod = nullptr);

// Converts documents with LibreOffice without a window: format e.g. "pdf"
// or "txt:Text"; the results go to folder under the documents' names.
// profil: the LibreOffice user profile to use (empty: a private one of the
// program), so a run never collides with an open LibreOffice. Throws
// BladWydruku with the reason when LibreOffice is missing or fails.
void KonwertujLibreOffice(const QStringList& pliki, const QString& format, const QString& folder,
                          const QString& profil = {});
