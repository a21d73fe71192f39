#pragma once
// Where a restore writes an entry. Stored names are full paths, either from
// Windows ("c:\quadrivo\database\orario.fdb") or from here
// ("/home/ufficio/quadrivo/database/orario.fdb"). Backslashes become
// slashes; the prefix is the drive ("c:\") or the leading "/".
//
// Without a target folder a Windows name goes below the program root (the
// drive stands for it) and a name from here goes to its own full path. With
// a target folder the name without its prefix goes below that folder (with
// full paths) or only its file part does. The parts of the result take the
// spelling of the files and folders that exist (names are stored
// lower-cased).
//
// Refused (no path): names with ".." parts or a NUL character, names without a file part, and,
// without a target folder, names that are not full paths.

#include <QString>
#include <optional>

struct RestorePathRules {
    QString targetFolder;  // empty: restore to the stored full paths
    bool restoreFullPath = true;
    QString programRoot;   // ends with "/"
};

std::optional<QString> restoreTargetPath(const QString &storedName, const RestorePathRules &rules);
