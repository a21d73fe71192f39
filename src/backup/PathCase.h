#pragma once
// Names in archives are lower-cased (they come from a file system that
// ignores case). On a file system that respects case, a lower-cased name is
// matched to the files that exist: each part of a path takes the spelling of
// the existing entry that equals it ignoring case (an exact match first).

#include <QString>
#include <QStringList>

namespace pathcase {

// `base` (an existing folder, or "/") followed by `parts`, each part spelled
// as the existing entry it names when there is one; parts below the first
// one that does not exist are kept as given. The result has no trailing "/".
QString resolve(const QString &base, const QStringList &parts);

// The same for an absolute, clean path.
QString resolveAbsolute(const QString &absolutePath);

// Windows-style match of a file name against a pattern with * and ?,
// ignoring case.
bool wildcardMatch(const QString &pattern, const QString &name);

} // namespace pathcase
