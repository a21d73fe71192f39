// Backup then restore: files of the sizes around a chunk and a large one,
// at every compression level, with and without the file-identity list; the
// exact layout of small archives; dates and events.

#include "BackupTestSupport.h"

#include "ArchiveFormat.h"
#include "DosDateTime.h"
#include "FileAttributes.h"

#include <QBuffer>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Fixed modification date set on sources, so the restored date can be compared exactly.
const QDateTime OldDate(QDate(2021, 6, 15), QTime(9, 30, 12));

void setDate(const QString &path, const QDateTime &moment)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(moment, QFileDevice::FileModificationTime));
}

// One test case: source size, compression level, and whether the identity list is saved.
struct RoundTripCase {
    qint64 size;
    TBackupFile::TCompressionLevel level;
    bool fileId;
};

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

} // namespace

TEST_P(RoundTrip, RestoresTheSameBytesAndDate)
{
    const RoundTripCase c = GetParam();
    QTemporaryDir dir;
    const QString source = dir.path() + "/Sorgente/Dati.bin";
    // The seed is the size, so each size gets different content.
    const QByteArray data = sampleData(c.size, quint32(c.size));
    writeFile(source, data);
    setDate(source, OldDate);
    const QString archiveName = dir.path() + "/copia.bck";

    RecordingComponent r;
    r.component.setCompressionLevel(c.level);
    r.component.setSaveFileID(c.fileId);
    ASSERT_TRUE(r.component.Backup({source}, archiveName));
    EXPECT_TRUE(r.errors.isEmpty());
    // fileCount is 1 even when the identity list is saved.
    EXPECT_EQ(r.component.fileCount(), 1);

    TBackupListing listing;
    ASSERT_TRUE(r.component.List(archiveName, listing));
    // The identity list adds one leading entry, so the data file is always the last entry.
    ASSERT_EQ(listing.entries.size(), c.fileId ? 2 : 1);
    EXPECT_EQ(listing.fileCount, 1);
    const TBackupEntry &stored = listing.entries.last();
    EXPECT_EQ(stored.name, source.toLower());
    EXPECT_EQ(stored.size, c.size);
    EXPECT_EQ(stored.fileDate, dosdate::pack(OldDate));
    if (c.fileId) {
        EXPECT_EQ(listing.entries.first().name, "FILE:LIST");
    }

    const QString target = dir.path() + "/Ripristino";
    // A flat restore puts the file in the target as "dati.bin", the lowercased stored name.
    r.component.setRestoreFullPath(false);
    ASSERT_TRUE(r.component.Restore(archiveName, target));
    EXPECT_EQ(r.component.filesWritten(), 1);
    const QString restored = target + "/dati.bin";
    EXPECT_EQ(readFile(restored), data);
    EXPECT_EQ(fileattr::fileAge(restored), dosdate::pack(OldDate));
    // Only the data file is in the target; the identity list is never written out.
    EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Hidden), QStringList{"dati.bin"});
}

INSTANTIATE_TEST_SUITE_P(
    SizesLevelsAndFileList, RoundTrip,
    ::testing::ValuesIn([] {
        std::vector<RoundTripCase> cases;
        // Sizes 0, exactly one chunk (16384), one byte over (16385) and 3 MiB + 17 (3,145,745
        // bytes). With four levels and with or without the list, that makes 4 × 4 × 2 = 32 cases.
        for (qint64 size : {qint64(0), qint64(16384), qint64(16385), qint64(3 * 1024 * 1024 + 17)})
            for (auto level : {TBackupFile::clFastest, TBackupFile::clNone, TBackupFile::clDefault,
                               TBackupFile::clMax})
                for (bool fileId : {false, true})
                    cases.push_back({size, level, fileId});
        return cases;
    }()),
    [](const auto &info) {
        // Builds the test name from size and level number, adding "_fileid" when the list is
        // saved, for example "size16385_level" followed by the level's number.
        return "size" + std::to_string(info.param.size) + "_level" +
               std::to_string(int(info.param.level)) + (info.param.fileId ? "_fileid" : "");
    });

