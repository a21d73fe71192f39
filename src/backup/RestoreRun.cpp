// TBackupFile::Restore and TBackupFile::List: read the header, then entry by
// entry decide, decode the chunks (following "NEXT:DISK" to the next volume)
// and finish each file once its last chunk has been read.
//
// A file is written to a temporary file beside its target and put in place
// with a rename when complete, so a damaged archive, a full disk or a cancel
// never leaves a half-written file where the old one was.

#include "TBackupFile.h"

#include "ArchiveFormat.h"
#include "ArchiveStreams.h"
#include "ChunkCodec.h"
#include "ChunkPipeline.h"
#include "DosDateTime.h"
#include "FileAttributes.h"
#include "ProgramPaths.h"
#include "ReplacingFile.h"
#include "RestorePath.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Pipeline job that inflates one slot's input into its output and records 1 on success or 0 on
// failure; the pipeline creates instances with the factory passed in RestoreRun's constructor.
class InflateWork final : public ChunkWork {
public:
    void run(ChunkSlot &slot) override
    {
        slot.status = inflater.inflate(slot.in, slot.inLength, slot.out, slot.outLength) ? 1 : 0;
    }

private:
    ChunkInflater inflater;
};

// The entry whose chunks are being read.
struct Pending {
    // Count is used only for listings, and Write only once a ReplacingFile has opened. Skip covers
    // the file-identity list, entries refused by the mode or the event, and folders that could not
    // be made.
    enum Action { Skip, Write, Count };
    Action action = Skip;
    QString name;    // stored name
    QString target;  // where it is written
    qint32 date = 0;
    qint64 size = 0;
    std::unique_ptr<ReplacingFile> file; // uncommitted data is removed with it
};

enum class Step { Ok, Stop };

} // namespace

class RestoreRun {
public:
    // The archive name is compared with StreamName ignoring case, so ":stream" also reads from the
    // owner's read stream.
    RestoreRun(TBackupFile &component, const QString &archiveName, const QString &targetFolder,
               TBackupListing *listing)
        : c(component), archiveName(archiveName),
          fromStream(archiveName.compare(TBackupFile::StreamName, Qt::CaseInsensitive) == 0),
          listing(listing), pipeline(component.threads, [] { return std::make_unique<InflateWork>(); })
    {
        // A slash is appended, so "/tmp/x" and "/tmp/x/" give the same rules.
        rules.targetFolder = targetFolder;
        if (!rules.targetFolder.isEmpty() && !rules.targetFolder.endsWith(QLatin1Char('/')))
            rules.targetFolder += QLatin1Char('/');
        rules.restoreFullPath = component.fullPath;
        rules.programRoot = programRoot();
    }

    // Clears running even when a BackupArchiveError thrown from readHeader or decodeChunks leaves
    // run before finish.
    ~RestoreRun() { c.running = false; }

    bool run()
    {
        c.begin();
        // A missing archive or stream returns false without any report, since error is still 0 and
        // finish is not reached.
        if (fromStream ? !c.readDevice : !QFileInfo(archiveName).isFile()) {
            c.running = false;
            return false;
        }
        readHeader();
        readEntries();
        // On an error or a cancel the unfinished entry is dropped, which removes its temporary
        // file and leaves its target as it was.
        if (c.error != 0 || !c.continueFlag)
            pending.reset();
        in.closeVolume();
        const bool ok = c.error == 0 && c.continueFlag;
        // The last progress call reports 100 percent with an empty name, even after a failure.
        c.progressAt(QString(), 100);
        c.finish();
        return ok;
    }

private:
    void readHeader()
    {
        qint32 titleLength = 0, total = 0, count = 0;
        QByteArray title;
        if (!in.openVolume(archiveName, fromStream ? c.readDevice : nullptr) ||
            !in.readInt32(titleLength) || titleLength < 0 || titleLength > archive::MaxTitleLength)
            throw BackupArchiveError(beReadArchive);
        title.resize(titleLength);
        if (!in.read(title.data(), titleLength) || !in.readInt32(total) || !in.readInt32(count))
            throw BackupArchiveError(beReadArchive);
        // The total is read as unsigned 32-bit, so a header value of -1 counts as 4294967295 bytes
        // for the percentage.
        c.total = qint64(quint32(total));
        if (listing) {
            listing->title = archive::decodeText(title);
            listing->totalSize = total;
            listing->fileCount = count;
        }
    }

