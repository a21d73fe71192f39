/*
 * Reads and edits the first 64 bytes of a database file's header page. readHeader accepts the page
 * only when its type byte is the header type and the major part of its structure version is 12;
 * backupState and clearBackupState both go through it before they touch the flags word. Two bits
 * of those flags hold the backup-lock state, and clearing them rewrites just those two bytes in
 * place.
 */
#include "DatabaseHeader.h"

#include <QFile>
#include <cstring>

namespace DatabaseHeader {

namespace {

// Page header: type (1 = database header) at 0; then in the database header
// page: page size at 16, on-disk structure version at 18, flags at 42.
constexpr int kTypeOffset = 0;
constexpr char kHeaderPageType = 1;
constexpr int kOdsOffset = 18;
constexpr int kFlagsOffset = 42;
constexpr quint16 kOdsMajor = 12;
constexpr quint16 kOdsMajorMask = 0x7FFF;
constexpr quint16 kBackupMask = 0x0C00;
constexpr quint16 kBackupStalled = 0x0400;
constexpr quint16 kBackupMerge = 0x0800;

quint16 le16(const char *p)
{
    // Little-endian: bytes 0x0C, 0x80 give 0x800C, which kOdsMajorMask turns into 12, so the top
    // bit does not count toward the version.
    return quint16(quint8(p[0]) | (quint8(p[1]) << 8));
}

bool readHeader(QFile &f, char (&header)[64])
{
    return f.read(header, sizeof header) == sizeof header && header[kTypeOffset] == kHeaderPageType
           && (le16(header + kOdsOffset) & kOdsMajorMask) == kOdsMajor;
}

} // namespace

BackupState backupState(const QString &path)
{
    QFile f(path);
    char header[64];
    if (!f.open(QIODevice::ReadOnly) || !readHeader(f, header))
        return BackupState::Unknown;
    // Both state bits set (0x0C00) matches no case and reports Unknown.
    switch (le16(header + kFlagsOffset) & kBackupMask) {
    case 0:
        return BackupState::Normal;
    case kBackupStalled:
        return BackupState::Stalled;
    case kBackupMerge:
        return BackupState::Merge;
    default:
        return BackupState::Unknown;
    }
}

bool clearBackupState(const QString &path, QString *error)
{
    QFile f(path);
    char header[64];
    if (!f.open(QIODevice::ReadWrite) || !readHeader(f, header)) {
        if (error)
            *error = QStringLiteral("Il file %1 non è un database Firebird leggibile").arg(path);
        return false;
    }
    const quint16 flags = le16(header + kFlagsOffset);
    // A header already in normal state is left unwritten and the call succeeds.
    if ((flags & kBackupMask) == 0)
        return true;
    // Only the two state bits change: flags 0x0401 become 0x0001, written back as bytes 0x01,
    // 0x00.
    const quint16 cleared = flags & quint16(~kBackupMask);
    const char bytes[2] = {char(cleared & 0xFF), char(cleared >> 8)};
    // The flush makes a write error show up here instead of when the file closes.
    if (!f.seek(kFlagsOffset) || f.write(bytes, 2) != 2 || !f.flush()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

} // namespace DatabaseHeader