// Checks the exact bytes of a one-file archive whose file is empty.
TEST(ArchiveLayout, EmptyFileIsDataMarkThenChunkEnd)
{
    QTemporaryDir dir;
    const QString source = dir.path() + "/vuoto.txt";
    writeFile(source, {});
    const QString archiveName = dir.path() + "/a.bck";
    RecordingComponent r;
    r.component.setBackupTitle("Titolo");
    r.component.setSaveFileID(false);
    ASSERT_TRUE(r.component.Backup({source}, archiveName));

    const QByteArray name = source.toLower().toUtf8();
    QByteArray expected;
    // The title is stored as its length, 6, followed by its bytes.
    archive::appendInt32(expected, 6);
    expected += "Titolo";
    archive::appendInt32(expected, 0); // total size
    archive::appendInt32(expected, 1); // file count
    // The name is stored as its byte length followed by the UTF-8 lowercase path.
    archive::appendInt32(expected, qint32(name.size()));
    expected += name;
    archive::appendInt32(expected, fileattr::fileAge(source));
    // The explicit length keeps the trailing NUL; a plain C string would stop before it and give
    // three bytes.
    expected += QByteArray("EC2\0", 4);
    archive::appendInt32(expected, 0); // chunk end
    archive::appendInt32(expected, 0); // end mark
    EXPECT_EQ(readFile(archiveName), expected);
}

// 16384 bytes of 'a' make one compressed chunk. One more byte adds a second chunk of one byte,
// stored raw with length −1.
TEST(ArchiveLayout, ChunksSplitAt16384AndShortChunkIsStoredRaw)
{
    QTemporaryDir dir;
    const QString one = dir.path() + "/uno.bin", two = dir.path() + "/due.bin";
    writeFile(one, QByteArray(16384, 'a'));
    writeFile(two, QByteArray(16384, 'a') + "b");
    for (const auto &[path, expected] : {std::pair{one, 1}, std::pair{two, 2}}) {
        RecordingComponent r;
        r.component.setSaveFileID(false);
        const QString archiveName = path + ".bck";
        ASSERT_TRUE(r.component.Backup({path}, archiveName));
        const QList<ChunkRecord> chunks = chunkRecords(readFile(archiveName), true);
        ASSERT_EQ(chunks.size(), expected);
        EXPECT_GT(chunks[0].length, 0); // compressed
        if (expected == 2) {
            EXPECT_EQ(chunks[1].length, -1); // one byte, raw
        }
    }
}

TEST(ArchiveLayout, IncompressibleChunksAreStoredRaw)
{
    QTemporaryDir dir;
    const QString source = dir.path() + "/rumore.bin";
    const QByteArray noise = randomData(40000);
    writeFile(source, noise);
    RecordingComponent r;
    r.component.setSaveFileID(false);
    ASSERT_TRUE(r.component.Backup({source}, dir.path() + "/a.bck"));
    const QList<ChunkRecord> chunks = chunkRecords(readFile(dir.path() + "/a.bck"), true);
    // 40,000 random bytes split into 16384 + 16384 + 7232. Each chunk is stored raw, and a
    // negative length gives its size, so the last is −7232.
    ASSERT_EQ(chunks.size(), 3);
    EXPECT_EQ(chunks[0].length, -16384);
    EXPECT_EQ(chunks[2].length, -(40000 - 2 * 16384));
    ASSERT_TRUE(r.component.Restore(dir.path() + "/a.bck", dir.path() + "/out"));
    // The full-path restore rebuilds the lowercase source path below "out".
    EXPECT_EQ(readFile(dir.path() + "/out" + source.toLower()), noise);
}

