#pragma once
// What the archive needs of a file's attributes: its date in the packed form
// and the archive attribute.
//
// The archive attribute is kept as the extended attribute
// "user.quadrivo.archived", holding the modification time (nanoseconds since
// the epoch, decimal) at which the file was last archived. The attribute is
// "set" (the file needs archiving) when that value is absent or differs from
// the file's current modification time. On a file system without extended
// attributes it is always set.

#include <QString>
#include <QtGlobal>

class QFileDevice;

namespace fileattr {

inline constexpr const char *ArchivedAttribute = "user.quadrivo.archived";

// Packed date and time (local) of the file's modification time; -1 when it
// cannot be read or written in the packed form.
qint32 fileAge(const QFileDevice &openFile);
qint32 fileAge(const QString &path);

// Sets the modification time of an open file to a packed date; false when
// the value is not a real date or the time cannot be set.
bool setFileAge(QFileDevice &openFile, qint32 packed);

bool archiveAttributeSet(const QString &path);
// Records the current modification time as archived. Fails silently where
// extended attributes are not supported (the attribute then stays set).
void clearArchiveAttribute(const QString &path);

} // namespace fileattr
