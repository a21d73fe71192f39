// Archives move both ways between the component and an independent reader
// and writer of the format (bck_format.py).

#include "BackupTestSupport.h"

#include "ArchiveFormat.h"
#include "FileAttributes.h"
#include "backup_commands.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Fixture shared by the interop tests. Because gtest builds a new fixture for each test, every
// test starts with its own temporary directory holding four files in two subfolders: a large file
// (1,300,000 sample bytes followed by 50,000 random bytes), an empty file, 20,000 random bytes,
// and exactly 16384 sample bytes.
class Interop : public ::testing::Test {
protected:
    // Writes files[i] with contents[i]. The two lists are kept parallel, so an index in a test
    // refers to a path and its expected bytes at the same time.
    void SetUp() override
    {
        files = {dir.path() + "/Database/Orario.FDB", dir.path() + "/Database/vuoto.txt",
                 dir.path() + "/Loghi/logo.bin", dir.path() + "/Loghi/esatto.bin"};
        contents = {sampleData(1300000, 31) + randomData(50000, 32), QByteArray(),
                    randomData(20000, 33), sampleData(16384, 34)};
        for (int i = 0; i < files.size(); ++i)
            writeFile(files[i], contents[i]);
    }

    QTemporaryDir dir;
    QStringList files;
    QList<QByteArray> contents;
};

// Lowercase hex SHA-256 of the bytes, compared with the "sha256" field of each entry the
// independent reader returns.
QString sha256(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

} // namespace

TEST_F(Interop, ArchivesOfTheAdminCommandAreReadByTheIndependentReader)
{
    // Three option sets: the defaults; no compression and no identity list; fastest compression
    // with a 400,000-byte volume limit and an explicit title.
    for (const QStringList &options :
         {QStringList{}, QStringList{"--level", "none", "--no-file-id"},
          QStringList{"--level", "fastest", "--max-size", "400000", "--title", "Prova"}}) {
        SCOPED_TRACE(options.join(' ').toStdString());
        const QString archiveName = dir.path() + "/copia.bck";
        // The source is given as one argument combining a wildcard with "/s". The checks below
        // expect all four files from both subfolders, so this spec must select recursively.
        ASSERT_EQ(adminBackup(QStringList{archiveName, dir.path() + "/*.* /s"} + options), 0);
        const QJsonObject doc = QJsonDocument::fromJson(runPythonTool({"read", archiveName})).object();
        EXPECT_TRUE(doc["end_mark"].toBool());
        EXPECT_EQ(doc["count"].toInt(), files.size());
        // With no --title option, the expected title is "Database".
        EXPECT_EQ(doc["title"].toString(), options.contains("Prova") ? "Prova" : "Database");
        QJsonArray entries = doc["entries"].toArray();
        // When the identity list is saved, its "FILE:LIST" entry comes first. It is checked and
        // removed so the remaining entries line up with the fixture files.
        const bool fileId = !options.contains("--no-file-id");
        if (fileId) {
            EXPECT_EQ(entries.first().toObject()["name"].toString(), "FILE:LIST");
            entries.removeFirst();
        }
        ASSERT_EQ(entries.size(), files.size());
        // Subfolders in name order: Database before Loghi; files ignoring case.
        const int order[] = {0, 1, 3, 2};
        // order maps an archive position to a fixture index. Database holds Orario.FDB and
        // vuoto.txt ('o' before 'v'), and Loghi holds esatto.bin before logo.bin, so positions 0
        // to 3 read files 0, 1, 3 and 2.
        for (int i = 0; i < files.size(); ++i) {
            const int k = order[i];
            // Stored names are the full source paths in lowercase.
            EXPECT_EQ(entries[i].toObject()["name"].toString(), files[k].toLower());
            EXPECT_EQ(entries[i].toObject()["size"].toInteger(), contents[k].size());
            EXPECT_EQ(entries[i].toObject()["sha256"].toString(), sha256(contents[k]));
            EXPECT_EQ(entries[i].toObject()["date"].toInteger(), fileattr::fileAge(files[k]));
        }
        // Removes the archive, then volumes 1, 2, … until a removal fails. The next option set
        // then cannot see leftover volumes from the split 400,000-byte run.
        QFile::remove(archiveName);
        for (int v = 1; QFile::remove(archive::volumeFileName(archiveName, v)); ++v) {
        }
    }
}

