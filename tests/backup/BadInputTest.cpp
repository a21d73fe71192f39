// Damaged archives and failing files: the right error code or raised error,
// no crash, nothing written outside the target, no half-written file.

#include "BackupTestSupport.h"

#include "ArchiveFormat.h"
#include "ScriptedDialogs.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <zlib.h>

using namespace testsupport;

namespace {

// Builds archive bytes field by field.
struct Bytes {
    QByteArray data;
    Bytes &i32(qint32 v)
    {
        archive::appendInt32(data, v);
        return *this;
    }
    Bytes &raw(const QByteArray &b)
    {
        data += b;
        return *this;
    }
    // Title length, title, then two int32 fields 0 and 1; chunkRecords skips the same eight bytes
    // after the title.
    Bytes &header(const QByteArray &title = "T") { return i32(qint32(title.size())).raw(title).i32(0).i32(1); }
    // Name length, name, packed date and the data mark; the caller appends chunks and the zero
    // that ends them.
    Bytes &entry(const QByteArray &name, qint32 date = 0x5a8a6000)
    {
        return i32(qint32(name.size())).raw(name).i32(date).raw(archive::DataMark);
    }
    // Stored chunks carry their length negated, so readers tell them from compressed ones by the
    // sign.
    Bytes &rawChunk(const QByteArray &b) { return i32(-qint32(b.size())).raw(b); }
    Bytes &zChunk(const QByteArray &b)
    {
        // compressBound is zlib's worst-case output size; the buffer is then cut to what compress2
        // wrote at level 9.
        QByteArray packed(int(compressBound(uLong(b.size()))), Qt::Uninitialized);
        uLongf n = uLongf(packed.size());
        compress2(reinterpret_cast<Bytef *>(packed.data()), &n,
                  reinterpret_cast<const Bytef *>(b.constData()), uLong(b.size()), 9);
        packed.truncate(int(n));
        return i32(qint32(packed.size())).raw(packed);
    }
};

class BadInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        archiveName = dir.path() + "/rotto.bck";
        target = dir.path() + "/dest";
    }
    void write(const QByteArray &bytes) { writeFile(archiveName, bytes); }

    // Restores, expecting a raised error; returns its code (0 if none).
    int raisedBy(RecordingComponent &r)
    {
        // A raised error must also leave the component no longer busy; a normal return, true or
        // false, gives 0.
        try {
            r.component.Restore(archiveName, target);
        } catch (const BackupArchiveError &e) {
            EXPECT_FALSE(r.component.busy());
            return e.code();
        }
        return 0;
    }

    QTemporaryDir dir;
    QString archiveName, target;
};

} // namespace

TEST_F(BadInput, UnreadableHeaderIsRaised)
{
    // Each header is short or has an impossible title length: empty, fewer than four bytes,
    // negative, the largest int32, four promised with three present, and one cut before its last
    // field.
    const QByteArray cases[] = {
        {},
        QByteArray("\x05\0\0", 3),
        Bytes().i32(-1).data,
        Bytes().i32(0x7fffffff).raw("abc").data,
        Bytes().i32(4).raw("abc").data,
        Bytes().i32(1).raw("T").i32(0).data,
    };
    for (const QByteArray &bytes : cases) {
        write(bytes);
        RecordingComponent r;
        EXPECT_EQ(raisedBy(r), beReadArchive) << bytes.toHex().toStdString();
        // Header damage is raised only, never also reported through OnError.
        EXPECT_TRUE(r.errors.isEmpty());
    }
    EXPECT_EQ(BackupArchiveError(beReadArchive).what(), std::string("Impossibile leggere archivio"));
}

TEST_F(BadInput, MissingArchiveReturnsFalseWithoutError)
{
    ScriptedDialogs dialogs;
    TBackupFile component;
    EXPECT_FALSE(component.Restore(dir.path() + "/non-esiste.bck", target));
    EXPECT_EQ(component.errorCode(), 0);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(BadInput, WrongDataMarkIsRaisedWhetherWritingOrSkipping)
{
    writeFile(target + "/x.txt", "vecchio");
    // An entry for x.txt whose four bytes after the date are not the data mark, then zero end
    // fields.
    write(Bytes().header().i32(5).raw("x.txt").i32(0).raw("EC3\0").i32(0).i32(0).data);
    // Every restore mode, including those that would leave an existing x.txt alone, must still
    // raise.
    for (auto mode : {TBackupFile::rmAll, TBackupFile::rmExisting, TBackupFile::rmNoOverwrite}) {
        RecordingComponent r;
        r.component.setRestoreMode(mode);
        try {
            r.component.Restore(archiveName, target);
            ADD_FAILURE() << "no error raised";
        } catch (const BackupArchiveError &e) {
            EXPECT_EQ(e.code(), beInvalidArchive);
            EXPECT_EQ(e.text(), "Tipo di archivio invalido");
        }
        EXPECT_EQ(readFile(target + "/x.txt"), "vecchio");
        // Hidden files count too, so a leftover temporary file would show up here.
        EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Hidden), QStringList{"x.txt"});
    }
}

