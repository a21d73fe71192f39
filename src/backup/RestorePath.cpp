/*
 * Turns a stored archive name into the path a restore writes. Backslashes become slashes, the
 * drive or root prefix is stripped and "." parts are dropped. The remaining parts go below the
 * program root, "/" or the target folder, and pathcase::resolve then matches their spelling to
 * existing entries.
 */
#include "RestorePath.h"

#include "PathCase.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

enum class Prefix { Drive, Root, None };

Prefix prefixOf(const QString &name)
{
    // Only an ASCII letter, a colon and a slash count as a drive, so "c:/x" is Drive while "c:x"
    // is None.
    if (name.size() >= 3 && name[0].isLetter() && name[0].unicode() < 128 &&
        name[1] == QLatin1Char(':') && name[2] == QLatin1Char('/'))
        return Prefix::Drive;
    // A leading "//" is not taken as the root, so such a name has no prefix and needs a target
    // folder.
    if (name.startsWith(QLatin1Char('/')) && !name.startsWith(QLatin1String("//")))
        return Prefix::Root;
    return Prefix::None;
}

} // namespace

std::optional<QString> restoreTargetPath(const QString &storedName, const RestorePathRules &rules)
{
    if (storedName.contains(QChar(0)))
        return std::nullopt;
    QString name = storedName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const Prefix prefix = prefixOf(name);
    const QString rest = prefix == Prefix::Drive  ? name.mid(3)
                         : prefix == Prefix::Root ? name.mid(1)
                                                  : name;
    QStringList parts;
    for (const QString &part : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return std::nullopt;
        if (part != QLatin1String("."))
            parts << part;
    }
    // A trailing slash names a folder, and a name made only of prefixes or dots, such as "c:/./",
    // leaves no parts; neither has a file to write.
    if (parts.isEmpty() || name.endsWith(QLatin1Char('/')))
        return std::nullopt;

    QString base;
    if (rules.targetFolder.isEmpty()) {
        if (prefix == Prefix::None)
            return std::nullopt;
        base = prefix == Prefix::Drive ? rules.programRoot : QStringLiteral("/");
    } else {
        base = QDir::cleanPath(QFileInfo(rules.targetFolder).absoluteFilePath());
        // Without full paths only the file part is kept, so "c:/a/b/x.fdb" becomes x.fdb directly
        // in the target folder.
        if (!rules.restoreFullPath)
            parts = QStringList{parts.last()};
    }
    return pathcase::resolve(base, parts);
}
