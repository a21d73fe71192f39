/*
 * Gives a file's modification time in the packed DOS form and sets it from that form. Also keeps
 * the archive attribute as an extended attribute holding the nanosecond modification time recorded
 * at the last archiving: archiveAttributeSet compares the stored value with the current time, and
 * clearArchiveAttribute writes the current time.
 */
#include "FileAttributes.h"

#include "DosDateTime.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/xattr.h>

namespace fileattr {

namespace {

bool modificationNanos(const QString &path, qint64 &nanos)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    // Seconds and nanoseconds are combined into one count: 1 s and 5 ns give 1000000005.
    nanos = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

} // namespace

qint32 fileAge(const QFileDevice &openFile)
{
    return dosdate::pack(openFile.fileTime(QFileDevice::FileModificationTime));
}

qint32 fileAge(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return -1;
    return dosdate::pack(info.lastModified());
}

bool setFileAge(QFileDevice &openFile, qint32 packed)
{
    const QDateTime moment = dosdate::unpack(packed);
    if (!moment.isValid())
        return false;
    // Buffered data are written first, because a later write would change the time just set.
    openFile.flush();
    return openFile.setFileTime(moment, QFileDevice::FileModificationTime);
}

bool archiveAttributeSet(const QString &path)
{
    qint64 nanos = 0;
    // A file that cannot be stat'ed counts as needing archiving.
    if (!modificationNanos(path, nanos))
        return true;
    char value[32];
    // At most 31 bytes are read, leaving room for the terminator. A missing attribute, a file
    // system without extended attributes and an error all give n <= 0, which counts as set.
    const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), ArchivedAttribute, value,
                                 sizeof value - 1);
    if (n <= 0)
        return true;
    value[n] = '\0';
    // Any difference from the current modification time means the file changed after it was last
    // archived.
    return QByteArray(value, int(n)) != QByteArray::number(nanos);
}

void clearArchiveAttribute(const QString &path)
{
    qint64 nanos = 0;
    if (!modificationNanos(path, nanos))
        return;
    const QByteArray value = QByteArray::number(nanos);
    ::setxattr(QFile::encodeName(path).constData(), ArchivedAttribute, value.constData(),
               size_t(value.size()), 0);
}

} // namespace fileattr
