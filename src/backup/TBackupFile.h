#pragma once
// TBackupFile: packs a list of files into one compressed archive, optionally
// spread over volumes of limited size, and unpacks it again.
//
// The published properties carry their documented names as Qt properties
// (Version, BackupTitle, BackupMode, CompressionLevel, RestoreMode, MaxSize,
// SetArchiveFlag, RestoreFullPath, SaveFileID); the events are callbacks
// (OnProgress, OnNeedDisk, OnRestoreFile, OnFileRestored, OnError). Without
// OnNeedDisk the disk prompt, and without OnError the error box, go through
// the dialogs service.
//
// Chunks are compressed and inflated by worker threads while the caller's
// thread reads and writes, in order; the bytes written are those of the
// sequential writer. Everything else (events, dialogs, files) happens on the
// caller's thread.

#include "BackupErrors.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QFileDevice;
class QIODevice;

struct TBackupEntry {
    QString name;        // as stored ("FILE:LIST" for the file-identity list)
    qint32 fileDate = 0; // packed date and time
    qint64 size = 0;     // bytes after decoding
};

struct TBackupListing {
    QString title = QStringLiteral("Database");
    qint32 totalSize = 0;
    qint32 fileCount = 0;
    QList<TBackupEntry> entries;
};

class TBackupFile : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Version READ version WRITE setVersion)
    Q_PROPERTY(QString BackupTitle READ backupTitle WRITE setBackupTitle)
    Q_PROPERTY(TBackupMode BackupMode READ backupMode WRITE setBackupMode)
    Q_PROPERTY(TCompressionLevel CompressionLevel READ compressionLevel WRITE setCompressionLevel)
    Q_PROPERTY(TRestoreMode RestoreMode READ restoreMode WRITE setRestoreMode)
    Q_PROPERTY(qint64 MaxSize READ maxSize WRITE setMaxSize)
    Q_PROPERTY(bool SetArchiveFlag READ setArchiveFlag WRITE setSetArchiveFlag)
    Q_PROPERTY(bool RestoreFullPath READ restoreFullPath WRITE setRestoreFullPath)
    Q_PROPERTY(bool SaveFileID READ saveFileID WRITE setSaveFileID)

