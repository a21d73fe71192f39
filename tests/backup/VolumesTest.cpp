// Archives spread over volumes of limited size.

#include "BackupTestSupport.h"

#include "ArchiveFormat.h"
#include "ScriptedDialogs.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Each test gets a fresh temporary directory with two source files, 1,100,000 and 1,200,000 bytes,
// and the archive path to write in it.
class Volumes : public ::testing::Test {
protected:
    void SetUp() override
    {
        first = dir.path() + "/primo.bin";
        second = dir.path() + "/secondo.bin";
        firstData = randomData(1100000, 3);
        secondData = sampleData(900000, 4) + randomData(300000, 5);
        writeFile(first, firstData);
        writeFile(second, secondData);
        archiveName = dir.path() + "/copia.bck";
    }

    // Lists the archive, then volume 1, 2 and so on while each exists. It stops at the first
    // missing number, so any volume after a gap is not counted.
    QStringList volumeFiles() const
    {
        QStringList names{archiveName};
        for (int i = 1; QFileInfo::exists(archive::volumeFileName(archiveName, i)); ++i)
            names << archive::volumeFileName(archiveName, i);
        return names;
    }

    QTemporaryDir dir;
    QString first, second, archiveName;
    QByteArray firstData, secondData;
};

} // namespace

TEST_F(Volumes, NoChunkStartsInTheReserveAndTheContinuationRestores)
{
    // Every size must split the backup into at least two volumes, or the ASSERT_GE below fails;
    // MinimumMaxSize is the smallest size Backup accepts.
    for (qint64 maxSize : {qint64(1400000), qint64(100000), archive::MinimumMaxSize}) {
        SCOPED_TRACE(maxSize);
        RecordingComponent r;
        r.component.setMaxSize(maxSize);
        ASSERT_TRUE(r.component.Backup({first, second}, archiveName));
        const QStringList volumes = volumeFiles();
        ASSERT_GE(volumes.size(), 2);
        // The first volume needs no prompt, so N volumes give N-1 disk requests.
        ASSERT_EQ(r.disks.size(), volumes.size() - 1);
        for (int i = 0; i < volumes.size(); ++i) {
            const QByteArray bytes = readFile(volumes[i]);
            EXPECT_LE(bytes.size(), maxSize);
            // The second argument is true only for volume 0, so the first volume is parsed
            // differently from the continuations.
            const QList<ChunkRecord> chunks = chunkRecords(bytes, i == 0);
            if (i > 0) { // a continuation volume always takes a chunk
                EXPECT_FALSE(chunks.isEmpty());
            }
            for (const ChunkRecord &chunk : chunks)
                EXPECT_LT(chunk.offset, maxSize - archive::VolumeReserve);
            if (i > 0) {
                // Continuation i is requested as disk i, counting from 1.
                EXPECT_EQ(r.disks[i - 1], i);
                EXPECT_TRUE(bytes.startsWith(QByteArray("EC2\0", 4)));
            }
            // Every volume but the last ends with the name of the disk that follows it.
            if (i + 1 < volumes.size()) {
                EXPECT_TRUE(bytes.endsWith(archive::nextDiskName(i + 1)));
            }
        }

        const QString target = dir.path() + "/out";
        r.component.setRestoreFullPath(false);
        r.disks.clear();
        ASSERT_TRUE(r.component.Restore(archiveName, target));
        EXPECT_EQ(r.disks.size(), volumes.size() - 1);
        EXPECT_EQ(readFile(target + "/primo.bin"), firstData);
        EXPECT_EQ(readFile(target + "/secondo.bin"), secondData);
        // Without this, the next size's volumeFiles would also count continuation files left from
        // this one.
        for (const QString &v : volumes)
            QFile::remove(v);
    }
}

