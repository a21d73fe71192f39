/*
 * Tests backing up and restoring a database file through DatabaseArchive with a TBackupFile
 * archiver, and the header helpers that read and clear the backup state of a copied file. The
 * fixture's own connection is closed at construction, so each test opens fresh fb::Connection
 * objects and counts rows through count(). One test keeps a writer thread inserting while a backup
 * runs; others check that a restore is refused while another connection is attached, that a
 * damaged archive leaves the live file as it was, and that backup-db, list and restore-db work
 * from the command line. The server test runs only when a test server is configured and the
 * process runs as root.
 */
#include "DataFixture.h"
#include "DatabaseArchive.h"
#include "DatabaseHeader.h"
#include "Execute.h"
#include "FbError.h"
#include "TBackupFile.h"

#include <QProcess>
#include <unistd.h>
#include <atomic>
#include <thread>

namespace {

class DatabaseArchiveTest : public DataFixture {
protected:
    // Leaves the file free, so each test decides when a second workstation attaches.
    DatabaseArchiveTest() { module->disconnect(); }

    // Opens a new connection and transaction on each call, so it reads what is committed as
    // another client would; count(*) is aliased n so the value is read by name.
    int count(const QString &path, const QString &table)
    {
        fb::Connection c;
        c.attach(path, testParams());
        fb::Transaction tr(c);
        tr.start();
        return fb::execute(tr, "select count(*) AS n from " + table).rows.value(0, "n").toInt();
    }

    // Errors reported by the database's own validation; empty when sound.
    QString validate(const QString &path)
    {
        // -v with -full asks for full validation; both output streams are joined and trimmed, so
        // an empty string means no error was printed.
        QProcess gfix;
        gfix.start("gfix", {"-v", "-full", "-n", "-user", "SYSDBA", path});
        gfix.waitForFinished(60000);
        return QString::fromUtf8(gfix.readAllStandardOutput() + gfix.readAllStandardError()).trimmed();
    }

