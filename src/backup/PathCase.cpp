/*
 * Resolves absolute paths against the file system one part at a time, ignoring case, and matches
 * names against * and ? wildcards ignoring case.
 */
#include "PathCase.h"

#include <QDir>
#include <QFileInfo>

namespace pathcase {

namespace {

QString join(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

QString resolve(const QString &base, const QStringList &parts)
{
    QString current = base;
    // resolving stays true while current is a real folder; once a part is not found, the remaining
    // parts are appended as given.
    bool resolving = QFileInfo(base).isDir();
    for (const QString &part : parts) {
        // Only when the part is not found as written are the folder's entries scanned, in name
        // order; the first entry equal to it ignoring case is used.
        if (resolving && !QFileInfo::exists(join(current, part))) {
            QString found;
            const QStringList entries =
                QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                            QDir::NoDotAndDotDot,
                                        QDir::Name);
            for (const QString &entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    found = entry;
                    break;
                }
            }
            if (found.isEmpty())
                resolving = false;
            current = join(current, found.isEmpty() ? part : found);
            continue;
        }
        current = join(current, part);
        if (resolving && !QFileInfo(current).isDir())
            resolving = false;
    }
    // A trailing slash is removed, except from "/" itself.
    if (current.size() > 1 && current.endsWith(QLatin1Char('/')))
        current.chop(1);
    return current;
}

QString resolveAbsolute(const QString &absolutePath)
{
    // Empty parts are skipped, so doubled and trailing slashes do not produce empty names.
    return resolve(QStringLiteral("/"), absolutePath.split(QLatin1Char('/'), Qt::SkipEmptyParts));
}

bool wildcardMatch(const QString &pattern, const QString &name)
{
    // "*.*" also matches names without a dot, which the general match below would reject.
    if (pattern == QLatin1String("*.*")) // every name, with or without a dot
        return true;
    // Iterative match with backtracking to the last '*'.
    qsizetype p = 0, n = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == QLatin1Char('?') ||
             (pattern[p] != QLatin1Char('*') &&
              QStringView(pattern).mid(p, 1).compare(QStringView(name).mid(n, 1),
                                                     Qt::CaseInsensitive) == 0))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            // Remembers the last star. On a later mismatch, that star absorbs one more character
            // and matching resumes after it: "a*c" against "abbc" retries at b, then at the second
            // b, then matches c.
            starP = p++;
            starN = n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest of the name.
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

} // namespace pathcase
