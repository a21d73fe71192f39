#pragma once
// The file-identity list stored as the archive's first entry "FILE:LIST":
// one line per stored file, "full path<TAB>age=size", where age is the
// packed date and time and size is in bytes, each line ended by CR LF.

#include "FileListExpansion.h"

#include <QByteArray>
#include <QList>
#include <QTemporaryFile>
#include <memory>

QByteArray fileIdentityText(const QList<ListedFile> &files);

// The text saved to a temporary file named by the system with the prefix
// "FID" (removed when the object goes); null when it cannot be saved.
std::unique_ptr<QTemporaryFile> saveFileIdentityList(const QByteArray &text);