    // One archiver per test, so a handler set on it, such as OnError, applies to the backup and
    // the restore alike.
    TBackupFile archiver;
    QString error;
};

TEST_F(DatabaseArchiveTest, CopyUnderTheBackupLockOpensOnceItsStateIsCleared)
{
    fb::Connection c;
    c.attach(dbPath, testParams());
    {
        fb::Transaction tr(c);
        tr.start();
        // BEGIN BACKUP puts the main file in the backup state, so a plain file copy taken before
        // END BACKUP carries that state in its header.
        fb::execute(tr, "ALTER DATABASE BEGIN BACKUP");
        tr.commit();
    }
    const QString copy = dir.filePath("copia.fdb");
    ASSERT_TRUE(QFile::copy(dbPath, copy));
    {
        fb::Transaction tr(c);
        tr.start();
        fb::execute(tr, "ALTER DATABASE END BACKUP");
        tr.commit();
    }
    EXPECT_EQ(DatabaseHeader::backupState(copy), DatabaseHeader::BackupState::Stalled);
    // Opening the copy while its header still shows the stalled state fails with fb::Error.
    EXPECT_THROW(count(copy, "f01ente"), fb::Error);
    // Once the state is cleared the copy opens and counts the one f01ente row.
    ASSERT_TRUE(DatabaseHeader::clearBackupState(copy));
    EXPECT_EQ(DatabaseHeader::backupState(copy), DatabaseHeader::BackupState::Normal);
    EXPECT_EQ(count(copy, "f01ente"), 1);

    QFile junk(dir.filePath("junk"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(8192, 'j'));
    junk.close();
    // A file of 8192 'j' bytes has no readable header: its state is Unknown and clearing fails.
    EXPECT_EQ(DatabaseHeader::backupState(junk.fileName()), DatabaseHeader::BackupState::Unknown);
    EXPECT_FALSE(DatabaseHeader::clearBackupState(junk.fileName()));
}

TEST_F(DatabaseArchiveTest, BackupWhileAnotherConnectionWritesRestoresSound)
{
    std::atomic<bool> stop{false};
    std::atomic<int> inserted{0};
    // The writer uses its own connection and commits each insert, so the backup sees a database
    // that keeps changing.
    std::thread writer([&] {
        fb::Connection c;
        c.attach(dbPath, testParams());
        fb::Transaction tr(c);
        while (!stop) {
            tr.start();
            fb::execute(tr, "INSERT INTO f19note (nota) VALUES (?)", {QString(300, 'n')});
            tr.commit();
            ++inserted;
        }
    });
    // Yields until 50 rows are committed, so the backup starts with rows already present.
    while (inserted < 50)
        std::this_thread::yield();
    const QString archive = dir.filePath("copia.bck");
    const bool ok = DatabaseArchive::backup(dbPath, testParams(), archiver, archive, error);
    // stop is set only after backup returns, so the inserts run during the whole backup.
    stop = true;
    writer.join();
    ASSERT_TRUE(ok) << error.toStdString();

    // the restored copy lies elsewhere; the live file is untouched
    QTemporaryDir elsewhere;
    const QString restored = elsewhere.filePath("Orario.FDB");
    ASSERT_TRUE(DatabaseArchive::restore(archiver, archive, restored, testParams(), error)) << error.toStdString();
    const int notes = count(restored, "f19note");
    // The restored count lies between the 50 rows committed before the backup began and the final
    // total, since the archive cannot hold rows that were never inserted.
    EXPECT_GE(notes, 50);
    EXPECT_LE(notes, inserted.load());
    EXPECT_EQ(validate(restored), "");
    // The live file holds every insert, so the backup lost none of the concurrent writes.
    EXPECT_EQ(count(dbPath, "f19note"), inserted.load());
}

TEST_F(DatabaseArchiveTest, RestoreRefusedWhileOthersAreConnected)
{
    const QString archive = dir.filePath("copia.bck");
    ASSERT_TRUE(DatabaseArchive::backup(dbPath, testParams(), archiver, archive, error)) << error.toStdString();
    // Reconnecting the fixture module plays a second workstation, and its note is added after the
    // archive was made.
    dm->connect(); // another workstation
    dm->query.run("INSERT INTO f19note (nota) VALUES ('dopo la copia')");
    EXPECT_FALSE(DatabaseArchive::restore(archiver, archive, dbPath, testParams(), error));
    EXPECT_TRUE(error.contains("in uso")) << error.toStdString();
    dm->disconnect();
    // After the refused restore the live file still has that later note.
    EXPECT_EQ(count(dbPath, "f19note"), 1);

    ASSERT_TRUE(DatabaseArchive::restore(archiver, archive, dbPath, testParams(), error)) << error.toStdString();
    // The restore replaced the file, so the note added after the archive is gone.
    EXPECT_EQ(count(dbPath, "f19note"), 0);
    // nothing is left behind beside the database
    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.sort();
    EXPECT_EQ(left, (QStringList{"Orario.FDB", "copia.bck"}));
}

TEST_F(DatabaseArchiveTest, DamagedArchiveLeavesTheDatabaseUntouched)
{
    const QString archive = dir.filePath("copia.bck");
    ASSERT_TRUE(DatabaseArchive::backup(dbPath, testParams(), archiver, archive, error));
    QFile f(archive);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Cutting the archive to half its size damages it.
    f.resize(f.size() / 2);
    f.close();
    dm->connect();
    dm->query.run("INSERT INTO f19note (nota) VALUES ('dopo la copia')");
    dm->disconnect();

    // An empty OnError handler silences the archiver's callback; the failure must still come back
    // through the return value and the error text.
    archiver.OnError = [](TBackupFile &, int, const QString &) {};
    EXPECT_FALSE(DatabaseArchive::restore(archiver, archive, dbPath, testParams(), error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(count(dbPath, "f19note"), 1); // the live database was not replaced
}

TEST(DatabaseArchiveCommandsTest, BackupDbAndRestoreDbFromTheCommandLine)
{
    QTemporaryDir dir;
    const QString db = dir.filePath("Orario.FDB");
    createSchemaDatabase(db, Shape::Current);
    const QString archive = dir.filePath("notte.bck");
    QProcess p;
    // The localhost: prefix reaches the file through a server connection, while list and
    // restore-db are given plain paths.
    p.start(QUADRIVO_ADMIN, {"backup-db", "localhost:" + db, archive});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    p.start(QUADRIVO_ADMIN, {"list", archive});
    ASSERT_TRUE(p.waitForFinished(60000));
    // The listing names the database entry in lower case.
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains("orario.fdb"));

    QTemporaryDir other;
    const QString target = other.filePath("Orario.FDB");
    p.start(QUADRIVO_ADMIN, {"restore-db", archive, target});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(DatabaseHeader::backupState(target), DatabaseHeader::BackupState::Normal);

    // A missing archive must give a non-zero exit code.
    p.start(QUADRIVO_ADMIN, {"restore-db", dir.filePath("manca.bck"), target});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_NE(p.exitCode(), 0);
}

} // namespace

namespace {

// Through a real server: a restore is refused while another workstation is
// connected, and the server opens the restored database afterwards.
TEST(DatabaseArchiveServerTest, RestoreThroughTheServer)
{
    const QString server = testServer();
    if (server.isEmpty())
        GTEST_SKIP() << "QUADRIVO_TEST_SERVER not set";
    if (::geteuid() != 0)
        GTEST_SKIP() << "the server's database files can be copied and replaced by root only";
    // The text after the slash of testServer() is the port, e.g. "localhost/3051" gives "3051",
    // which is put into the connection string.
    const QString port = server.section('/', 1);
    QTemporaryDir dir;
    openToTheServer(dir.path());
    const QString path = dir.filePath("Orario.FDB");
    const QString database = "localhost/" + port + ":" + path;
    {
        fb::Connection c;
        c.create(database, testParams(false));
        fb::Transaction tr(c);
        tr.start();
        fb::execute(tr, "CREATE TABLE t (x INTEGER)");
        tr.commit();
    }
    TBackupFile archiver;
    QString error;
    const QString archive = dir.filePath("copia.bck");
    ASSERT_TRUE(DatabaseArchive::backup(database, testParams(false), archiver, archive, error)) << error.toStdString();

    fb::Connection workstation;
    workstation.attach(database, testParams(false));
    // The restore is refused while the workstation connection is attached, with "in uso" in the
    // error.
    EXPECT_FALSE(DatabaseArchive::restore(archiver, archive, database, testParams(false), error));
    EXPECT_TRUE(error.contains("in uso")) << error.toStdString();
    workstation.detach();

    ASSERT_TRUE(DatabaseArchive::restore(archiver, archive, database, testParams(false), error)) << error.toStdString();
    fb::Connection again;
    again.attach(database, testParams(false));
    fb::Transaction tr(again);
    tr.start();
    // Table t exists and is empty, so the server opens the restored database.
    EXPECT_EQ(fb::execute(tr, "select count(*) AS n from t").rows.value(0, "n").toInt(), 0);
}

} // namespace
