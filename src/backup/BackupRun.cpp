// TBackupFile::Backup: expands the file list, writes the header, then every
// file as an entry of chunks, moving to a new volume when the current one is
// full, and the end mark when nothing failed.

#include "TBackupFile.h"

#include "ArchiveFormat.h"
#include "ArchiveStreams.h"
#include "ChunkCodec.h"
#include "ChunkPipeline.h"
#include "FileAttributes.h"
#include "FileIdentityList.h"
#include "FileListExpansion.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Compresses each submitted chunk with its own ChunkCompressor, so every worker thread and the
// caller's thread keeps separate compressor state; the result (Compressed, Stored or Failed) goes
// into the slot's status for storeData to read.
class CompressWork final : public ChunkWork {
public:
    explicit CompressWork(TBackupFile::TCompressionLevel level) : compressor(level) {}
    void run(ChunkSlot &slot) override
    {
        slot.status = compressor.compress(slot.in, slot.inLength, slot.out, slot.outLength);
    }

private:
    ChunkCompressor compressor;
};

// Reads up to `length` bytes; fewer only at the end of the file; -1 on error.
qint64 readChunk(QFile &file, char *data, qint64 length)
{
    // Loops because a single read may return fewer bytes than asked before the end of the file, so
    // every chunk but a file's last is full. With a 40,000-byte file and 16,384-byte chunks, the
    // calls give 16384, then 16384, then 7232, and the next call returns 0.
    qint64 total = 0;
    while (total < length) {
        const qint64 n = file.read(data + total, length - total);
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        total += n;
    }
    return total;
}

// One archive entry. isFileList marks the file-identity list, which keeps its own archive name, is
// not counted in files and never has its archive attribute cleared.
struct Entry {
    QString path;       // file to read
    QByteArray name;    // name written into the archive
    bool isFileList = false;
};

} // namespace

class BackupRun {
public:
    // Output goes to c.writeDevice instead of a file when the archive name equals
    // TBackupFile::StreamName, ignoring case. The pipeline gets component.threads workers, each
    // with a CompressWork at the component's level, which is captured by value.
    BackupRun(TBackupFile &component, const QString &archiveName)
        : c(component), archiveName(archiveName),
          toStream(archiveName.compare(TBackupFile::StreamName, Qt::CaseInsensitive) == 0),
          pipeline(component.threads, [level = component.level] {
              return std::make_unique<CompressWork>(level);
          })
    {
    }

    bool run(const QStringList &lines)
    {
        // The volume is closed even after a failure. A close failure is reported only when nothing
        // failed before, so the first error stays the recorded one. Resetting fileList deletes the
        // temporary identity list, and progress 100 and finish happen on both success and failure.
        c.begin();
        bool ok = store(lines);
        if (!out.closeVolume() && ok) {
            c.fail(beWriteArchive);
            ok = false;
        }
        fileList.reset();
        c.progressAt(QString(), 100);
        c.finish();
        return ok;
    }

private:
    bool store(const QStringList &lines)
    {
        FileListOptions options;
        // A file archive is excluded from its own file list so it is never backed up into itself;
        // a stream has no file to exclude.
        options.excludedPath = toStream ? QString() : archiveName;
        options.incremental = c.mode == TBackupFile::bmIncremental;
        const QList<ListedFile> listed = expandFileList(lines, options);

        // The entry loop below stops as soon as continueFlag is false.
        c.continueFlag = true;
        c.progressAt(QString(), 0);
        QList<Entry> entries;
        for (const ListedFile &file : listed) {
            entries.append({file.path, archive::encodeText(file.storedName), false});
            const QFileInfo info(file.path);
            // total sums the sizes of the files that exist now and goes into the header before any
            // file is written; a file that vanishes later still counts.
            if (info.exists())
                c.total += info.size();
        }
        // The identity list is saved to a temporary file and prepended so that it is the first
        // entry; its size is added to total.
        if (c.fileIds) {
            const QByteArray text = fileIdentityText(listed);
            fileList = saveFileIdentityList(text);
            if (!fileList) {
                c.fail(beFileIdList);
                return false;
            }
            entries.prepend({fileList->fileName(), archive::FileListName, true});
            c.total += text.size();
        }

        // A nonzero volume limit below MinimumMaxSize is refused before anything is written; a
        // limit of 0 means one volume with no size check.
        if (c.volumeLimit != 0 && c.volumeLimit < archive::MinimumMaxSize) {
            c.fail(beWriteArchive);
            return false;
        }
        if ((toStream && !c.writeDevice) ||
            !out.openVolume(archiveName, toStream ? c.writeDevice : nullptr) ||
            !writeHeader(int(entries.size()) - (c.fileIds ? 1 : 0))) {
            c.fail(beWriteArchive);
            return false;
        }

        for (const Entry &entry : entries) {
            if (!c.continueFlag)
                break;
            if (!QFileInfo::exists(entry.path))
                continue;
            if (!storeFile(entry))
                return false;
        }
        // The end mark (a zero Int32) is written only when the run was neither cancelled nor
        // failed, so an interrupted archive ends without it.
        if (!c.continueFlag || c.error != 0)
            return false;
        if (!out.writeInt32(0)) {
            c.fail(beWriteArchive);
            return false;
        }
        return true;
    }

    bool writeHeader(int fileCount)
    {
        const QByteArray title = archive::encodeText(c.title);
        // The total is written as its low 32 bits: 5 GiB (5,368,709,120) is written as
        // 1,073,741,824.
        return out.writeInt32(qint32(title.size())) && out.write(title) &&
               out.writeInt32(qint32(quint32(quint64(c.total)))) && out.writeInt32(fileCount);
    }

