// Feeds arbitrary bytes to the restore side of the archive component: a
// restore into a scratch folder and a listing, both from a stream. Damaged
// input must end in an error code or a raised BackupArchiveError, never in
// a crash, an unbounded allocation or a file outside the scratch folder.

#include "TBackupFile.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir &scratch()
{
    static QTemporaryDir *dir = new QTemporaryDir(
        QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/fuzz-restore-XXXXXX")
                                  : QDir::tempPath() + QStringLiteral("/fuzz-restore-XXXXXX"));
    return *dir;
}

void readThrough(TBackupFile &component, const QByteArray &bytes, bool list)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    component.setReadStream(&buffer);
    int disks = 0;
    // Continue twice on the same stream, then cancel.
    component.OnNeedDisk = [&disks](TBackupFile &, quint16, bool &cont) { cont = ++disks <= 2; };
    try {
        if (list) {
            TBackupListing listing;
            component.List(TBackupFile::StreamName, listing);
        } else {
            component.Restore(TBackupFile::StreamName, scratch().path() + QStringLiteral("/t"));
        }
    } catch (const BackupArchiveError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    TBackupFile component;
    component.OnError = [](TBackupFile &, int, const QString &) {};
    // Both the sequential and the threaded pipeline.
    component.setThreadCount(size % 2 == 0 ? 0 : 2);
    component.setRestoreFullPath(size % 3 != 0);

    readThrough(component, bytes, false);
    const QStringList left =
        QDir(scratch().path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!(left.isEmpty() || left == QStringList{QStringLiteral("t")}))
        abort(); // something was written outside the target folder
    QDir(scratch().path() + QStringLiteral("/t")).removeRecursively();

    readThrough(component, bytes, true);
    return 0;
}