// Archives produced by the independent writer with Windows-style stored names must restore to the
// same bytes and dates at each level and volume limit.
TEST_F(Interop, ArchivesOfTheIndependentWriterRestoreBitExactly)
{
    const QString archiveName = dir.path() + "/windows.bck";
    // Backslash names with drive letters. The last one sits on another drive, so the restore must
    // handle more than one root.
    const QStringList stored = {"c:\\quadrivo\\database\\orario.fdb", "c:\\quadrivo\\database\\vuoto.txt",
                                "c:\\quadrivo\\loghi\\logo.bin", "d:\\altro\\esatto.bin"};
    // Four writer levels, each tried without a volume limit and with a 200,000-byte limit: eight
    // archives in all.
    for (const QString level : {"0", "1", "6", "9"}) {
        for (const QString maxSize : {"0", "200000"}) {
            SCOPED_TRACE((level + " " + maxSize).toStdString());
            // Each file is passed as "storedName=sourcePath". --file-id makes the writer add the
            // identity list as well.
            QStringList args{"write", archiveName, "--level", level, "--max-size", maxSize, "--file-id"};
            for (int i = 0; i < files.size(); ++i)
                args << stored[i] + "=" + files[i];
            runPythonTool(args);

            // A separate target for each level and limit, so one restore never sees files left by
            // another.
            const QString target = dir.path() + "/ripristino" + level + maxSize;
            RecordingComponent r;
            ASSERT_TRUE(r.component.Restore(archiveName, target));
            EXPECT_TRUE(r.errors.isEmpty());
            // Four files written: the identity list is not counted as a written file.
            EXPECT_EQ(r.component.filesWritten(), files.size());
            // On restore the drive letter is dropped and the stored lowercase path is rebuilt
            // below the target.
            const QStringList restored = {target + "/quadrivo/database/orario.fdb",
                                          target + "/quadrivo/database/vuoto.txt",
                                          target + "/quadrivo/loghi/logo.bin",
                                          target + "/altro/esatto.bin"};
            for (int i = 0; i < files.size(); ++i) {
                EXPECT_TRUE(readFile(restored[i]) == contents[i]) << restored[i].toStdString();
                EXPECT_EQ(fileattr::fileAge(restored[i]), fileattr::fileAge(files[i]));
            }
        }
    }
}

// With an empty target, Windows names are restored below the folder named by QUADRIVO_ROOT.
TEST_F(Interop, WindowsNamesWithoutTargetGoBelowTheProgramRoot)
{
    const QString root = dir.path() + "/radice";
    // A pre-existing database with mixed-case folders and file name, to see which spelling the
    // restore uses.
    writeFile(root + "/Quadrivo/Database/Orario.FDB", "database vecchio");
    const QString archiveName = dir.path() + "/windows.bck";
    runPythonTool({"write", archiveName, "--file-id", "c:\\quadrivo\\database\\orario.fdb=" + files[0],
                   "c:\\quadrivo\\loghi\\nuovo.bin=" + files[2]});
    // The variable is saved and put back straight after Restore, before any ASSERT can return
    // early, so later tests see the original value.
    const QByteArray savedRoot = qgetenv("QUADRIVO_ROOT");
    qputenv("QUADRIVO_ROOT", root.toUtf8());
    RecordingComponent r;
    const bool ok = r.component.Restore(archiveName, QString());
    qputenv("QUADRIVO_ROOT", savedRoot);
    ASSERT_TRUE(ok);
    // The existing database keeps its spelling; new folders take the stored one.
    EXPECT_TRUE(readFile(root + "/Quadrivo/Database/Orario.FDB") == contents[0]);
    // "Quadrivo" already existed and keeps its case, while the new "loghi" folder takes the stored
    // lowercase spelling.
    EXPECT_TRUE(readFile(root + "/Quadrivo/loghi/nuovo.bin") == contents[2]);
    // Only one file in Database, so no lowercase duplicate "orario.fdb" was created next to the
    // existing one.
    EXPECT_EQ(QDir(root + "/Quadrivo/Database").entryList(QDir::Files | QDir::Hidden),
              QStringList{"Orario.FDB"});
}

