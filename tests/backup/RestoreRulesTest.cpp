// Which stored files a restore writes: the five restore modes against a
// target that is missing, older, the same age or newer; the file-identity
// list; names that would leave the target folder.

#include "BackupTestSupport.h"

#include "DosDateTime.h"
#include "FileAttributes.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace testsupport;

namespace {

// State of the file already at the target before a restore, measured against the stored date.
enum class TargetState { Missing, Older, Same, Newer };

// Sets the modification time. The file is opened first because setFileTime works on an open
// device. An ASSERT failure returns from this helper only.
void setDate(const QString &path, const QDateTime &moment)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(moment, QFileDevice::FileModificationTime));
}

// Fixed stored date. Target dates of −30, 0 and +30 days from it make the Older, Same and Newer
// cases.
const QDateTime StoredDate(QDate(2022, 5, 10), QTime(12, 0, 0));

} // namespace

TEST(RestoreModes, WriteOnlyWhatTheModeAllows)
{
    using M = TBackupFile;
    // Expected outcomes: rmAll always writes; rmNoOverwrite writes only when the file is missing;
    // rmNewer writes when missing or older; rmExisting writes only when the file is present;
    // rmExistingNewer writes only when it is present and older.
    struct Case {
        TBackupFile::TRestoreMode mode;
        TargetState state;
        bool written;
    } cases[] = {
        {M::rmAll, TargetState::Missing, true},          {M::rmAll, TargetState::Newer, true},
        {M::rmAll, TargetState::Same, true},             {M::rmNoOverwrite, TargetState::Missing, true},
        {M::rmNoOverwrite, TargetState::Older, false},   {M::rmNewer, TargetState::Missing, true},
        {M::rmNewer, TargetState::Older, true},          {M::rmNewer, TargetState::Same, false},
        {M::rmNewer, TargetState::Newer, false},         {M::rmExisting, TargetState::Missing, false},
        {M::rmExisting, TargetState::Newer, true},       {M::rmExistingNewer, TargetState::Missing, false},
        {M::rmExistingNewer, TargetState::Older, true},  {M::rmExistingNewer, TargetState::Same, false},
        {M::rmExistingNewer, TargetState::Newer, false},
    };
    QTemporaryDir dir;
    const QString source = dir.path() + "/dati.txt";
    writeFile(source, "contenuto salvato");
    setDate(source, StoredDate);
    const QString archiveName = dir.path() + "/a.bck";
    RecordingComponent r;
    // One archive is made and reused for every case.
    ASSERT_TRUE(r.component.Backup({source}, archiveName)); // with FILE:LIST

    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " " << int(c.state));
        // The case's index in cases, taken by pointer difference, gives each case its own target
        // folder.
        const QString target = dir.path() + "/out" + QString::number(&c - cases);
        const QString restored = target + "/dati.txt";
        if (c.state != TargetState::Missing) {
            writeFile(restored, "versione presente");
            const int days = c.state == TargetState::Older ? -30 : c.state == TargetState::Newer ? 30 : 0;
            setDate(restored, StoredDate.addDays(days));
        }
        r.component.setRestoreMode(c.mode);
        r.component.setRestoreFullPath(false);
        EXPECT_TRUE(r.component.Restore(archiveName, target));
        EXPECT_TRUE(r.errors.isEmpty());
        // Only the data file can be counted; the identity list never is.
        EXPECT_EQ(r.component.filesWritten(), c.written ? 1 : 0);
        if (c.written) {
            EXPECT_EQ(readFile(restored), "contenuto salvato");
            // A written file gets the stored date, compared in packed form.
            EXPECT_EQ(fileattr::fileAge(restored), dosdate::pack(StoredDate));
        } else if (c.state != TargetState::Missing) {
            EXPECT_EQ(readFile(restored), "versione presente");
        } else {
            EXPECT_FALSE(QFileInfo::exists(restored));
        }
        // The file-identity list is never written, whatever the mode.
        const QStringList present = QDir(target).entryList(QDir::Files | QDir::Hidden);
        // The folder is empty or holds only dati.txt: no identity-list file appears.
        EXPECT_TRUE(present.isEmpty() || present == QStringList{"dati.txt"}) << present.join(',').toStdString();
    }
}

// Overwriting an existing file keeps that file's permission bits.
TEST(RestoreModes, ExistingPermissionsAreKept)
{
    QTemporaryDir dir;
    const QString source = dir.path() + "/script.sh";
    writeFile(source, "nuovo");
    RecordingComponent r;
    ASSERT_TRUE(r.component.Backup({source}, dir.path() + "/a.bck"));
    const QString restored = dir.path() + "/out/script.sh";
    writeFile(restored, "vecchio");
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                             QFile::WriteUser | QFile::ExeUser;
    QFile::setPermissions(restored, permissions);
    r.component.setRestoreFullPath(false);
    ASSERT_TRUE(r.component.Restore(dir.path() + "/a.bck", dir.path() + "/out"));
    EXPECT_EQ(readFile(restored), "nuovo");
    // The 0x7777 mask compares the owner, user, group and other permission bits and ignores the
    // rest.
    EXPECT_EQ(QFile::permissions(restored) & 0x7777, permissions & 0x7777);

    // A new file gets the usual permissions, not those of a temporary file.
    const mode_t mask = ::umask(027);
    ASSERT_TRUE(r.component.Restore(dir.path() + "/a.bck", dir.path() + "/nuova"));
    ::umask(mask);
    EXPECT_EQ(QFile::permissions(dir.path() + "/nuova/script.sh") & 0x7777,
              (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadUser |
               QFile::WriteUser) & 0x7777);
}

// Stored names that climb out of the target with "..", one with a drive letter and one absolute,
// must be refused. The refusal must come only after the earlier, valid entry has been written.
TEST(RestoreTargets, NamesLeavingTheTargetAreRefused)
{
    QTemporaryDir dir;
    const QString good = dir.path() + "/buono.txt";
    writeFile(good, "buono");
    const QString archiveName = dir.path() + "/evasione.bck";
    const QString target = dir.path() + "/dentro/giu";
    for (const QString &evil : {QStringLiteral("c:\\..\\..\\fuori.txt"),
                                QStringLiteral("/x/../../../fuori.txt")}) {
        SCOPED_TRACE(evil.toStdString());
        // The valid entry is stored first, so its restore happens before the refused name is
        // reached.
        runPythonTool({"write", archiveName, "c:\\a\\buono.txt=" + good, evil + "=" + good});
        RecordingComponent r;
        EXPECT_FALSE(r.component.Restore(archiveName, target));
        // The refusal is reported as a single beReadFile error, and currentFile names the entry
        // that was refused.
        EXPECT_EQ(r.errors, QList<int>{beReadFile});
        EXPECT_EQ(r.component.currentFile(), evil);
        EXPECT_EQ(readFile(target + "/a/buono.txt"), "buono"); // written before the refusal
        // Neither escaped location exists, one or two levels above the target.
        EXPECT_FALSE(QFileInfo::exists(dir.path() + "/fuori.txt"));
        EXPECT_FALSE(QFileInfo::exists(dir.path() + "/dentro/fuori.txt"));
    }
}
