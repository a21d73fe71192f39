// The chunks are compressed and inflated on several threads; the archive's
// bytes must be exactly those of the sequential writer.

#include "BackupTestSupport.h"

#include "ArchiveFormat.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Main file first, then volumes 1, 2, … up to the first missing one. Two archives can then be
// compared volume by volume with ==.
QList<QByteArray> volumesOf(const QString &archiveName)
{
    QList<QByteArray> volumes{readFile(archiveName)};
    for (int i = 1; QFileInfo::exists(archive::volumeFileName(archiveName, i)); ++i)
        volumes << readFile(archive::volumeFileName(archiveName, i));
    return volumes;
}

// Deletes the main file and then numbered volumes until the first removal fails.
void removeVolumes(const QString &archiveName)
{
    QFile::remove(archiveName);
    for (int i = 1; QFile::remove(archive::volumeFileName(archiveName, i)); ++i) {
    }
}

} // namespace

TEST(ParallelWriter, WritesTheSequentialWritersBytes)
{
    QTemporaryDir dir;
    // A large compressible file, 300,001 random bytes followed by sample data, an empty file, and
    // exactly five 16384-byte chunks.
    const QStringList files = {dir.path() + "/testo.bin", dir.path() + "/misto.bin",
                               dir.path() + "/vuoto.bin", dir.path() + "/esatto.bin"};
    writeFile(files[0], sampleData(2500000, 11));
    writeFile(files[1], randomData(300001, 12) + sampleData(700000, 13));
    writeFile(files[2], {});
    writeFile(files[3], sampleData(16384 * 5, 14));

    for (auto level : {TBackupFile::clFastest, TBackupFile::clNone, TBackupFile::clDefault,
                       TBackupFile::clMax}) {
        for (qint64 maxSize : {qint64(0), qint64(300000)}) {
            SCOPED_TRACE(testing::Message() << "level " << int(level) << " max " << maxSize);
            QList<QList<QByteArray>> results;
            // Each thread count writes its own archive. results[0], from thread count 0, is the
            // reference every other run is compared with.
            for (int threads : {0, 1, 2, 5}) {
                const QString archiveName = dir.path() + QStringLiteral("/t%1.bck").arg(threads);
                RecordingComponent r;
                r.component.setThreadCount(threads);
                r.component.setCompressionLevel(level);
                r.component.setMaxSize(maxSize);
                r.component.setSaveFileID(false);
                ASSERT_TRUE(r.component.Backup(files, archiveName));
                results << volumesOf(archiveName);
                removeVolumes(archiveName);
            }
            // No limit gives a single file; a 300,000-byte limit gives several volumes.
            EXPECT_EQ(results[0].size() > 1, maxSize != 0);
            for (int i = 1; i < results.size(); ++i)
                EXPECT_TRUE(results[i] == results[0]) << "thread count index " << i;
        }
    }
}

// One archive, split at 400,000 bytes by default settings, is restored with 0, 1 and 3 threads,
// and each output must equal the source.
TEST(ParallelWriter, ParallelRestoreMatchesSequentialRestore)
{
    QTemporaryDir dir;
    const QString source = dir.path() + "/dati.bin";
    const QByteArray data = randomData(200000, 21) + sampleData(1500000, 22);
    writeFile(source, data);
    RecordingComponent writer;
    writer.component.setMaxSize(400000);
    ASSERT_TRUE(writer.component.Backup({source}, dir.path() + "/a.bck"));
    for (int threads : {0, 1, 3}) {
        RecordingComponent r;
        r.component.setThreadCount(threads);
        // Without the full path, the file lands directly in the target as dati.bin.
        r.component.setRestoreFullPath(false);
        const QString target = dir.path() + QStringLiteral("/out%1").arg(threads);
        ASSERT_TRUE(r.component.Restore(dir.path() + "/a.bck", target));
        EXPECT_TRUE(readFile(target + "/dati.bin") == data) << threads;
    }
}