    void readEntries()
    {
        while (c.continueFlag) {
            qint32 length = 0;
            if (!in.readInt32(length))
                return archiveUnreadable();
            // A zero length is the end mark: the last entry is finished and endMarkRead becomes
            // true.
            if (length == 0) {
                c.reachedEnd = true;
                finishPending();
                return;
            }
            // Negative lengths are passed over without reading any bytes.
            if (length < 0)
                continue;
            // The buffer is capped at MaxNameLength + 1, so a huge length allocates nothing large
            // before it is refused.
            QByteArray name(qMin(length, archive::MaxNameLength + 1), Qt::Uninitialized);
            if (length > archive::MaxNameLength || !in.read(name.data(), length))
                return archiveUnreadable();
            // A volume marker is not a new entry: the pending entry stays open, and its chunks go
            // on in the next volume.
            if (name.startsWith(archive::NextDiskPrefix)) {
                continueOnNextVolume(name);
                continue;
            }
            // A new name means the previous entry is complete, so it is committed first; a failed
            // commit clears continueFlag and ends the loop here.
            finishPending();
            if (!c.continueFlag)
                return;
            qint32 date = 0;
            if (!in.readInt32(date))
                return archiveUnreadable();
            if (startEntry(name, date) == Step::Stop)
                return;
            decodeChunks();
        }
    }

    void archiveUnreadable() { c.fail(beReadArchive); }

    Step startEntry(const QByteArray &storedName, qint32 date)
    {
        pending = std::make_unique<Pending>();
        pending->name = archive::decodeText(storedName);
        pending->date = date;
        c.current = pending->name;
        if (listing) {
            pending->action = Pending::Count;
            return Step::Ok;
        }
        // The file-identity list keeps action Skip, so its chunks are read past without being
        // decoded.
        if (storedName == archive::FileListName)
            return Step::Ok; // never written
        const std::optional<QString> target = restoreTargetPath(pending->name, rules);
        if (!target) {
            c.fail(beReadFile); // a name that would leave the target folder
            return Step::Stop;
        }
        pending->target = *target;
        c.current = *target;
        // A refused entry keeps Skip, so decodeChunks still reads past its chunks.
        if (!shouldWrite(*target, date))
            return Step::Ok;
        const QString folder = QFileInfo(*target).absolutePath();
        QDir().mkpath(folder);
        // A folder that could not be made skips the entry without failing the run.
        if (!QFileInfo(folder).isDir())
            return Step::Ok;
        pending->file = std::make_unique<ReplacingFile>(*target);
        // A target that is a folder, or a temporary file that cannot be created beside it, stops
        // the whole restore with beReadFile.
        if (!pending->file->open()) {
            c.fail(beReadFile);
            return Step::Stop;
        }
        pending->action = Pending::Write;
        return Step::Ok;
    }

    bool shouldWrite(const QString &target, qint32 date)
    {
        const QFileInfo info(target);
        const bool exists = info.exists();
        // older is evaluated only for an existing target. For a missing one it stays false, so
        // rmExistingNewer skips the entry while rmNewer writes it through !exists.
        const bool older = exists && dosdate::older(fileattr::fileAge(target), date);
        bool write = false;
        switch (c.restoreWith) {
        case TBackupFile::rmAll:
            write = true;
            break;
        case TBackupFile::rmNoOverwrite:
            write = !exists;
            break;
        case TBackupFile::rmNewer:
            write = !exists || older;
            break;
        case TBackupFile::rmExisting:
            write = exists;
            break;
        case TBackupFile::rmExistingNewer:
            write = exists && older;
            break;
        }
        // The event receives the mode's decision in write and may change it either way.
        if (c.OnRestoreFile)
            c.OnRestoreFile(c, target, date, write);
        return write;
    }