    // An entry is laid out as name length, name, packed file age, then the data; the archive
    // attribute is cleared only after the data are fully stored.
    bool storeFile(const Entry &entry)
    {
        // c.current is the name shown by progress; for the identity list it is the archive name
        // instead of the temporary path.
        c.current = entry.isFileList ? QString::fromLatin1(archive::FileListName) : entry.path;
        if (!out.writeInt32(qint32(entry.name.size())) || !out.write(entry.name)) {
            c.fail(beWriteArchive);
            return false;
        }
        QFile file(entry.path);
        if (!file.open(QIODevice::ReadOnly)) {
            c.fail(beReadFile);
            return false;
        }
        // fileAge returns -1 when the date cannot be packed, and -1 is then written as the age.
        if (!out.writeInt32(fileattr::fileAge(file))) {
            c.fail(beWriteArchive);
            return false;
        }
        if (!storeData(file))
            return false;
        file.close();
        if (!entry.isFileList) {
            if (c.clearArchiveFlag)
                fileattr::clearArchiveAttribute(entry.path);
            ++c.files;
        }
        return true;
    }

    // The data mark, the chunks (across volumes) and the chunk end.
    bool storeData(QFile &file)
    {
        if (!out.write(archive::DataMark))
            return writeFailed();
        bool readFailed = false;
        bool atEnd = false;
        for (;;) {
            // Reads and submits chunks until the pipeline is full, the file ends or a read fails,
            // so up to a full window of chunks compresses while the oldest is written.
            while (!atEnd && !readFailed && !pipeline.full()) {
                ChunkSlot &slot = pipeline.prepare();
                const qint64 n = readChunk(file, slot.in, archive::ChunkSize);
                if (n < 0)
                    readFailed = true;
                else if (n == 0)
                    atEnd = true;
                else {
                    slot.inLength = int(n);
                    pipeline.submit();
                }
            }
            if (pipeline.empty())
                break;
            // The file still has data: a chunk is waiting.
            if (volumeFull() && !nextVolume())
                return stop();
            const ChunkSlot &slot = pipeline.takeOldest();
            if (slot.status == ChunkCompressor::Failed) {
                c.fail(beCompression);
                return stop();
            }
            const bool compressed = slot.status == ChunkCompressor::Compressed;
            const int length = compressed ? slot.outLength : slot.inLength;
            // The sign of the length tells the form: a 16384-byte chunk compressed to 5000 bytes
            // is written as 5000 followed by the stream, and a stored one as -16384 followed by
            // the raw bytes. Zero is kept for the chunk end, which is why an empty read is never
            // submitted.
            if (!out.writeInt32(compressed ? length : -length) ||
                !out.write(compressed ? slot.out : slot.in, length))
                return writeFailed();
            // Progress counts raw bytes, so processed moves toward total whether a chunk was
            // compressed or stored.
            c.processed += slot.inLength;
            c.keepInterfaceAlive();
            if (!c.progress(c.current))
                return stop();
        }
        // A read failure is reported only after the chunks read before it have been written.
        if (readFailed) {
            c.fail(beWriteArchive);
            return false;
        }
        if (!out.writeInt32(0))
            return writeFailed();
        return true;
    }

    bool volumeFull() const
    {
        // The volume counts as full once its position reaches the limit minus VolumeReserve; a
        // limit of 0 never fills.
        return c.volumeLimit != 0 &&
               out.volumePosition() >= c.volumeLimit - archive::VolumeReserve;
    }

    // Ends this volume's part of the file and continues on the next volume.
    bool nextVolume()
    {
        // A zero ends this volume's chunks. It is followed by the next disk's name, and after the
        // next volume opens, a new DataMark continues the same file's chunks.
        if (!out.writeInt32(0))
            return writeFailed();
        // volume is 0 for the first volume, so the first added volume is 1; going past
        // MaxVolumeNumber fails.
        if (++volume > archive::MaxVolumeNumber) {
            c.fail(beWriteArchive);
            return false;
        }
        const QByteArray name = archive::nextDiskName(volume);
        if (!out.writeInt32(qint32(name.size())) || !out.write(name) || !out.closeVolume())
            return writeFailed();
        // A false answer from askForDisk ends the backup with no failure recorded here.
        if (!c.askForDisk(volume))
            return false;
        if ((toStream && !c.writeDevice) ||
            !out.openVolume(archive::volumeFileName(archiveName, volume),
                            toStream ? c.writeDevice : nullptr) ||
            !out.write(archive::DataMark))
            return writeFailed();
        return true;
    }

    bool writeFailed()
    {
        c.fail(beWriteArchive);
        return stop();
    }

    bool stop()
    {
        // Waits for work in flight and forgets the submitted chunks, so no worker still uses a
        // slot after the run stops.
        pipeline.discard();
        return false;
    }

    TBackupFile &c;
    const QString archiveName;
    const bool toStream;
    ArchiveWriter out;
    ChunkPipeline pipeline;
    std::unique_ptr<QTemporaryFile> fileList;
    // Number of the volume being written; 0 for the first.
    int volume = 0;
};

bool TBackupFile::Backup(const QStringList &fileList, const QString &archiveName)
{
    // Returns false at once while running is set.
    if (running)
        return false;
    BackupRun run(*this, archiveName);
    return run.run(fileList);
}
