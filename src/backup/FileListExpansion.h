#pragma once
// Expansion of a backup's file list. Each line names a file, a wildcard
// pattern (* and ?, matched ignoring case), or a pattern followed by " /s"
// for the pattern's folder and every folder below it. A relative line is
// taken from the current folder.

#include <QList>
#include <QString>
#include <QStringList>

struct ListedFile {
    QString path;       // the file as it exists (absolute, its own spelling)
    QString storedName; // the name written into the archive: `path` lower-cased
};

struct FileListOptions {
    QString excludedPath;  // the archive being written (never listed)
    bool incremental = false; // only files whose archive attribute is set
};

// Subfolders are expanded before the files of their folder, depth first.
// A file is listed once, however many lines match it.
QList<ListedFile> expandFileList(const QStringList &lines, const FileListOptions &options);
