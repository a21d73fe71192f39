/*
 * Moves archive bytes through an owned QFile or a caller's QIODevice: each openVolume first closes
 * the previous volume, and the write and read calls loop until every requested byte has moved.
 * closeVolume closes only an owned file; a supplied stream is just dropped.
 */
#include "ArchiveStreams.h"

#include "ArchiveFormat.h"

#include <QFile>

ArchiveWriter::ArchiveWriter() = default;
ArchiveWriter::~ArchiveWriter() = default;

bool ArchiveWriter::openVolume(const QString &path, QIODevice *stream)
{
    closeVolume();
    // Resetting here makes volumePosition count the bytes of the current volume only.
    position = 0;
    if (stream) {
        device = stream;
        return device->isWritable();
    }
    file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.reset();
        return false;
    }
    device = file.get();
    return true;
}

bool ArchiveWriter::write(const char *data, qint64 length)
{
    if (!device)
        return false;
    // Partial writes continue from where they stopped; a zero or negative result fails, with the
    // bytes already written still counted.
    while (length > 0) {
        const qint64 n = device->write(data, length);
        if (n <= 0)
            return false;
        data += n;
        length -= n;
        position += n;
    }
    return true;
}

bool ArchiveWriter::writeInt32(qint32 value)
{
    QByteArray bytes;
    archive::appendInt32(bytes, value);
    return write(bytes);
}

bool ArchiveWriter::closeVolume()
{
    bool ok = true;
    if (file) {
        // Both the flush result and the final error state count, so buffered data that never
        // reaches the disk makes this return false.
        ok = file->flush();
        file->close();
        ok = ok && file->error() == QFileDevice::NoError;
        file.reset();
    }
    device = nullptr;
    return ok;
}

ArchiveReader::ArchiveReader() = default;
ArchiveReader::~ArchiveReader() = default;

bool ArchiveReader::openVolume(const QString &path, QIODevice *stream)
{
    closeVolume();
    if (stream) {
        device = stream;
        return device->isReadable();
    }
    file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        file.reset();
        return false;
    }
    device = file.get();
    return true;
}

bool ArchiveReader::read(char *data, qint64 length)
{
    if (!device)
        return false;
    while (length > 0) {
        const qint64 n = device->read(data, length);
        // On a sequential device zero bytes means none yet, so it waits up to 30 seconds;
        // otherwise it fails, possibly after consuming part of the request.
        if (n <= 0) {
            if (n == 0 && device->isSequential() && device->waitForReadyRead(30000))
                continue;
            return false;
        }
        data += n;
        length -= n;
    }
    return true;
}

bool ArchiveReader::readInt32(qint32 &value)
{
    char bytes[4];
    if (!read(bytes, 4))
        return false;
    value = archive::int32At(bytes);
    return true;
}

void ArchiveReader::closeVolume()
{
    if (file)
        file->close();
    file.reset();
    device = nullptr;
}
