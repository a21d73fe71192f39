// Expansion of the file list: wildcards, " /s" trees depth first, names
// matched ignoring case and stored lower-cased, each file once, never the
// archive itself; incremental backups and the archive attribute.

#include "BackupTestSupport.h"

#include "FileAttributes.h"
#include "FileListExpansion.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class FileList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Mixed-case names and nested folders give the matching, depth and order rules something
        // to check; each file holds its own relative name.
        root = dir.path() + "/Radice";
        for (const char *name : {"A.txt", "b.TXT", "altro.dat", "sub/c.txt", "sub/deep/d.txt",
                                 "Sub2/e.txt", "sorgenti/f.txt", "sorgenti/s/g.txt"})
            writeFile(root + "/" + name, name);
    }

    QStringList paths(const QStringList &lines, const FileListOptions &options = {})
    {
        QStringList out;
        for (const ListedFile &f : expandFileList(lines, options)) {
            // Every listed file's stored name is its path lower-cased; paths are returned relative
            // to root.
            EXPECT_EQ(f.storedName, f.path.toLower());
            out << f.path.mid(root.size() + 1);
        }
        return out;
    }

    QTemporaryDir dir;
    QString root;
};

} // namespace

TEST_F(FileList, ExpandsPatternsAndTrees)
{
    struct Case {
        QStringList lines;
        QStringList expected;
    } cases[] = {
        {{root + "/*.txt"}, {"A.txt", "b.TXT"}},
        {{root + "/*.txt /s"},
         {"sorgenti/s/g.txt", "sorgenti/f.txt", "sub/deep/d.txt", "sub/c.txt", "Sub2/e.txt", "A.txt",
          "b.TXT"}},
        {{root + "/sub/*.TXT /S"}, {"sub/deep/d.txt", "sub/c.txt"}},
        {{root.toLower() + "/SUB/C.TXT"}, {"sub/c.txt"}},
        {{root + "/a.txt", root + "/*.txt", "  " + root + "/A.txt  "}, {"A.txt", "b.TXT"}},
        {{root + "/sorgenti/*.txt"}, {"sorgenti/f.txt"}},
        {{root + "/manca.txt", root + "/nessuna/*.txt /s", root + "/"}, {}},
        {{root + "/?.txt"}, {"A.txt", "b.TXT"}},
    };
    // With /s a folder's subfolders come before its own files, and names sort ignoring case, as
    // sorgenti, sub, Sub2 show; repeated or padded lines give each file once; missing files,
    // missing trees and a bare folder give nothing; without /s sorgenti/s is not entered.
    for (const Case &c : cases)
        EXPECT_EQ(paths(c.lines), c.expected) << c.lines.join('|').toStdString();
}

TEST_F(FileList, RelativeLinesStartFromTheCurrentFolder)
{
    const QString saved = QDir::currentPath();
    // A relative line resolves against the current folder, which is put back before checking so a
    // failure cannot leave it changed.
    QDir::setCurrent(root);
    const QStringList found = paths({"sub/*.txt"});
    QDir::setCurrent(saved);
    EXPECT_EQ(found, QStringList{"sub/c.txt"});
}

TEST_F(FileList, TheArchiveItselfIsNeverListed)
{
    writeFile(root + "/copia.bck", "vecchia copia");
    FileListOptions options;
    // The excluded path is written through .. yet still matches the archive's real path.
    options.excludedPath = root + "/../Radice/copia.bck";
    EXPECT_EQ(paths({root + "/*.bck", root + "/*.dat"}, options), QStringList{"altro.dat"});
}

TEST_F(FileList, IncrementalTakesOnlyFilesChangedSinceTheirLastBackup)
{
    const QString archiveName = dir.path() + "/inc.bck";
    RecordingComponent r;
    r.component.setBackupMode(TBackupFile::bmIncremental);
    // Incremental mode turns SetArchiveFlag on, so this backup clears the archive attribute of
    // each file it stores.
    EXPECT_TRUE(r.component.setArchiveFlag());
    ASSERT_TRUE(r.component.Backup({root + "/*.txt"}, archiveName));
    EXPECT_EQ(r.component.fileCount(), 2);
    EXPECT_FALSE(fileattr::archiveAttributeSet(root + "/A.txt"));

    ASSERT_TRUE(r.component.Backup({root + "/*.txt"}, archiveName));
    // Nothing changed, so the second incremental run stores no files.
    EXPECT_EQ(r.component.fileCount(), 0);

    QThread::msleep(20);
    writeFile(root + "/b.TXT", "cambiato");
    // Writing b.TXT sets its archive attribute again, so only it is taken next.
    EXPECT_TRUE(fileattr::archiveAttributeSet(root + "/b.TXT"));
    ASSERT_TRUE(r.component.Backup({root + "/*.txt"}, archiveName));
    EXPECT_EQ(r.component.fileCount(), 1);
    TBackupListing listing;
    ASSERT_TRUE(r.component.List(archiveName, listing));
    // The stored name is lower-cased, so b.TXT appears as b.txt.
    EXPECT_EQ(listing.entries.last().name, (root + "/b.TXT").toLower());

    // A full backup with SetArchiveFlag off leaves the attribute alone.
    writeFile(root + "/A.txt", "cambiato");
    TBackupFile full;
    // A no-op error handler keeps the full backup from showing a dialog.
    full.OnError = [](TBackupFile &, int, const QString &) {};
    ASSERT_TRUE(full.Backup({root + "/A.txt"}, archiveName));
    EXPECT_TRUE(fileattr::archiveAttributeSet(root + "/A.txt"));
}

TEST_F(FileList, FileIdentityListDescribesEveryStoredFile)
{
    const QString archiveName = dir.path() + "/id.bck";
    // The FID files already in the temporary folder, to show none is added by the backup.
    const QStringList temporaryBefore = QDir(QDir::tempPath()).entryList({"FID*"});
    RecordingComponent r;
    ASSERT_TRUE(r.component.Backup({root + "/*.txt"}, archiveName));
    // The temporary file it was written from is gone.
    EXPECT_EQ(QDir(QDir::tempPath()).entryList({"FID*"}), temporaryBefore);
    const QJsonDocument doc = QJsonDocument::fromJson(runPythonTool({"read", archiveName}));
    const QJsonArray entries = doc["entries"].toArray();
    // The FILE:LIST entry comes first, then the two .txt files.
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].toObject()["name"].toString(), "FILE:LIST");
    QString expected;
    for (const char *name : {"A.txt", "b.TXT"}) {
        const QString path = root + "/" + name;
        // Each line is the lower-cased path, a tab, fileAge, '=', the size and CRLF.
        expected += path.toLower() + "\t" + QString::number(fileattr::fileAge(path)) + "=" +
                    QString::number(QFileInfo(path).size()) + "\r\n";
    }
    EXPECT_EQ(entries[0].toObject()["text"].toString(), expected);
    EXPECT_EQ(doc["count"].toInt(), 2);
    // Each file holds its own name, A.txt and b.TXT, five bytes apiece, so the total is the list
    // text plus 5 plus 5.
    EXPECT_EQ(doc["total"].toInt(), expected.toUtf8().size() + 5 + 5);
}