TEST_F(BadInput, DamagedEntriesGiveTheirErrorCode)
{
    // One byte over a chunk: stored raw it is too long, and compressed it inflates past the limit.
    const QByteArray big = QByteArray(archive::ChunkSize + 1, 'z');
    struct Case {
        const char *what;
        QByteArray bytes;
        int error;
    } cases[] = {
        {"huge name length", Bytes().header().i32(0x7fffffff).raw("abc").data, beReadArchive},
        {"name cut short", Bytes().header().i32(50).raw("x.txt").data, beReadArchive},
        {"no end mark", Bytes().header().entry("x.txt").rawChunk("ab").i32(0).data, beReadArchive},
        {"date cut short", Bytes().header().i32(5).raw("x.txt").raw("\1\2").data, beReadArchive},
        {"bad volume name", Bytes().header().entry("x.txt").i32(0).i32(12).raw("NEXT:DISKa01").data, beReadArchive},
        {"chunk cut short", Bytes().header().entry("x.txt").i32(-100).raw("abc").data, beReadFile},
        {"huge chunk", Bytes().header().entry("x.txt").i32(0x7fffffff).raw("abc").data, beReadFile},
        {"huge raw chunk", Bytes().header().entry("x.txt").i32(qint32(0x80000000)).raw("abc").data, beReadFile},
        {"raw chunk over 16384", Bytes().header().entry("x.txt").i32(-16385).raw(big).i32(0).i32(0).data, beReadFile},
        {"chunk inflating past 16384", Bytes().header().entry("x.txt").zChunk(big).i32(0).i32(0).data, beCompression},
        {"not zlib", Bytes().header().entry("x.txt").i32(6).raw("abcdef").i32(0).i32(0).data, beCompression},
        {"data mark cut short", Bytes().header().i32(5).raw("x.txt").i32(0).raw("EC").data, beReadFile},
    };
    // The existing file must survive every case unchanged.
    writeFile(target + "/x.txt", "vecchio");
    // Structural damage around an entry gives beReadArchive, damage inside a chunk or a cut data
    // mark gives beReadFile, and payloads that do not inflate into one chunk give beCompression;
    // each is reported once through OnError and Restore returns false instead of raising.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        write(c.bytes);
        RecordingComponent r;
        // Without the full path the entry lands directly in target, over the prepared x.txt.
        r.component.setRestoreFullPath(false);
        EXPECT_FALSE(r.component.Restore(archiveName, target));
        EXPECT_EQ(r.errors, QList<int>{c.error});
        EXPECT_EQ(readFile(target + "/x.txt"), "vecchio");
        EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Hidden), QStringList{"x.txt"});
    }
}

TEST_F(BadInput, NegativeNameLengthIsSkipped)
{
    // A negative name length before the first entry is passed over, and the entry after it still
    // restores.
    write(Bytes().header().i32(-7).entry("x.txt").rawChunk("nuovo").i32(0).i32(0).data);
    RecordingComponent r;
    r.component.setRestoreFullPath(false);
    EXPECT_TRUE(r.component.Restore(archiveName, target));
    EXPECT_EQ(readFile(target + "/x.txt"), "nuovo");
}

