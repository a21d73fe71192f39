/*
 * Builds the identity-list text from the listed files and saves it to a temporary file that the
 * backup stores as an entry.
 */
#include "FileIdentityList.h"

#include "ArchiveFormat.h"
#include "FileAttributes.h"

#include <QDir>
#include <QFileInfo>

QByteArray fileIdentityText(const QList<ListedFile> &files)
{
    QByteArray text;
    for (const ListedFile &file : files) {
        const QFileInfo info(file.path);
        // Files that no longer exist get no line.
        if (!info.exists())
            continue;
        // Each line is the stored name, a tab, the packed age, '=', the size and CR LF, e.g.
        // "/data/a.txt\t<age>=120\r\n".
        text += archive::encodeText(file.storedName) + '\t' +
                QByteArray::number(fileattr::fileAge(file.path)) + '=' +
                QByteArray::number(info.size()) + "\r\n";
    }
    return text;
}

std::unique_ptr<QTemporaryFile> saveFileIdentityList(const QByteArray &text)
{
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/FIDXXXXXX"));
    // On a short write or a failed flush, the returned null drops the unique_ptr, which deletes
    // the temporary file.
    if (!file->open() || file->write(text) != text.size() || !file->flush())
        return nullptr;
    return file;
}
