#pragma once
// A file shaped like a Firebird database, for the archive benchmark: 8 KB
// pages with a page header, data pages of records (numbers, dates, Italian
// texts, blank-padded CHAR fields) followed by free space, index pages of
// sorted keys, and some empty pages. Not random bytes: it compresses the
// way a real database does. Reproducible from the seed.

#include <QString>
#include <QtGlobal>

// Writes `bytes` (rounded down to whole pages) to `path`, page by page.
bool writeFirebirdLikeFile(const QString &path, qint64 bytes, quint32 seed = 1);