TEST_F(BadInput, TruncatedAnywhereLeavesOldFilesWholeOrNewFilesWhole)
{
    const QString a = dir.path() + "/a.txt", b = dir.path() + "/b.txt";
    // Three compressed chunks and a raw one keep the archive short enough
    // to cut at every byte.
    const QByteArray aData = QByteArray("lezione di laboratorio ").repeated(1800), bData = randomData(300);
    // aData is 23 bytes times 1800, 41400 bytes, which make the three compressed chunks; the 300
    // random bytes stay raw.
    writeFile(a, aData);
    writeFile(b, bData);
    const QString full = dir.path() + "/intero.bck";
    RecordingComponent writer;
    writer.component.setThreadCount(0);
    ASSERT_TRUE(writer.component.Backup({a, b}, full));
    const QByteArray whole = readFile(full);

    // Every prefix from empty to one byte short is tried, so each possible cut point is covered
    // once.
    for (qsizetype length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        write(whole.left(length));
        // Old contents are rewritten each round because an earlier cut may have let a file restore
        // completely.
        writeFile(target + "/a.txt", "vecchio a");
        writeFile(target + "/b.txt", "vecchio b");
        RecordingComponent r;
        r.component.setRestoreFullPath(false);
        bool ok = true;
        // A raised error and a false return both count as a failed restore.
        try {
            ok = r.component.Restore(archiveName, target);
        } catch (const BackupArchiveError &) {
            ok = false;
        }
        EXPECT_FALSE(ok);
        const QByteArray nowA = readFile(target + "/a.txt"), nowB = readFile(target + "/b.txt");
        // Each file is either untouched or fully restored, never partly written.
        EXPECT_TRUE(nowA == "vecchio a" || nowA == aData);
        EXPECT_TRUE(nowB == "vecchio b" || nowB == bData);
        // Exactly two entries means no temporary file or folder is left; ASSERT ends the test at
        // the first cut that leaves one.
        ASSERT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
    }
}

TEST(BadSources, UnopenableFileGivesError1AndUnreadableGivesError4)
{
    QTemporaryDir dir;
    // A socket exists and is not a folder, but cannot be opened for reading.
    const QString socketPath = dir.path() + "/presa";
    // Binding a Unix socket to the path creates its file-system entry.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(socketPath).constData(), sizeof address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);

    RecordingComponent r;
    EXPECT_FALSE(r.component.Backup({socketPath}, dir.path() + "/a.bck"));
    EXPECT_EQ(r.errors, QList<int>{beReadFile});
    // currentFile names the source that could not be opened.
    EXPECT_EQ(r.component.currentFile(), socketPath);
    ::close(fd);

    // Reading the process's own memory at offset 0 fails with an I/O error.
    r.errors.clear();
    EXPECT_FALSE(r.component.Backup({"/proc/self/mem"}, dir.path() + "/b.bck"));
    // The read failure on this source is reported as beWriteArchive, not beReadFile.
    EXPECT_EQ(r.errors, QList<int>{beWriteArchive});
}

TEST(BadSources, DefaultErrorBoxShowsTheText)
{
    QTemporaryDir dir;
    // With no OnError handler the component shows its own error box, which ScriptedDialogs records
    // instead of displaying.
    ScriptedDialogs dialogs;
    TBackupFile component;
    EXPECT_FALSE(component.Backup({"/proc/self/mem"}, dir.path() + "/b.bck"));
    EXPECT_EQ(dialogs.textsOf(DialogKind::Error), QStringList{"Impossibile scrivere archivio"});
}

TEST(FullDisk, BackupToAFullDeviceGivesError4)
{
    QTemporaryDir dir;
    writeFile(dir.path() + "/f.bin", sampleData(300000));
    RecordingComponent r;
    // /dev/full opens for writing, but every write fails as if the disk were full.
    EXPECT_FALSE(r.component.Backup({dir.path() + "/f.bin"}, "/dev/full"));
    EXPECT_EQ(r.errors, QList<int>{beWriteArchive});
}

TEST(FullDisk, RestoreThatRunsOutOfSpaceKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString source = dir.path() + "/grande.bin";
    // Random bytes do not shrink, so restoring has to write well past the 100 kB limit set below.
    writeFile(source, randomData(400000));
    RecordingComponent r;
    ASSERT_TRUE(r.component.Backup({source}, dir.path() + "/a.bck"));
    const QString target = dir.path() + "/out";
    writeFile(target + "/grande.bin", "vecchio");

    // A file size limit makes writes past 100 kB fail as on a full disk.
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Ignoring SIGXFSZ makes an over-limit write fail with an error instead of ending the process;
    // the old limit and handler come back before any check runs.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    limited.rlim_cur = 100000;
    setrlimit(RLIMIT_FSIZE, &limited);
    r.component.setRestoreFullPath(false);
    const bool ok = r.component.Restore(dir.path() + "/a.bck", target);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(ok);
    // Running out of space while writing the restored file is reported as beReadFile, and the old
    // file is kept.
    EXPECT_EQ(r.errors, QList<int>{beReadFile});
    EXPECT_EQ(readFile(target + "/grande.bin"), "vecchio");
    EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Hidden), QStringList{"grande.bin"});
}