// For each level, the component's archive with a 300,000-byte limit must pass the independent
// reader's layout check. With no compression, it must also match the independent writer byte for
// byte.
TEST_F(Interop, EveryLevelKeepsTheWritersLayoutForTheIndependentReader)
{
    const QString ours = dir.path() + "/nostro.bck", theirs = dir.path() + "/loro.bck";
    const QString maxSize = "300000";
    for (auto level : {TBackupFile::clFastest, TBackupFile::clNone, TBackupFile::clDefault,
                       TBackupFile::clMax}) {
        SCOPED_TRACE(int(level));
        RecordingComponent r;
        r.component.setCompressionLevel(level);
        // Without the identity list, entries map one to one onto files, in the order files was
        // given.
        r.component.setSaveFileID(false);
        r.component.setMaxSize(maxSize.toLongLong());
        ASSERT_TRUE(r.component.Backup(files, ours));
        // r.disks bounds the volume comparison below.
        ASSERT_FALSE(r.disks.isEmpty());
        // --layout makes the reader also check that the volumes follow the given size limit.
        const QJsonObject doc =
            QJsonDocument::fromJson(runPythonTool({"read", ours, "--layout", maxSize})).object();
        const QJsonArray entries = doc["entries"].toArray();
        ASSERT_EQ(entries.size(), files.size());
        // Files 0 and 3 are sample data, file 1 is empty (no chunks) and file 2 is random. zlib
        // chunks are expected only for the sample files, and never at clNone.
        const bool compressible[] = {true, false, false, true};
        for (int i = 0; i < files.size(); ++i) {
            EXPECT_EQ(entries[i].toObject()["sha256"].toString(), sha256(contents[i]));
            const QJsonArray kinds = entries[i].toObject()["chunks"].toArray();
            EXPECT_EQ(kinds.contains("zlib"), compressible[i] && level != TBackupFile::clNone);
        }

        // Stored chunks only: the same bytes as the independent writer's,
        // volume by volume.
        if (level == TBackupFile::clNone) {
            // Writer at level 0 with the same lowercase names and the same limit, so both archives
            // should hold identical stored chunks.
            QStringList args{"write", theirs, "--level", "0", "--max-size", maxSize};
            for (const QString &f : files)
                args << f.toLower() + "=" + f;
            runPythonTool(args);
            // Goes one index past the last expected volume, so both sides must also agree that no
            // further volume exists.
            for (int v = 0; v <= r.disks.size() + 1; ++v) {
                const QString mine = v == 0 ? ours : archive::volumeFileName(ours, v);
                const QString other = v == 0 ? theirs : archive::volumeFileName(theirs, v);
                EXPECT_EQ(QFileInfo::exists(mine), QFileInfo::exists(other)) << "volume " << v;
                EXPECT_TRUE(readFile(mine) == readFile(other)) << "volume " << v;
            }
        }
        // Removes both archives and all their volumes, so the next level starts from an empty set.
        for (const QString &name : {ours, theirs}) {
            QFile::remove(name);
            for (int v = 1; QFile::remove(archive::volumeFileName(name, v)); ++v) {
            }
        }
    }
}

// An archive written with a 300,000-byte limit must fail the layout check for both a larger and a
// smaller size.
TEST_F(Interop, TheLayoutCheckRefusesAnotherVolumeSize)
{
    const QString archiveName = dir.path() + "/loro.bck";
    runPythonTool({"write", archiveName, "--max-size", "300000", "x=" + files[0]});
    // runPythonTool stores the tool's exit status here.
    int exitCode = 0;
    runPythonTool({"read", archiveName, "--layout", "400000"}, &exitCode);
    EXPECT_NE(exitCode, 0);
    runPythonTool({"read", archiveName, "--layout", "200000"}, &exitCode);
    EXPECT_NE(exitCode, 0);
}
