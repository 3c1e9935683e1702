#pragma once

#include <QString>

// The folder for the embedded engine's lock files (FIREBIRD_LOCK), or empty
// for Firebird's own. The users of one database must share it: the
// installation's folder of the group that shares the data folder when the
// user may write there; else Firebird's own /tmp/firebird, which belongs to
// the firebird group, and for a user outside that group a folder of its own
// (made here).
QString FolderBlokad(const QString& grupowy, const QString& firebirda, const QString& wlasny);
