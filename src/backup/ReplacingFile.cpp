/*
 * Writes a restored file into a temporary file beside its target and renames it over the target
 * only on commit, so the target holds either the old file or the complete new one. The constructor
 * follows a symbolic link to the file it points at. open creates the temporary file and gives it
 * the target's permissions, or the umask-derived default for a new file. commit flushes, closes
 * and renames, and returns false if open was never called.
 */
#include "ReplacingFile.h"

#include <QFileInfo>

#include <cstdio>
#include <sys/stat.h>

namespace {

// The process's file creation mask, without changing it.
QFile::Permissions defaultPermissions()
{
    // 022 is the fallback when /proc/self/status cannot be read or has no Umask line that parses.
    mode_t mask = 022;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                // The field is octal after the six-character "Umask:" label, so "Umask:\t0027"
                // gives 027.
                const uint value = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    mask = mode_t(value);
            }
        }
    }
    // With mask 027: 0666 & ~027 = 0640, which gives owner read and write, group read, and nothing
    // for others.
    const mode_t mode = 0666 & ~mask;
    QFile::Permissions p;
    if (mode & S_IRUSR) p |= QFile::ReadOwner | QFile::ReadUser;
    if (mode & S_IWUSR) p |= QFile::WriteOwner | QFile::WriteUser;
    if (mode & S_IRGRP) p |= QFile::ReadGroup;
    if (mode & S_IWGRP) p |= QFile::WriteGroup;
    if (mode & S_IROTH) p |= QFile::ReadOther;
    if (mode & S_IWOTH) p |= QFile::WriteOther;
    return p;
}

} // namespace

ReplacingFile::ReplacingFile(const QString &target) : finalName(target)
{
    const QFileInfo info(target);
    if (info.isSymLink()) {
        const QString linked = info.symLinkTarget();
        if (!linked.isEmpty())
            finalName = linked;
    }
}

bool ReplacingFile::open()
{
    const QFileInfo info(finalName);
    if (info.isDir())
        return false;
    // QTemporaryFile replaces the trailing XXXXXX with a unique suffix, so the file sits in the
    // target's folder and the later rename stays on one file system.
    file = std::make_unique<QTemporaryFile>(finalName + QStringLiteral(".XXXXXX"));
    if (!file->open())
        return false;
    file->setPermissions(info.exists() ? info.permissions() : defaultPermissions());
    return true;
}

bool ReplacingFile::commit()
{
    if (!file || !file->flush())
        return false;
    const QString temporary = file->fileName();
    file->close();
    if (file->error() != QFileDevice::NoError)
        return false;
    // rename replaces an existing target in one step. On failure the temporary file keeps its
    // auto-remove flag.
    if (std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(finalName).constData()) != 0)
        return false;
    // After the rename the temporary name no longer exists, so auto-remove is turned off.
    file->setAutoRemove(false);
    return true;
}
