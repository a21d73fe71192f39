/*
 * Saves a zip package as a new file. It first checks that the target is free and its folder
 * exists. It then writes every entry under a dot-prefixed scratch name in the same folder and
 * renames that onto the target only when the whole write succeeded.
 */
#include "PackageFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace docx {

namespace {

QString cannotWrite(const QString &path, const QString &reason)
{
    return QStringLiteral("Impossibile scrivere il file \"%1\"!\r%2").arg(QDir::toNativeSeparators(path), reason);
}

// A name beside path that no file has yet.
QString scratchName(const QString &path)
{
    const QFileInfo info(path);
    QString candidate;
    do {
        // For example, report.docx gives .report.docx.0a1b2c3d.tmp: a random 32-bit value as eight
        // hex digits, drawn again until no such file exists.
        candidate = info.dir().filePath(QStringLiteral(".%1.%2.tmp")
                                            .arg(info.fileName())
                                            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    } while (QFileInfo::exists(candidate));
    return candidate;
}

} // namespace

QString saveNewPackage(const QString &path, const QList<ZipEntry> &entries)
{
    if (QFileInfo::exists(path))
        return cannotWrite(path, QStringLiteral("Il file esiste già."));
    const QFileInfo info(path);
    if (!info.dir().exists())
        return cannotWrite(path, QStringLiteral("La cartella non esiste."));

    const QString scratch = scratchName(path);
    QString reason;
    if (!writeZip(scratch, entries, reason)) {
        QFile::remove(scratch);
        return cannotWrite(path, reason);
    }
    // QFile::rename never replaces an existing file.
    QFile file(scratch);
    if (!file.rename(path)) {
        // If another file took the name after the first check, the user is told it exists instead
        // of getting the raw rename error.
        const QString why = QFileInfo::exists(path) ? QStringLiteral("Il file esiste già.") : file.errorString();
        QFile::remove(scratch);
        return cannotWrite(path, why);
    }
    return {};
}

} // namespace docx