    // The data mark and the chunks up to the chunk end, into the pending
    // entry (written, counted or skipped).
    void decodeChunks()
    {
        char mark[4];
        if (!in.read(mark, 4))
            return c.fail(beReadFile);
        // A wrong data mark throws instead of setting error, so finish does not report it.
        if (QByteArray(mark, 4) != archive::DataMark)
            throw BackupArchiveError(beInvalidArchive);
        const Pending::Action action = pending ? pending->action : Pending::Skip;
        bool atEnd = false;
        int readError = 0;
        for (;;) {
            // Chunks are read ahead while the pipeline has room, so several inflate at once.
            // Results are then taken oldest first, which keeps the written bytes in archive order.
            while (!atEnd && readError == 0 && !pipeline.full()) {
                qint32 n = 0;
                if (!in.readInt32(n)) {
                    readError = beReadFile;
                    break;
                }
                if (n == 0) {
                    atEnd = true;
                    break;
                }
                // The sign marks a stored chunk: n = -300 means 300 bytes copied as they are,
                // while a positive n means compressed bytes to inflate.
                const qint64 length = n < 0 ? -qint64(n) : qint64(n);
                if (length > archive::ChunkSize) {
                    readError = beReadFile;
                    break;
                }
                ChunkSlot &slot = pipeline.prepare();
                // The chunk is read even when skipped, so the reader stays positioned at the next
                // length.
                if (!in.read(slot.in, length)) {
                    readError = beReadFile;
                    break;
                }
                // Skipped chunks are read but never submitted, so nothing of them is taken below.
                if (action == Pending::Skip)
                    continue;
                slot.inLength = int(length);
                slot.passThrough = n < 0;
                pipeline.submit();
            }
            // A read error is reported only after the chunks already submitted have been written.
            if (pipeline.empty())
                break;
            const ChunkSlot &slot = pipeline.takeOldest();
            if (!slot.passThrough && slot.status == 0) {
                c.fail(beCompression);
                pipeline.discard();
                return;
            }
            const char *data = slot.passThrough ? slot.in : slot.out;
            const int length = slot.passThrough ? slot.inLength : slot.outLength;
            // size counts decoded bytes for both Count and Write; listings take their entry sizes
            // from it.
            pending->size += length;
            if (action == Pending::Write) {
                if (pending->file->device().write(data, length) != length) {
                    c.fail(beReadFile);
                    pipeline.discard();
                    return;
                }
                // processed grows only by written bytes, and progress divides it by the header
                // total.
                c.processed += length;
            }
            c.keepInterfaceAlive();
            // Progress is reported only while writing; a cancel discards the chunks still in the
            // pipeline.
            if (action == Pending::Write && !c.progress(pending->target)) {
                pipeline.discard();
                return;
            }
        }
        if (readError != 0)
            c.fail(readError);
    }

    // "NEXT:DISK" and three digits: the pending entry goes on in the next
    // volume, after its data mark.
    void continueOnNextVolume(const QByteArray &name)
    {
        const QByteArray digits = name.mid(archive::NextDiskPrefix.size());
        // The suffix must be exactly three digits; "NEXT:DISK002" gives volume 2.
        bool numeric = digits.size() == 3;
        for (char ch : digits)
            numeric = numeric && ch >= '0' && ch <= '9';
        if (!numeric)
            return archiveUnreadable();
        const int volume = digits.toInt();
        in.closeVolume();
        const QString path = archive::volumeFileName(archiveName, volume);
        // The prompt repeats until the volume file exists. For a stream one prompt is enough, as
        // the owner swaps the read stream in OnNeedDisk.
        do {
            if (!c.askForDisk(volume))
                return;
        } while (!fromStream && !QFileInfo(path).isFile());
        if ((fromStream && !c.readDevice) ||
            !in.openVolume(path, fromStream ? c.readDevice : nullptr))
            return archiveUnreadable();
        // The next volume begins with the data mark of the continued entry, so decoding resumes
        // for the same pending entry.
        decodeChunks();
    }

    void finishPending()
    {
        if (!pending)
            return;
        // The entry is moved out first so it cannot stay pending; its ReplacingFile is destroyed
        // when this method returns.
        std::unique_ptr<Pending> entry = std::move(pending);
        if (entry->action == Pending::Count && listing)
            listing->entries.append({entry->name, entry->date, entry->size});
        if (entry->action != Pending::Write)
            return;
        ++c.written;
        if (c.OnFileRestored)
            c.OnFileRestored(c, entry->target, entry->file->device());
        fileattr::setFileAge(entry->file->device(), entry->date);
        // A failed commit leaves the old target in place; the temporary file goes when entry is
        // destroyed.
        if (!entry->file->commit())
            c.fail(beReadFile);
    }

    TBackupFile &c;
    const QString archiveName;
    const bool fromStream;
    TBackupListing *listing;
    RestorePathRules rules;
    ArchiveReader in;
    ChunkPipeline pipeline;
    std::unique_ptr<Pending> pending;
};

bool TBackupFile::Restore(const QString &archiveName, const QString &targetFolder)
{
    if (running)
        return false;
    // Neither Restore nor List starts while a run is active; begin sets running, and finish or the
    // RestoreRun destructor clears it.
    RestoreRun run(*this, archiveName, targetFolder, nullptr);
    return run.run();
}

bool TBackupFile::List(const QString &archiveName, TBackupListing &listing)
{
    if (running)
        return false;
    // The listing is reset first, so after a stop it holds only what was read up to then.
    listing = TBackupListing();
    RestoreRun run(*this, archiveName, QString(), &listing);
    return run.run();
}
