/*
 * Turns backup list lines into a list of existing files. Each line is split into a folder,
 * resolved to its real case, and a name pattern matched ignoring case; with the recursive marker,
 * subfolders are visited first, depth first. addFile skips duplicate paths, the excluded archive
 * (compared by canonical path) and, on incremental runs, files whose archive attribute is clear.
 */
#include "FileListExpansion.h"

#include "FileAttributes.h"
#include "PathCase.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

const QString RecursiveMarker = QStringLiteral(" /s");

class Expansion {
public:
    Expansion(const FileListOptions &options) : options(options)
    {
        if (!options.excludedPath.isEmpty())
            excluded = comparable(options.excludedPath);
    }

    void addLine(const QString &line)
    {
        QString pattern = line.trimmed();
        bool recursive = false;
        if (pattern.endsWith(RecursiveMarker, Qt::CaseInsensitive)) {
            recursive = true;
            pattern = pattern.chopped(RecursiveMarker.size()).trimmed();
        }
        // An empty line, or one that names a folder with a trailing slash, adds nothing.
        if (pattern.isEmpty() || pattern.endsWith(QLatin1Char('/')))
            return;
        const QString absolute = QDir::cleanPath(QFileInfo(pattern).absoluteFilePath());
        const int slash = int(absolute.lastIndexOf(QLatin1Char('/')));
        // Resolving the folder lets a line written in another case find the folder as it exists;
        // the name part stays a pattern.
        const QString folder = pathcase::resolveAbsolute(absolute.left(slash));
        const QString namePattern = absolute.mid(slash + 1);
        if (!QFileInfo(folder).isDir())
            return;
        addFolder(folder, namePattern, recursive);
    }

    QList<ListedFile> files;

private:
    // Uses the canonical path when the file exists. Otherwise it uses the canonical parent folder
    // plus the file name, so an archive that does not exist yet still compares equal to its path
    // once created.
    static QString comparable(const QString &path)
    {
        const QFileInfo info(path);
        const QString canonical = info.canonicalFilePath();
        if (!canonical.isEmpty())
            return canonical;
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        return (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') +
               info.fileName();
    }

    void addFolder(const QString &folder, const QString &namePattern, bool recursive)
    {
        const QDir dir(folder);
        if (recursive) {
            // Symbolic links to folders are not descended, so a link back to a parent cannot loop.
            const QStringList subfolders = dir.entryList(
                QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                QDir::Name | QDir::IgnoreCase);
            for (const QString &sub : subfolders)
                addFolder(dir.filePath(sub), namePattern, true);
        }
        // Without * or ?, the pattern is compared with each whole name, ignoring case.
        const bool wildcard = namePattern.contains(QLatin1Char('*')) ||
                              namePattern.contains(QLatin1Char('?'));
        const QStringList names =
            dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
        for (const QString &name : names) {
            const bool match = wildcard ? pathcase::wildcardMatch(namePattern, name)
                                        : name.compare(namePattern, Qt::CaseInsensitive) == 0;
            if (match)
                addFile(dir.filePath(name));
        }
    }

    void addFile(const QString &path)
    {
        const QFileInfo info(path);
        if (!info.exists() || info.isDir())
            return;
        // seen holds paths as listed, so a file matched by several lines under the same path is
        // added once.
        if (seen.contains(path))
            return;
        if (!excluded.isEmpty() && comparable(path) == excluded)
            return;
        if (options.incremental && !fileattr::archiveAttributeSet(path))
            return;
        seen.insert(path);
        files.append({path, path.toLower()});
    }

    const FileListOptions &options;
    QString excluded;
    QSet<QString> seen;
};

} // namespace

QList<ListedFile> expandFileList(const QStringList &lines, const FileListOptions &options)
{
    Expansion expansion(options);
    for (const QString &line : lines)
        expansion.addLine(line);
    return expansion.files;
}
