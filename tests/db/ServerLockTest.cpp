#include "Connection.h"
#include "Connector.h"
#include "Execute.h"
#include "FbError.h"
#include "TempDatabase.h"
#include "Transaction.h"

#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

// Row locks between two processes through a real server: the second holder
// is refused at once and takes the row once the first lets it go.
TEST(ServerLockTest, BetweenTwoProcesses)
{
    const QString server = testServer();
    if (server.isEmpty())
        GTEST_SKIP() << "QUADRIVO_TEST_SERVER not set";
    const auto address = fb::DatabaseAddress::parse(server + ":/x");
    ASSERT_TRUE(fb::portAnswers(address.host, address.port, 3000)) << "server " << server.toStdString()
                                                                  << " does not answer";
    QTemporaryDir dir;
    openToTheServer(dir.path());
    const QString database = server + ":" + dir.filePath("server.fdb");

    fb::Connection c;
    c.create(database, testParams(false));
    {
        fb::Transaction ddl(c);
        ddl.start();
        fb::execute(ddl, "CREATE TABLE t (id INTEGER)");
        ddl.commit();
        ddl.start();
        fb::execute(ddl, "INSERT INTO t VALUES (1)");
        ddl.commit();
    }

    auto probe = [&] {
        QProcess p;
        p.start(LOCK_PROBE, {database, "1"});
        EXPECT_TRUE(p.waitForFinished(20000));
        return p.exitCode();
    };

    fb::Transaction holder(c);
    holder.start();
    fb::execute(holder, "UPDATE t SET id=id WHERE id=1");
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(probe(), 3);
    EXPECT_LT(t.elapsed(), 10000); // no wait: refused at once
    holder.rollback();
    EXPECT_EQ(probe(), 0);
    c.drop();
}

TEST(ServerLockTest, NamedServerMustAnswer)
{
    const QString server = testServer();
    if (server.isEmpty())
        GTEST_SKIP() << "QUADRIVO_TEST_SERVER not set";
    TempDatabase db; // the embedded engine and the server live side by side
    fb::Connection c;
    EXPECT_EQ(fb::connectDatabase(c, server + ":" + db.path(), testParams(false)), fb::ConnectedVia::Server);
}