TEST_F(Volumes, WithoutMaxSizeThereIsOneVolume)
{
    RecordingComponent r;
    ASSERT_TRUE(r.component.Backup({first, second}, archiveName));
    EXPECT_FALSE(readFile(archiveName).contains("NEXT:DISK"));
    EXPECT_EQ(volumeFiles().size(), 1);
    EXPECT_TRUE(r.disks.isEmpty());
}

// With no OnNeedDisk handler, the prompts go through the dialogs. The first answer accepts disk 1
// and the second cancels disk 2. The texts show the disk numbers without leading zeros. A cancel
// makes Backup return false, but it sets error code 0 and shows no error dialog, and volume 2 is
// never written.
TEST_F(Volumes, DefaultPromptAsksForTheDiskWithoutLeadingZeros)
{
    ScriptedDialogs dialogs;
    dialogs.answer(true);
    dialogs.answer(false); // cancel at the third volume
    TBackupFile component;
    component.setMaxSize(600000);
    EXPECT_FALSE(component.Backup({first, second}, archiveName));
    EXPECT_EQ(dialogs.textsOf(DialogKind::Prompt),
              (QStringList{"Inserire dischetto 1 e cliccare OK per continuare.",
                           "Inserire dischetto 2 e cliccare OK per continuare."}));
    EXPECT_EQ(component.errorCode(), 0);
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Error).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(archive::volumeFileName(archiveName, 1)));
    EXPECT_FALSE(QFileInfo::exists(archive::volumeFileName(archiveName, 2)));
}

TEST_F(Volumes, RestoreAsksAgainUntilTheVolumeIsThereOrCancelled)
{
    RecordingComponent r;
    r.component.setMaxSize(600000);
    ASSERT_TRUE(r.component.Backup({first, second}, archiveName));
    const QString volume1 = archive::volumeFileName(archiveName, 1);
    const QString away = dir.path() + "/via.001";
    ASSERT_TRUE(QFile::rename(volume1, away));

    // Cancelled at the prompt: false, and the file being restored is not left behind.
    const QString target = dir.path() + "/out";
    r.component.setRestoreFullPath(false);
    r.disks.clear();
    // The first two answers accept and the restore looks for volume 1 again; the third cancels.
    // This gives three requests, each for disk 1.
    r.diskAnswers = {true, true, false};
    EXPECT_FALSE(r.component.Restore(archiveName, target));
    EXPECT_EQ(r.disks, (QList<int>{1, 1, 1}));
    EXPECT_EQ(r.component.errorCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(target + "/primo.bin"));
    // Hidden files are listed too, so no partial or temporary output may remain after a cancel.
    EXPECT_TRUE(QDir(target).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // The volume comes back while the prompt is shown.
    r.disks.clear();
    // The replacement handler leaves the bool untouched and moves the volume back during the
    // second prompt. The third request therefore already asks for disk 2.
    r.component.OnNeedDisk = [&](TBackupFile &, quint16 disk, bool &) {
        r.disks << disk;
        if (r.disks.size() == 2)
            QFile::rename(away, volume1);
    };
    ASSERT_TRUE(r.component.Restore(archiveName, target));
    // Only the first three requests are compared, because the later ones depend on how many
    // volumes the backup made.
    EXPECT_EQ(r.disks.mid(0, 3), (QList<int>{1, 1, 2}));
    EXPECT_EQ(readFile(target + "/primo.bin"), firstData);
    EXPECT_EQ(readFile(target + "/secondo.bin"), secondData);
}

// One byte below the minimum, the backup is refused: one beWriteArchive error is reported and no
// archive file is left.
TEST_F(Volumes, MaxSizeTooSmallForAChunkIsRefused)
{
    RecordingComponent r;
    r.component.setMaxSize(archive::MinimumMaxSize - 1);
    EXPECT_FALSE(r.component.Backup({first}, archiveName));
    EXPECT_EQ(r.errors, QList<int>{beWriteArchive});
    EXPECT_FALSE(QFileInfo::exists(archiveName));
}
