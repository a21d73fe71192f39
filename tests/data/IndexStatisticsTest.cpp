/*
 * Checks how IndexStatistics finds tables whose row count has drifted since their index statistics
 * were last computed, and how it recomputes them. The helpers grow or trim f02strutture. The test
 * reads the stored selectivity from the system table to confirm that a refresh took place. A
 * further test checks that refreshQuietly still returns when every statement fails.
 */
#include "DataFixture.h"
#include "IndexStatistics.h"

class IndexStatisticsTest : public DataFixture {
protected:
    void rooms(int count)
    {
        // One EXECUTE BLOCK inserts all the rows in a single statement rather than one round trip
        // per row.
        dm->query.run(QString("EXECUTE BLOCK AS DECLARE i INTEGER = 0; BEGIN WHILE (i < %1) DO BEGIN "
                              "INSERT INTO f02strutture (sigla_lab) VALUES ('R'); i = i + 1; END END")
                          .arg(count));
        dm->query.close();
    }
    void keepRooms(int count)
    {
        // Keeps the rows with the lowest ids: with min(id) 1 and count 51, every row with id above
        // 51 is deleted.
        dm->query.run("DELETE FROM f02strutture WHERE id > (select min(id) from f02strutture) + ? - 1", {count});
        dm->query.close();
    }
    double selectivity(const QString &index)
    {
        // For the primary key over 50 distinct rows, the stored selectivity is 1/50.
        return select("select RDB$STATISTICS AS s from RDB$INDICES where RDB$INDEX_NAME=?", {index})
            .value(0, "s")
            .toDouble();
    }
};

TEST_F(IndexStatisticsTest, TablesFilledOrEmptiedSinceTheLastFiguresAreRefreshed)
{
    // every index was built on empty tables: nothing to do yet
    EXPECT_TRUE(IndexStatistics(*dm).staleTables().isEmpty());

    rooms(50);
    EXPECT_EQ(IndexStatistics(*dm).staleTables(), QStringList{"F02STRUTTURE"});
    EXPECT_EQ(IndexStatistics(*dm).refresh(), QStringList{"PK_F02STRUTTURE"});
    EXPECT_NEAR(selectivity("PK_F02STRUTTURE"), 1.0 / 50, 1e-6);

    // The baseline is the row count at the last refresh, and it moves only when a refresh happens.
    // From 50, growing to 100 is not stale but 101 is. After the refresh at 101, shrinking to 51
    // is not stale but 50 is. Going from 50 to 0 is stale, and staying at 0 is not.
    const struct {
        const char *change;
        int rowsAfter;
        bool stale;
    } cases[] = {
        {"grown from 50 to 100", 100, false},
        {"grown from 50 to 101", 101, true},
        {"shrunk from 101 to 51", 51, false},
        {"shrunk from 101 to 50", 50, true},
        {"emptied", 0, true},
        {"still empty", 0, false},
    };
    int rows = 50;
    for (const auto &c : cases) {
        if (c.rowsAfter > rows)
            rooms(c.rowsAfter - rows);
        else
            keepRooms(c.rowsAfter);
        rows = c.rowsAfter;
        ASSERT_EQ(select("select count(*) AS n from f02strutture").value(0, "n").toInt(), rows) << c.change;
        // A non-empty list of refreshed indexes marks the case as stale. Either way, nothing is
        // left stale afterwards.
        EXPECT_EQ(!IndexStatistics(*dm).refresh().isEmpty(), c.stale) << c.change;
        EXPECT_TRUE(IndexStatistics(*dm).staleTables().isEmpty()) << c.change;
    }
}

TEST_F(IndexStatisticsTest, AFailureAtStartIsIgnored)
{
    rooms(3);
    IndexStatistics(*dm).refreshQuietly();
    EXPECT_GT(selectivity("PK_F02STRUTTURE"), 0.0);
    // without a connection every statement fails: the start goes on
    rooms(30);
    dm->disconnect();
    // Once disconnected, refreshQuietly returns without throwing and leaves the query transaction
    // inactive.
    IndexStatistics(*dm).refreshQuietly();
    EXPECT_FALSE(dm->tr_query.isActive());
}
