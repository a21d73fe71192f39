#pragma once
// Backup and restore of the program's database file through the archive
// component, safe while other workstations work:
//  - the copy is read under the server's backup lock, so it is consistent;
//    the lock is always ended, also on failure or cancel;
//  - a restore writes a temporary file beside the database, checks that the
//    archive was read to its end, clears the backup-lock state the copy
//    carries, checks that it opens, then replaces the database with a
//    rename; it refuses while other connections to the database are open.

#include "Connection.h"

#include <QString>

class TBackupFile;

namespace DatabaseArchive {

// database: the connection string ("localhost:/path", "/path"); the file
// must lie on this workstation. The archiver's settings (title, level,
// volumes, events) are the caller's. False with an Italian message.
bool backup(const QString &database, const fb::ConnectParams &params, TBackupFile &archiver,
            const QString &archive, QString &error);

bool restore(TBackupFile &archiver, const QString &archive, const QString &database,
             const fb::ConnectParams &params, QString &error);

// Connections to the database other than the caller's own.
int otherConnections(fb::Connection &connection);

} // namespace DatabaseArchive
