#pragma once
// Layout constants of the backup archive and the little-endian integers it
// is made of. Every integer of the archive is 32-bit signed little-endian.

#include <QByteArray>
#include <QtGlobal>

namespace archive {

// Raw bytes taken from a file for one chunk, and the size of the buffer a
// chunk is compressed into and inflated into.
inline constexpr int ChunkSize = 16384;
// Room kept free at the end of a volume: one chunk plus 100 bytes. No chunk
// starts once the volume holds MaxSize - VolumeReserve bytes.
inline constexpr qint64 VolumeReserve = ChunkSize + 100;
// Smallest useful MaxSize: a continuation volume (data mark only) must still
// take at least one chunk, or volumes would follow one another forever.
inline constexpr qint64 MinimumMaxSize = VolumeReserve + 4 + 1;

// "EC2" and a zero byte, in front of the chunks of every file (and of every
// continuation volume).
inline const QByteArray DataMark = QByteArrayLiteral("EC2\0");
// Name of the file-identity entry.
inline const QByteArray FileListName = QByteArrayLiteral("FILE:LIST");
// Name of the entry that sends the reader to the next volume: the prefix and
// the volume number in three digits.
inline const QByteArray NextDiskPrefix = QByteArrayLiteral("NEXT:DISK");
inline constexpr int NextDiskNameLength = 12;
inline constexpr int MaxVolumeNumber = 999;

// Longest name and title a reader accepts; longer lengths are treated as a
// damaged archive rather than allocated.
inline constexpr qint32 MaxNameLength = 4096;
inline constexpr qint32 MaxTitleLength = 65536;

inline void appendInt32(QByteArray &out, qint32 value)
{
    const auto u = quint32(value);
    const char bytes[4] = {char(u & 0xff), char((u >> 8) & 0xff), char((u >> 16) & 0xff),
                           char((u >> 24) & 0xff)};
    out.append(bytes, 4);
}

inline qint32 int32At(const char *p)
{
    const auto *b = reinterpret_cast<const unsigned char *>(p);
    return qint32(quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) |
                  (quint32(b[3]) << 24));
}

// Texts of the archive are 8-bit. Written here as UTF-8 (the file system's
// encoding); read as UTF-8 when valid, otherwise as Latin-1 (archives made on
// Windows hold the ANSI code page).
QByteArray encodeText(const QString &text);
QString decodeText(const QByteArray &bytes);

// The name of volume number `volume` (1 = the second volume) of the archive
// `archiveName`: the extension replaced by the number in three digits.
QString volumeFileName(const QString &archiveName, int volume);

// "NEXT:DISK" followed by the number in three digits.
QByteArray nextDiskName(int volume);

} // namespace archive
