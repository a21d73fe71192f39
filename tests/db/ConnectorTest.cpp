/*
 * Tests how an address string is split into host, port and path, and how connectDatabase reaches a
 * database. The parse table sets the rules. The host is what precedes the first colon, a "/port"
 * after the host replaces the default 3050, and a string with no host leaves the host empty. A
 * host spelled localhost in either case counts as this machine, while no host does not. The
 * connector tests check three things: localhost without a listening server falls back to the
 * embedded engine, a silent host fails with a network error in bounded time, and a file that is
 * not a database is refused and left untouched.
 */
#include "Connector.h"
#include "Execute.h"
#include "FbError.h"
#include "TempDatabase.h"
#include "Transaction.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DatabaseAddressTest, Parse)
{
    struct Case {
        QString text, host, path;
        int port;
        bool local;
    };
    const Case cases[] = {
        {"localhost:C:\\Quadrivo\\Database\\Orario.FDB", "localhost", "C:\\Quadrivo\\Database\\Orario.FDB", 3050, true},
        {"LOCALHOST:/srv/o.fdb", "LOCALHOST", "/srv/o.fdb", 3050, true},
        {"SRV:/home/u/Quadrivo/Database/Orario.FDB", "SRV", "/home/u/Quadrivo/Database/Orario.FDB", 3050, false},
        {"10.0.0.5/3051:/data/o.fdb", "10.0.0.5", "/data/o.fdb", 3051, false},
        {"/tmp/o.fdb", "", "/tmp/o.fdb", 3050, false},
        {":/tmp/o.fdb", "", "/tmp/o.fdb", 3050, false},
    };
    // A path with a drive letter keeps its own colon: only the first colon after the host splits
    // host from path.
    for (const Case &c : cases) {
        auto a = fb::DatabaseAddress::parse(c.text);
        EXPECT_EQ(a.host, c.host) << c.text.toStdString();
        EXPECT_EQ(a.path, c.path) << c.text.toStdString();
        EXPECT_EQ(a.port, c.port) << c.text.toStdString();
        EXPECT_EQ(a.isThisMachine(), c.local) << c.text.toStdString();
    }
}

TEST(ConnectorTest, LocalhostFallsBackToEmbeddedWhenNoServerAnswers)
{
    // When something already answers on the default port, the fallback cannot be exercised, so the
    // test is skipped.
    if (fb::portAnswers("localhost", 3050, 500))
        GTEST_SKIP() << "a server listens on this machine's default port";
    TempDatabase db;
    fb::Connection c;
    // The address names localhost, yet with no server the connector must open the file directly
    // and report Embedded.
    auto via = fb::connectDatabase(c, "localhost:" + db.path(), testParams(false));
    EXPECT_EQ(via, fb::ConnectedVia::Embedded);
    fb::Transaction tr(c);
    tr.start();
    // A query on the system table shows the embedded attachment is usable.
    EXPECT_EQ(fb::execute(tr, "select 1 AS uno from rdb$database").rows.value(0, "uno").toInt(), 1);
}

TEST(ConnectorTest, SilentHostFailsWithinSeconds)
{
    // 192.0.2.0/24 is reserved for documentation: nothing answers there.
    fb::Connection c;
    QElapsedTimer t;
    t.start();
    try {
        // The last argument bounds the attempt; the whole failure must come back within 10
        // seconds.
        fb::connectDatabase(c, "192.0.2.1:/data/o.fdb", testParams(false), 500);
        FAIL();
    } catch (const fb::Error &e) {
        EXPECT_TRUE(e.isNetworkError());
    }
    EXPECT_LT(t.elapsed(), 10000);
}

TEST(ConnectorTest, NotADatabaseIsReportedAndLeftAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.fdb");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The filler is kept so the file's bytes can be compared after the failed attach.
    const QByteArray junk(20000, 'x');
    f.write(junk);
    f.close();
    fb::Connection c;
    try {
        fb::connectDatabase(c, path, testParams());
        FAIL();
    } catch (const fb::Error &e) {
        EXPECT_FALSE(e.text().isEmpty());
    }
    QFile g(path);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    // The failed attach must not have rewritten or truncated the file.
    EXPECT_EQ(g.readAll(), junk);
}