public:
    enum TBackupMode { bmAll, bmIncremental };
    Q_ENUM(TBackupMode)
    enum TCompressionLevel { clFastest, clNone, clDefault, clMax };
    Q_ENUM(TCompressionLevel)
    enum TRestoreMode { rmAll, rmNoOverwrite, rmNewer, rmExisting, rmExistingNewer };
    Q_ENUM(TRestoreMode)

    // The archive name that reads from / writes to the owner's stream.
    static inline const QString StreamName = QStringLiteral(":STREAM");

    // Percent: 0..100. Setting `cont` to false stops the operation.
    using TProgressEvent = std::function<void(TBackupFile &sender, const QString &fileName,
                                              int percent, bool &cont)>;
    // Volume number (1 = the second volume); `cont` false cancels.
    using TNeedDiskEvent = std::function<void(TBackupFile &sender, quint16 diskId, bool &cont)>;
    // Before a restore writes `fileName`; `fa` is the stored date; may veto.
    using TRestoreFileEvent = std::function<void(TBackupFile &sender, const QString &fileName,
                                                 qint32 fa, bool &doRestore)>;
    // After `fileName` has been written, before its date is set and it is
    // closed. `stream` is the open file holding the restored data (a
    // temporary file that takes the target's place once closed).
    using TFileRestoredEvent =
        std::function<void(TBackupFile &sender, const QString &fileName, QFileDevice &stream)>;
    using TBackupErrorEvent =
        std::function<void(TBackupFile &sender, int error, const QString &errString)>;

    explicit TBackupFile(QObject *parent = nullptr);
    ~TBackupFile() override;

    // Each line: a file, a wildcard pattern, or a pattern and " /s" for its
    // folder tree. True when every file was stored and the end mark written.
    bool Backup(const QStringList &fileList, const QString &archiveName);
    // An empty target folder restores every file to its stored full path.
    // False when the archive does not exist, on an error (reported) or when
    // cancelled. Throws BackupArchiveError when the header cannot be read or
    // a data mark is wrong.
    bool Restore(const QString &archiveName, const QString &targetFolder);
    // Reads the header and every entry (decoding the chunks to count the
    // bytes) without writing anything. Fails and throws like Restore.
    bool List(const QString &archiveName, TBackupListing &listing);

    QString version() const { return QStringLiteral("5.00"); }
    void setVersion(const QString &) {}
    QString backupTitle() const { return title; }
    void setBackupTitle(const QString &value) { title = value; }
    TBackupMode backupMode() const { return mode; }
    // bmIncremental also sets SetArchiveFlag.
    void setBackupMode(TBackupMode value);
    TCompressionLevel compressionLevel() const { return level; }
    void setCompressionLevel(TCompressionLevel value) { level = value; }
    TRestoreMode restoreMode() const { return restoreWith; }
    void setRestoreMode(TRestoreMode value) { restoreWith = value; }
    // 0: one volume without limit. Otherwise at least 16489 bytes, so that
    // every volume takes at least one chunk; smaller values fail a backup
    // with error 4.
    qint64 maxSize() const { return volumeLimit; }
    void setMaxSize(qint64 value) { volumeLimit = value; }
    bool setArchiveFlag() const { return clearArchiveFlag; }
    void setSetArchiveFlag(bool value) { clearArchiveFlag = value; }
    bool restoreFullPath() const { return fullPath; }
    void setRestoreFullPath(bool value) { fullPath = value; }
    bool saveFileID() const { return fileIds; }
    void setSaveFileID(bool value) { fileIds = value; }

    // The owner's streams for ":STREAM" (not owned). The write stream must
    // be open for writing, the read stream for reading. A multi-volume
    // archive on streams swaps them in OnNeedDisk.
    void setWriteStream(QIODevice *stream) { writeDevice = stream; }
    QIODevice *writeStream() const { return writeDevice; }
    void setReadStream(QIODevice *stream) { readDevice = stream; }
    QIODevice *readStream() const { return readDevice; }

    // Worker threads for the chunks; 0 works sequentially on the caller's
    // thread. Defaults to the number of cores.
    void setThreadCount(int value) { threads = value; }
    int threadCount() const { return threads; }

    // Run-time state.
    int errorCode() const { return error; }
    bool busy() const { return running; }
    qint64 totalSize() const { return total; }
    qint64 processedBytes() const { return processed; }
    int fileCount() const { return files; }
    int filesWritten() const { return written; }
    // The file being processed, or the entry that stopped the operation.
    QString currentFile() const { return current; }
    // True after a restore or listing read the archive's end mark.
    bool endMarkRead() const { return reachedEnd; }

    TProgressEvent OnProgress;
    TNeedDiskEvent OnNeedDisk;
    TRestoreFileEvent OnRestoreFile;
    TFileRestoredEvent OnFileRestored;
    TBackupErrorEvent OnError;

private:
    friend class BackupRun;
    friend class RestoreRun;

    void begin();
    void finish();
    void fail(int code);
    // Reports processed * 100 / total; false once the operation must stop.
    bool progress(const QString &fileName);
    bool progressAt(const QString &fileName, int percent);
    bool askForDisk(int volume);
    void keepInterfaceAlive();

    QString title = QStringLiteral("Database");
    TBackupMode mode = bmAll;
    TCompressionLevel level = clMax;
    TRestoreMode restoreWith = rmAll;
    qint64 volumeLimit = 0;
    bool clearArchiveFlag = false;
    bool fullPath = true;
    bool fileIds = true;
    QIODevice *writeDevice = nullptr;
    QIODevice *readDevice = nullptr;
    int threads;

    int error = 0;
    bool continueFlag = true;
    bool running = false;
    qint64 total = 0;
    qint64 processed = 0;
    int files = 0;
    int written = 0;
    QString current;
    bool reachedEnd = false;
};