TEST(Events, ProgressRunsFromZeroToHundredAndCancelStops)
{
    QTemporaryDir dir;
    const QString source = dir.path() + "/f.bin";
    writeFile(source, sampleData(200000));
    RecordingComponent r;
    QList<int> percents;
    r.component.OnProgress = [&](TBackupFile &, const QString &, int percent, bool &) {
        percents << percent;
    };
    ASSERT_TRUE(r.component.Backup({source}, dir.path() + "/a.bck"));
    // At least three progress events: the first at 0, the last at 100, and the values never
    // decrease.
    ASSERT_GE(percents.size(), 3);
    EXPECT_EQ(percents.first(), 0);
    EXPECT_EQ(percents.last(), 100);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));

    // A cancel from the progress event: false, no error, no end mark.
    r.component.OnProgress = [](TBackupFile &, const QString &, int percent, bool &cont) {
        // Cancels once progress reaches 30 percent.
        cont = percent < 30;
    };
    EXPECT_FALSE(r.component.Backup({source}, dir.path() + "/b.bck"));
    // A cancel returns false but sets no error code and raises no error event, and the component
    // is no longer busy.
    EXPECT_EQ(r.component.errorCode(), 0);
    EXPECT_TRUE(r.errors.isEmpty());
    EXPECT_FALSE(r.component.busy());
    // Restoring it ends early: the archive has no end mark.
    r.component.OnProgress = nullptr;
    // The cancelled archive has no end mark, so restoring it fails and endMarkRead stays false.
    EXPECT_FALSE(r.component.Restore(dir.path() + "/b.bck", dir.path() + "/out"));
    EXPECT_FALSE(r.component.endMarkRead());
}

TEST(Events, RestoreVetoAndFileRestoredSeeTheTarget)
{
    QTemporaryDir dir;
    const QString a = dir.path() + "/a.txt", b = dir.path() + "/b.txt";
    writeFile(a, "alfa");
    writeFile(b, "beta");
    RecordingComponent r;
    ASSERT_TRUE(r.component.Backup({a, b}, dir.path() + "/x.bck"));
    QStringList asked;
    // Called with the target path and the stored date for each file. Only b.txt is allowed.
    r.component.OnRestoreFile = [&](TBackupFile &, const QString &name, qint32 fa, bool &doIt) {
        asked << name;
        EXPECT_EQ(fa, fileattr::fileAge(name == dir.path() + "/out/a.txt" ? a : b));
        doIt = name.endsWith("b.txt");
    };
    r.component.setRestoreFullPath(false);
    ASSERT_TRUE(r.component.Restore(dir.path() + "/x.bck", dir.path() + "/out"));
    EXPECT_EQ(asked, (QStringList{dir.path() + "/out/a.txt", dir.path() + "/out/b.txt"}));
    // FileRestored fires only for the file the veto let through.
    EXPECT_EQ(r.restoredFiles, QStringList{dir.path() + "/out/b.txt"});
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/out/a.txt"));
    EXPECT_EQ(readFile(dir.path() + "/out/b.txt"), "beta");
}

TEST(Streams, WithoutADeviceNothingIsWritten)
{
    QTemporaryDir dir;
    writeFile(dir.path() + "/s.bin", "dati");
    const QString saved = QDir::currentPath();
    // The current directory is the temporary one, so a file created under the stream's name would
    // show up in the final listing.
    QDir::setCurrent(dir.path());
    RecordingComponent r;
    EXPECT_FALSE(r.component.Backup({dir.path() + "/s.bin"}, TBackupFile::StreamName));
    EXPECT_FALSE(r.component.Restore(TBackupFile::StreamName, dir.path() + "/out"));
    QDir::setCurrent(saved);
    // With no devices set, the two calls together raise a single beWriteArchive error.
    EXPECT_EQ(r.errors, QList<int>{beWriteArchive});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"s.bin"});
}

TEST(Streams, BackupAndRestoreThroughOwnerDevices)
{
    QTemporaryDir dir;
    const QString source = dir.path() + "/s.bin";
    const QByteArray data = sampleData(100000);
    writeFile(source, data);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    RecordingComponent r;
    r.component.setWriteStream(&buffer);
    ASSERT_TRUE(r.component.Backup({source}, TBackupFile::StreamName));
    EXPECT_TRUE(buffer.isOpen()); // the owner's device stays open
    buffer.close();

    // A second buffer reads the very byte array the first one wrote, and is set as the read stream
    // for the restore.
    QBuffer input(&buffer.buffer());
    input.open(QIODevice::ReadOnly);
    r.component.setReadStream(&input);
    ASSERT_TRUE(r.component.Restore(TBackupFile::StreamName, dir.path() + "/out"));
    EXPECT_EQ(readFile(dir.path() + "/out" + source.toLower()), data);
}
