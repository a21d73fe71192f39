#pragma once
// The header page of a Firebird database file (on-disk structure 12) as far
// as a copy taken under the backup lock needs it: that copy carries the
// lock's state ("stalled") and will not open until the state is cleared.

#include <QString>

namespace DatabaseHeader {

enum class BackupState { Normal, Stalled, Merge, Unknown };

// The state recorded in the file's header; Unknown when the file is not a
// database of this format.
BackupState backupState(const QString &path);

// Clears the backup-lock state in the header of a copy (what "nbackup -F"
// does). True when the file is a database in normal state afterwards.
bool clearBackupState(const QString &path, QString *error = nullptr);

} // namespace DatabaseHeader
