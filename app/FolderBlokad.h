#pragma once

#include <QString>

// The folder for the embedded engine's lock files (FIREBIRD_LOCK), or empty
// for Firebird's own. The users of one database must share it: the
// installation's folder of the group that shares the data folder when the
// user may write there; else Firebird's own /tmp/firebird, which belongs to
// the firebird group, and for a user outside that group a folder of its own
// (made here).
// The administrator (root) never takes the group's folder: the engine hands
// every lock file root opens to firebird:firebird 0660, and no member of the
// group could open the database again until a reboot. Root gets its own
// folder; while root's program has the database, the others wait for it.
QString FolderBlokad(const QString& grupowy, const QString& firebirda, const QString& wlasny,
                     bool administrator = false);
// The embedded engine's root folder (FIREBIRD) of the installed program:
// its program folder's firebird/, whose engine runs in Classic mode so the
// group's users share the database at once. Only with the group's lock
// folder: a process on other lock files must keep the engine's exclusive
// hold on the file (two lock tables over one database would corrupt it).
// Empty for the default engine.
QString KorzenSilnika(const QString& folderProgramu, const QString& folderBlokad, const QString& grupowy);
