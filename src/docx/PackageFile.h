#pragma once
// Saving a package as a new file: written beside its place under a name of
// its own, then renamed, so a failed write leaves nothing half-written and
// an existing file is never replaced.

#include "ZipArchive.h"

namespace docx {

// Empty on success; otherwise the Italian message to show, and no file
// has been made at path.
QString saveNewPackage(const QString &path, const QList<ZipEntry> &entries);

} // namespace docx
