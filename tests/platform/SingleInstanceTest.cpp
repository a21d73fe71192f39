/*
 * Runs INSTANCE_PROBE as separate processes to test the single-instance guard. A second start from
 * the same path exits with 10 and makes the running copy print "raised" and end. A copy at another
 * path runs on its own, and a killed copy does not block the next start. waitForLine watches for
 * the marker lines the probe flushes to its standard output.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Output is collected across reads because a marker can arrive split. The loop ends once 10
// seconds pass with no new output, which includes the process ending, and then the collected text
// is checked one last time.
bool waitForLine(QProcess &p, const QByteArray &line)
{
    QByteArray seen;
    while (p.waitForReadyRead(10000)) {
        seen += p.readAllStandardOutput();
        if (seen.contains(line))
            return true;
    }
    return seen.contains(line);
}

} // namespace

TEST(SingleInstanceTest, SecondStartRaisesTheFirstAndEnds)
{
    QProcess first;
    first.start(INSTANCE_PROBE, {});
    ASSERT_TRUE(waitForLine(first, "ready"));

    QProcess second;
    second.start(INSTANCE_PROBE, {});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 10);
    // Empty output shows that the second start left through the guard before it printed "ready".
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty()); // it never ran

    EXPECT_TRUE(waitForLine(first, "raised"));
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_EQ(first.exitCode(), 0);

    // the only copy has ended: a new start runs normally
    QProcess again;
    again.start(INSTANCE_PROBE, {});
    EXPECT_TRUE(waitForLine(again, "ready"));
    // Killed here so the probe does not keep running; left alone, it would exit with 2 after 15
    // seconds.
    again.kill();
    again.waitForFinished();
}

TEST(SingleInstanceTest, CopyInAnotherFolderRuns)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath("instance_probe");
    ASSERT_TRUE(QFile::copy(INSTANCE_PROBE, copy));
    // The permissions of the original are applied to the copy so that it can still be started.
    QFile::setPermissions(copy, QFile::permissions(INSTANCE_PROBE));

    QProcess original, other;
    original.start(INSTANCE_PROBE, {});
    ASSERT_TRUE(waitForLine(original, "ready"));
    other.start(copy, {});
    EXPECT_TRUE(waitForLine(other, "ready"));
    for (QProcess *p : {&original, &other}) {
        p->kill();
        p->waitForFinished();
    }
}

TEST(SingleInstanceTest, CrashedCopyDoesNotBlockTheNext)
{
    QProcess first;
    first.start(INSTANCE_PROBE, {});
    ASSERT_TRUE(waitForLine(first, "ready"));
    // kill() ends the process abruptly, so the guard never releases anything itself. The next
    // start must still find no running copy.
    first.kill(); // no clean-up runs
    first.waitForFinished();

    QProcess next;
    next.start(INSTANCE_PROBE, {});
    EXPECT_TRUE(waitForLine(next, "ready"));
    next.kill();
    next.waitForFinished();
}
