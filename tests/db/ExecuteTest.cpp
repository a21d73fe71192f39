/*
 * Tests fb::execute on a throwaway table with one column of each common type. The fixture creates
 * the table through the TempDatabase, then attaches a Connection and starts a Transaction on it,
 * so each test works inside one open transaction that it never commits. The tests cover four
 * things: bound values come back typed, with column names upper-cased and looked up in any case;
 * affected counts and RETURNING rows are reported; errors carry the server's SQLSTATE and text;
 * and a bound value is never read as SQL. A last test shows a TransactionScope undoing its work
 * unless committed.
 */
#include "Connection.h"
#include "Execute.h"
#include "FbError.h"
#include "TempDatabase.h"
#include "Transaction.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

class ExecuteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table is created before con.attach, so the attachment sees it from the start.
        db.exec("CREATE TABLE t (id INTEGER, code CHAR(5), name VARCHAR(10), d DATE, "
                "x DOUBLE PRECISION, big BIGINT, memo BLOB SUB_TYPE TEXT)");
        con.attach(db.path(), testParams());
        tr.start();
    }
    TempDatabase db;
    fb::Connection con;
    // Declared after con because it is built on it; members are destroyed in reverse order, so the
    // transaction goes before its connection.
    fb::Transaction tr{con};
};

TEST_F(ExecuteTest, BoundValuesComeBackTyped)
{
    // One value per placeholder in order; 1 << 40 needs the BIGINT range, and the apostrophe and
    // accented letter must survive binding.
    fb::execute(tr, "INSERT INTO t (id, code, name, d, x, big, memo) VALUES (?, ?, ?, ?, ?, ?, ?)",
                {7, "ab", "l'ora è", QDate(2024, 12, 31), 2.5, qint64(1) << 40, "lungo"});
    // A null QVariant binds SQL NULL, and "nulls last" puts that row at index 1.
    fb::execute(tr, "INSERT INTO t (id) VALUES (?)", {QVariant()});
    auto r = fb::execute(tr, "select id AS Numero, code, name, d, x, big, memo from t order by id nulls last");
    ASSERT_EQ(r.rows.rowCount(), 2);
    EXPECT_TRUE(r.isSelect);
    // The INTEGER column comes back as qint64, and the name lookup ignores case.
    EXPECT_EQ(r.rows.value(0, "numero"), QVariant(qint64(7)));
    EXPECT_EQ(r.rows.columns().first(), "NUMERO");
    EXPECT_EQ(r.rows.value(0, "CODE").toString(), "ab"); // CHAR padding removed
    EXPECT_EQ(r.rows.value(0, "name").toString(), QString("l'ora è"));
    EXPECT_EQ(r.rows.value(0, "d").toDate(), QDate(2024, 12, 31));
    EXPECT_DOUBLE_EQ(r.rows.value(0, "x").toDouble(), 2.5);
    EXPECT_EQ(r.rows.value(0, "big").toLongLong(), qint64(1) << 40);
    EXPECT_EQ(r.rows.value(0, "memo").toString(), "lungo");
    // NULL reads back as an invalid QVariant, while an unknown column name throws instead of
    // returning empty.
    EXPECT_FALSE(r.rows.value(1, "numero").isValid());
    EXPECT_THROW(r.rows.value(0, "missing"), fb::Error);
}

TEST_F(ExecuteTest, DateLiteralIsMonthFirst)
{
    // The literal is read month first: 12/31 is the 31st of December.
    fb::execute(tr, "INSERT INTO t (d) VALUES ('12/31/2024')");
    auto r = fb::execute(tr, "select d from t");
    EXPECT_EQ(r.rows.value(0, "d").toDate(), QDate(2024, 12, 31));
}

TEST_F(ExecuteTest, AffectedRowsAndReturning)
{
    fb::execute(tr, "INSERT INTO t (id) VALUES (1)");
    fb::execute(tr, "INSERT INTO t (id) VALUES (2)");
    // Both rows are updated; a DELETE that matches nothing reports 0, not an error.
    EXPECT_EQ(fb::execute(tr, "UPDATE t SET name='x'").affected, 2);
    EXPECT_EQ(fb::execute(tr, "DELETE FROM t WHERE id=?", {5}).affected, 0);
    // An INSERT with RETURNING yields rows just as a select does.
    auto r = fb::execute(tr, "INSERT INTO t (id) VALUES (3) RETURNING id");
    ASSERT_EQ(r.rows.rowCount(), 1);
    EXPECT_EQ(r.rows.value(0, "id").toInt(), 3);
}

TEST_F(ExecuteTest, ErrorsCarryServerText)
{
    try {
        // The 22 characters do not fit VARCHAR(10), giving SQLSTATE 22001 rather than a lock
        // conflict.
        fb::execute(tr, "INSERT INTO t (name) VALUES (?)", {"troppo lungo per dieci"});
        FAIL() << "no error";
    } catch (const fb::Error &e) {
        EXPECT_EQ(e.sqlState(), "22001");
        EXPECT_TRUE(e.text().contains("truncation"));
        EXPECT_FALSE(e.isLockConflict());
    }
    try {
        fb::execute(tr, "select * from nonesiste");
        FAIL() << "no error";
    } catch (const fb::Error &e) {
        EXPECT_TRUE(e.text().contains("NONESISTE", Qt::CaseInsensitive));
    }
    // Fewer bound values than placeholders also throws.
    EXPECT_THROW(fb::execute(tr, "select * from t where id=?", {}), fb::Error);
}

TEST_F(ExecuteTest, ValueIsNotSql)
{
    // left(10) gives "x'); DELET", which fits the column. The lookup then finds exactly the one
    // stored row, and the table still holds both rows.
    const QString evil = "x'); DELETE FROM t; --";
    fb::execute(tr, "INSERT INTO t (id, name) VALUES (1, ?)", {evil.left(10)});
    fb::execute(tr, "INSERT INTO t (id) VALUES (2)");
    auto r = fb::execute(tr, "select count(*) AS n from t where name=?", {evil.left(10)});
    EXPECT_EQ(r.rows.value(0, "n").toInt(), 1);
    EXPECT_EQ(fb::execute(tr, "select * from t").rows.rowCount(), 2);
}

TEST(TransactionTest, ScopeRollsBackUnlessCommitted)
{
    TempDatabase db;
    db.exec("CREATE TABLE t (id INTEGER)");
    fb::Connection con;
    con.attach(db.path(), testParams());
    fb::Transaction tr(con);
    // The second insert cannot turn 'no' into an INTEGER, so commit is never reached. The scope
    // then rolls back and takes row 1 with it, leaving the transaction inactive.
    try {
        fb::TransactionScope scope(tr);
        fb::execute(tr, "INSERT INTO t VALUES (1)");
        fb::execute(tr, "INSERT INTO t VALUES ('no')");
        scope.commit();
    } catch (const fb::Error &) {
    }
    EXPECT_FALSE(tr.isActive());
    {
        // A committed scope keeps its row; the transaction is started again below to read it.
        fb::TransactionScope scope(tr);
        fb::execute(tr, "INSERT INTO t VALUES (2)");
        scope.commit();
    }
    tr.start();
    tr.start(); // no-op when active
    auto r = fb::execute(tr, "select id from t");
    ASSERT_EQ(r.rows.rowCount(), 1);
    EXPECT_EQ(r.rows.value(0, "id").toInt(), 2);
}

} // namespace
