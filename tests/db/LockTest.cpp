#include "Connection.h"
#include "Execute.h"
#include "FbError.h"
#include "TempDatabase.h"
#include "Transaction.h"

#include <gtest/gtest.h>

// Two attachments in one process: the row lock of a no-wait transaction
// refuses the second holder at once, and frees the row when it ends.
TEST(LockTest, SecondHolderFailsAtOnceThenSucceeds)
{
    TempDatabase db;
    db.exec("CREATE TABLE t (id INTEGER)");
    db.exec("INSERT INTO t VALUES (1)");

    fb::Connection a, b;
    a.attach(db.path(), testParams());
    b.attach(db.path(), testParams());
    fb::Transaction ta(a), tb(b);
    ta.start();
    fb::execute(ta, "UPDATE t SET id=id WHERE id=1");

    tb.start();
    try {
        fb::execute(tb, "UPDATE t SET id=id WHERE id=1");
        FAIL() << "the second holder got the row";
    } catch (const fb::Error &e) {
        EXPECT_TRUE(e.isLockConflict()) << e.text().toStdString();
    }
    ta.rollback();
    // the retry in the same transaction succeeds once the other has ended
    EXPECT_EQ(fb::execute(tb, "UPDATE t SET id=id WHERE id=1").affected, 1);
    tb.rollback();
}
