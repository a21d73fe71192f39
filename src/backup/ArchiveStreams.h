#pragma once
// The archive's volumes as one sequence of bytes: the writer counts the
// bytes of the current volume and moves to the next volume file on request;
// the reader reads exact amounts and opens the next volume on request. The
// archive name ":STREAM" uses a device supplied by the owner instead of
// files (neither opened nor closed here).

#include <QIODevice>
#include <QString>
#include <memory>

class QFile;

class ArchiveWriter {
public:
    ArchiveWriter();
    ~ArchiveWriter();

    // Creates (replacing) the file `path`, or takes `stream` when given.
    bool openVolume(const QString &path, QIODevice *stream);
    bool write(const char *data, qint64 length);
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
    bool writeInt32(qint32 value);
    // Bytes written to the current volume.
    qint64 volumePosition() const { return position; }
    // Flushes and closes the current volume file; false when data could not
    // be written.
    bool closeVolume();

private:
    std::unique_ptr<QFile> file;
    QIODevice *device = nullptr;
    qint64 position = 0;
};

class ArchiveReader {
public:
    ArchiveReader();
    ~ArchiveReader();

    bool openVolume(const QString &path, QIODevice *stream);
    // Exactly `length` bytes, or false.
    bool read(char *data, qint64 length);
    bool readInt32(qint32 &value);
    void closeVolume();

private:
    std::unique_ptr<QFile> file;
    QIODevice *device = nullptr;
};
